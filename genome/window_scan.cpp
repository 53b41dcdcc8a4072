// The window scan under findBestSimScore and genome-locate: the mismatches of a sequence against
// every window of a genome (every substring as long as the sequence), fast enough for a bacterial
// chromosome.
//
// Every byte is replaced by a small code: the distinct bytes of the sequence get 0, 1, 2, ... and
// all other bytes one more code, which matches nothing in the sequence. A text of codes is kept as
// bit planes: plane p holds bit p of every code, one bit per position, 64 positions to a word.
// Two positions hold the same byte exactly when their codes agree in every plane, so for 64
// aligned positions at once
//
//     differ = OR over the planes p of (genome plane p XOR sequence plane p)
//
// and a window's mismatches are the popcount of `differ` over its words. DNA has four codes, so
// two planes: a window of 1,000 bytes costs 16 or 17 words instead of 1,000 byte comparisons, and
// no window is ever copied.
//
// A window that starts at s = 64q + r covers the genome's words q, q+1, ... from bit r on. Instead
// of shifting the genome for every window, the scan takes the 64 offsets r in turn, shifts the
// sequence planes left by r once, together with a mask of the window's bits, and then lays them
// against the genome words at every q: a pass. Windows are thus visited offset by offset rather
// than left to right; the hits are put back in start order at the end.
//
// Pruning. Each question has a limit, the most mismatches a window may have and still matter:
// K for windowsWithin, the fewest seen so far for bestWindows (ties matter), one less than that
// for the best count (and the scan stops at a window without mismatches). A window is dropped as
// soon as its running count passes the limit, which for a similar sequence happens after a few
// words; a dropped window can no longer matter, so results stay exact. So that a good limit is
// known from the start, the scan runs in two rounds:
//
//   1. Every window is scored on three whole words (192 positions: words 0-2 at offset 0, 1-3 at
//      the others, whose word 0 is partial), or in full when it is shorter (at most 255
//      positions), and that count is kept in a byte.
//   2. The windows with the lowest kept count (up to 16) are scored in full; the best of them
//      sets the limit. Every window then resumes from its kept count, skipped outright when that
//      already passes the limit, and is checked against the limit every two words from the
//      point where it could, at the rate of its first words, have passed it. Where that point is
//      near the window's end, as for a sequence with no similar window, it is not checked at all:
//      a mispredicted branch would cost more than the words it saves.
//
// For a sequence with no similar window, the work is thus that of one round over whole windows,
// plus a byte kept per window. For a 1,000-byte DNA sequence with 10% of its bytes changed, most
// windows end at the first round, three words in. Everything is counted in integers;
// findBestSimScore divides once.
//
// The paths, each a pair of kernels (first round; the rest with pruning) with one contract, set
// out above scorePrefixesFrom: a plain one on 64-bit words that builds anywhere, which scores two
// neighbouring windows at once (they share every sequence word, and window q + 1 lies on window
// q's genome words shifted by one, so each word is loaded once for both), masks only the partial
// first and last words, and passes over eight kept counts at once while none is within a limit
// below 128; on x86-64 the same code compiled for the popcount instruction (the baseline x86-64
// lacks it); an AVX2 one that scores four windows (four consecutive q) per vector, counting bits
// through a nibble table; and, on processors with AVX-512 (with its byte instructions, byte
// permutes and 64-bit popcount), one that scores eight per vector and also builds the bit planes
// 64 bytes at a time. The vector kernels score 16 or 32 windows per round and drop the round once
// all of them pass the limit. The widest path is chosen at run time (the dispatch section below),
// so one binary runs on any x86-64 processor; window_scan_paths.hpp lets tests and the benchmark
// pick any.

#include "window_scan.hpp"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "window_scan_paths.hpp"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define WINDOW_SCAN_X86 1
#include <immintrin.h>
#endif

namespace {

using Word = std::uint64_t;
constexpr std::size_t kWordBits = 64;

std::size_t wordsFor(std::size_t bits) { return (bits + kWordBits - 1) / kWordBits; }

#if defined(__GNUC__) || defined(__clang__)
// Puts the word kernel into each kernel that calls it, compiled for that caller's target: the
// popcount below becomes one instruction where the caller may use it.
#define WINDOW_SCAN_INLINE inline __attribute__((always_inline))
// Unrolls the loops over planes and vectors, so that the vectors' counts stay in registers.
#define WINDOW_SCAN_UNROLL _Pragma("GCC unroll 8")
WINDOW_SCAN_INLINE std::size_t popcount(Word word) {
  return static_cast<std::size_t>(__builtin_popcountll(word));
}
#else
#define WINDOW_SCAN_INLINE inline
#define WINDOW_SCAN_UNROLL
std::size_t popcount(Word word) { return std::bitset<kWordBits>(word).count(); }
#endif

// The code of every byte value: the sequence's bytes get 0, 1, 2, ... in byte order and all other
// bytes the next code. `planes` is the number of bits the largest code needs (1 to 8).
struct Alphabet {
  std::array<unsigned char, 256> code{};
  std::size_t planes = 1;
};

Alphabet makeAlphabet(std::string_view sequence) {
  std::array<bool, 256> inSequence{};
  for (const char byte : sequence) {
    inSequence[static_cast<unsigned char>(byte)] = true;
  }
  Alphabet alphabet;
  std::size_t codes = 0;
  for (std::size_t byte = 0; byte < inSequence.size(); ++byte) {
    if (inSequence[byte]) {
      alphabet.code[byte] = static_cast<unsigned char>(codes++);
    }
  }
  // When all 256 bytes are in the sequence, no byte is left for the last code.
  const std::size_t largest = std::min<std::size_t>(codes, 255);
  for (std::size_t byte = 0; byte < inSequence.size(); ++byte) {
    if (!inSequence[byte]) {
      alphabet.code[byte] = static_cast<unsigned char>(largest);
    }
  }
  while ((largest >> alphabet.planes) != 0) {
    ++alphabet.planes;
  }
  return alphabet;
}

// The codes of a text as bit planes: plane p fills words [p * words, (p + 1) * words), and bit p of
// the code at position i is bit i % 64 of that plane's word i / 64. Bits past the text are 0.
struct BitPlanes {
  std::size_t words = 0;
  std::vector<Word> bits;

  const Word* plane(std::size_t p) const { return bits.data() + p * words; }
  bool isZero(std::size_t p) const {
    return std::all_of(plane(p), plane(p) + words, [](Word word) { return word == 0; });
  }
};

// Moves bit `plane` of each of the eight bytes of `chunk` into one byte: the lowest byte's bit
// becomes bit 0. Every product term lands on its own bit, so nothing carries.
Word gatherBits(Word chunk, std::size_t plane) {
  return (((chunk >> plane) & 0x0101010101010101U) * 0x0102040810204080U) >> 56;
}

BitPlanes makePlanes(std::string_view text, const Alphabet& alphabet) {
  BitPlanes planes;
  planes.words = wordsFor(text.size());
  planes.bits.assign(alphabet.planes * planes.words, 0);
  const char* bytes = text.data();
  const unsigned char* code = alphabet.code.data();
  Word* bits = planes.bits.data();
  for (std::size_t start = 0; start < text.size(); start += 8) {
    // The codes of eight positions (fewer at the end of the text), the first in the lowest byte:
    // each code enters at the top and moves down a byte per step.
    const std::size_t count = std::min<std::size_t>(8, text.size() - start);
    Word chunk = 0;
    for (std::size_t i = 0; i < count; ++i) {
      chunk = (chunk >> 8) | Word{code[static_cast<unsigned char>(bytes[start + i])]} << 56;
    }
    // The analyzer takes count for 0, a shift by 64; start < text.size() makes it 1 to 8.
    chunk >>= 8 * (8 - count);  // NOLINT(clang-analyzer-core.uninitialized.Assign)
    for (std::size_t p = 0; p < alphabet.planes; ++p) {
      bits[p * planes.words + start / kWordBits] |= gatherBits(chunk, p) << (start % kWordBits);
    }
  }
  return planes;
}

// Writes `count` words of `from` shifted left (towards higher positions) by `offset` bits, 0 to 63,
// into `to`, which holds `toCount` words; bits beyond `count` words are 0.
void shiftLeft(const Word* from, std::size_t count, std::size_t offset, Word* to,
               std::size_t toCount) {
  for (std::size_t k = 0; k < toCount; ++k) {
    Word word = k < count ? from[k] << offset : 0;
    if (offset > 0 && k > 0 && k - 1 < count) {
      word |= from[k - 1] >> (kWordBits - offset);
    }
    to[k] = word;
  }
}

// The windows of one offset r: window q starts at genome position 64q + r, for q below `windows`.
// `sequence` holds the sequence planes shifted left by r, then the mask of the window's bits, each
// `words` long, to be laid against genome words q to q + words - 1. Words [prefixFrom, prefixTo)
// are scored in the first round, the others after.
struct Pass {
  const Word* genome = nullptr;
  std::size_t genomeWords = 0;
  const Word* sequence = nullptr;
  std::size_t words = 0;
  std::size_t prefixFrom = 0;
  std::size_t prefixTo = 0;

  std::size_t windows = 0;
  std::size_t offset = 0;

  std::size_t start(std::size_t q) const { return kWordBits * q + offset; }
};

// What a scan is after: the fewest mismatches, every window that reaches them, or every window
// within a bound.
enum class Goal { kFewest, kTies, kWithin };

// Receives the windows whose mismatches are at most `limit`, each as soon as it is scored, and
// keeps what the goal needs. A window it receives may lower `limit`; `done` is set when no window
// can change the outcome any more.
struct Collector {
  Goal goal = Goal::kFewest;
  std::size_t limit = 0;
  bool done = false;
  std::size_t fewest = 0;        // kFewest, kTies: the fewest mismatches received
  std::size_t count = 0;         // kTies: how many windows have `fewest`
  std::size_t maxStarts = 0;     // kTies: starts kept per offset
  std::size_t offsetStarts = 0;  // kTies: starts kept from the current offset
  std::vector<std::size_t> starts;
  std::vector<WindowHit> within;  // kWithin

  void add(std::size_t start, std::size_t mismatches);
  // Sets the limit from a window known to have `mismatches`, before the rest are scored.
  void bound(std::size_t mismatches);
  void startOffset() { offsetStarts = 0; }
};

void Collector::add(std::size_t start, std::size_t mismatches) {
  switch (goal) {
    case Goal::kFewest:
      fewest = mismatches;
      if (mismatches == 0) {
        done = true;
      }
      limit = mismatches == 0 ? 0 : mismatches - 1;
      break;
    case Goal::kTies:
      if (mismatches < fewest) {
        fewest = mismatches;
        limit = mismatches;
        count = 0;
        starts.clear();
        offsetStarts = 0;
      }
      ++count;
      // Within an offset windows come in start order, so the first maxStarts of each offset
      // include the first maxStarts overall.
      if (offsetStarts < maxStarts) {
        starts.push_back(start);
        ++offsetStarts;
      }
      break;
    case Goal::kWithin:
      within.push_back({start, mismatches});
      break;
  }
}

void Collector::bound(std::size_t mismatches) {
  if (goal == Goal::kFewest) {
    add(0, mismatches);
  } else if (goal == Goal::kTies) {
    // The window will be received again, as will any other that ties it.
    fewest = mismatches + 1;
    limit = mismatches;
  }
}

// The mismatches of window q of `pass` on its word k.
template <std::size_t Planes>
WINDOW_SCAN_INLINE std::size_t wordMismatches(const Pass& pass, std::size_t q, std::size_t k) {
  Word differ = 0;
  WINDOW_SCAN_UNROLL
  for (std::size_t p = 0; p < Planes; ++p) {
    differ |= pass.genome[p * pass.genomeWords + q + k] ^ pass.sequence[p * pass.words + k];
  }
  return popcount(differ & pass.sequence[Planes * pass.words + k]);
}

// More than any kept count.
constexpr std::size_t kNoCount = 256;

// Every path's kernels, scorePrefixes<Path> and finishWindows<Path> (Plain, Popcount, Avx2,
// Avx512), share one contract:
//
//   scorePrefixes<Path>(pass, prefix) writes into prefix[q] the mismatches of window q of `pass`
//   on its words [pass.prefixFrom, pass.prefixTo), for every q below pass.windows, and returns
//   the lowest of them.
//
//   finishWindows<Path>(pass, prefix, hits) hands `hits` every window q of `pass` whose whole
//   count (prefix[q] plus the rest of its words) is at most hits.limit at the time, in order of
//   q, and returns once hits.done is set.
//
// The plain kernels score two windows at a time; the others reuse these for the windows left over
// after their last full round.

// Adds the mismatches of words [from, to) of windows q and q + 1 of `pass` to counts[0] and
// counts[1]. Window q + 1 lies on window q's genome words shifted by one, so each genome word is
// loaded once for both, as is each sequence word. Without `Masked`, the words must lie wholly
// inside the windows.
template <std::size_t Planes, bool Masked>
WINDOW_SCAN_INLINE void addWordsPair(const Pass& pass, std::size_t q, std::size_t from,
                                     std::size_t to, std::size_t* counts) {
  const Word* genome = pass.genome + q;
  const Word* sequence = pass.sequence;
  const std::size_t genomeWords = pass.genomeWords;
  const std::size_t words = pass.words;
  Word next[Planes];
  WINDOW_SCAN_UNROLL
  for (std::size_t p = 0; p < Planes; ++p) {
    next[p] = genome[p * genomeWords + from];
  }
  std::size_t first = counts[0];
  std::size_t second = counts[1];
  for (std::size_t k = from; k < to; ++k) {
    Word differFirst = 0;
    Word differSecond = 0;
    WINDOW_SCAN_UNROLL
    for (std::size_t p = 0; p < Planes; ++p) {
      const Word word = sequence[p * words + k];
      differFirst |= next[p] ^ word;
      next[p] = genome[p * genomeWords + k + 1];
      differSecond |= next[p] ^ word;
    }
    if (Masked) {
      differFirst &= sequence[Planes * words + k];
      differSecond &= sequence[Planes * words + k];
    }
    first += popcount(differFirst);
    second += popcount(differSecond);
  }
  counts[0] = first;
  counts[1] = second;
}

// The same for any words: only the first word (at an offset above 0) and the last can be partial.
template <std::size_t Planes>
WINDOW_SCAN_INLINE void addRestPair(const Pass& pass, std::size_t q, std::size_t from,
                                    std::size_t to, std::size_t* counts) {
  if (from == 0 && to > 0) {
    addWordsPair<Planes, true>(pass, q, 0, 1, counts);
    from = 1;
  }
  const std::size_t last = pass.words - 1;
  if (from <= last && to > last) {
    addWordsPair<Planes, false>(pass, q, from, last, counts);
    addWordsPair<Planes, true>(pass, q, last, to, counts);
  } else {
    addWordsPair<Planes, false>(pass, q, from, to, counts);
  }
}

template <std::size_t Planes>
WINDOW_SCAN_INLINE std::size_t scorePrefixesFrom(const Pass& pass, std::size_t q,
                                                 std::uint8_t* prefix, std::size_t lowest) {
  // A copy whose fields stay in registers: the byte stores could alias `pass`.
  const Pass local = pass;
  // A window longer than the first round's three words has them whole.
  const bool whole = local.prefixTo < local.words;
  for (; q + 1 < local.windows; q += 2) {
    std::size_t counts[2] = {0, 0};
    if (whole) {
      addWordsPair<Planes, false>(local, q, local.prefixFrom, local.prefixFrom + 3, counts);
    } else {
      addRestPair<Planes>(local, q, local.prefixFrom, local.prefixTo, counts);
    }
    prefix[q] = static_cast<std::uint8_t>(counts[0]);
    prefix[q + 1] = static_cast<std::uint8_t>(counts[1]);
    lowest = std::min({lowest, counts[0], counts[1]});
  }
  if (q < pass.windows) {
    std::size_t mismatches = 0;
    for (std::size_t k = pass.prefixFrom; k < pass.prefixTo; ++k) {
      mismatches += wordMismatches<Planes>(pass, q, k);
    }
    prefix[q] = static_cast<std::uint8_t>(mismatches);
    lowest = std::min(lowest, mismatches);
  }
  return lowest;
}

// 2^16 / n for the kept counts n, to divide by them without a division instruction.
constexpr std::array<std::size_t, kNoCount> kReciprocals = [] {
  std::array<std::size_t, kNoCount> table{};
  for (std::size_t n = 1; n < table.size(); ++n) {
    table[n] = (std::size_t{1} << 16) / n;
  }
  return table;
}();

// After the first check, windows are checked against the limit every kStep words.
constexpr std::size_t kStep = 2;

// A mispredicted branch costs about as much as scoring this many words of one window (scalar
// kernels) or of one round (vector kernels).
constexpr std::size_t kScalarMargin = 6;
constexpr std::size_t kVectorMargin = 2;

// The word after which windows whose kept counts are about `lowest` are first checked against
// `limit`, the rest being scored from word 0 to prefixFrom, then from prefixTo on; pass.words when
// they are not checked at all. No window can pass the limit sooner than 64 mismatches a word
// allow; at the rate of its first words, it passes it about `expected` words on. When that is
// within `margin` words of the end, a check would cost more (in a mispredicted branch) than it
// saves. Checks never change a result, only how soon a window is dropped.
WINDOW_SCAN_INLINE std::size_t firstCheck(const Pass& pass, std::size_t lowest, std::size_t limit,
                                          std::size_t margin) {
  const std::size_t gap = limit + 1 > lowest ? limit + 1 - lowest : 0;
  const std::size_t soonest = (gap + kWordBits - 1) / kWordBits;
  const std::size_t expected =
      lowest == 0 ? pass.words
                  : (gap * (pass.prefixTo - pass.prefixFrom) * kReciprocals[lowest]) >> 16;
  const std::size_t check = pass.prefixTo + std::max(soonest, expected) - pass.prefixFrom;
  return check + margin >= pass.words ? pass.words : check;
}

// Whether any of the eight kept counts from `prefix` is below `bound` (1 to 128). Where no byte is
// below it, no subtraction borrows, and a byte whose difference has its top bit set had it set
// already; the lowest byte below it ends with its top bit set, which it had not.
WINDOW_SCAN_INLINE bool anyBelow(const std::uint8_t* prefix, std::size_t bound) {
  constexpr Word kOnes = 0x0101010101010101U;
  Word counts = 0;
  std::memcpy(&counts, prefix, sizeof counts);
  return ((counts - kOnes * bound) & ~counts & (kOnes << 7)) != 0;
}

template <std::size_t Planes>
WINDOW_SCAN_INLINE void finishWindowsFrom(const Pass& given, std::size_t q,
                                          const std::uint8_t* prefix, Collector& hits) {
  // A copy whose fields stay in registers across the calls to `hits`.
  const Pass pass = given;
  // One first check for the pass, from the mean of up to 64 kept counts: a check that differs
  // from window to window would itself be a mispredicted branch.
  std::size_t sampled = 0;
  std::size_t sum = 0;
  for (; q + sampled < pass.windows && sampled < 64; ++sampled) {
    sum += prefix[q + sampled];
  }
  if (sampled == 0) {
    return;
  }
  const std::size_t check =
      std::min(pass.words, firstCheck(pass, sum / sampled, hits.limit, kScalarMargin));
  for (; q + 1 < pass.windows && !hits.done; q += 2) {
    const std::size_t limit = hits.limit;
    if (limit < 128) {
      while (q + 8 <= pass.windows && !anyBelow(prefix + q, limit + 1)) {
        q += 8;
      }
      if (q + 1 >= pass.windows) {
        break;
      }
    }
    std::size_t counts[2] = {prefix[q], prefix[q + 1]};
    if (counts[0] > limit && counts[1] > limit) {
      continue;
    }
    addRestPair<Planes>(pass, q, 0, pass.prefixFrom, counts);
    std::size_t k = pass.prefixTo;
    if (k < check) {
      addRestPair<Planes>(pass, q, k, check, counts);
      k = check;
    }
    while (k < pass.words && std::min(counts[0], counts[1]) <= limit) {
      const std::size_t to = std::min(pass.words, k + kStep);
      addRestPair<Planes>(pass, q, k, to, counts);
      k = to;
    }
    for (std::size_t j = 0; j < 2 && !hits.done; ++j) {
      if (counts[j] <= hits.limit) {
        hits.add(pass.start(q + j), counts[j]);
      }
    }
  }
  for (; q < pass.windows && !hits.done; ++q) {
    const std::size_t limit = hits.limit;
    std::size_t mismatches = prefix[q];
    if (mismatches > limit) {
      continue;
    }

    for (std::size_t k = 0; k < pass.prefixFrom; ++k) {
      mismatches += wordMismatches<Planes>(pass, q, k);
    }
    std::size_t k = pass.prefixTo;
    for (; k < check; ++k) {
      mismatches += wordMismatches<Planes>(pass, q, k);
    }
    while (k < pass.words && mismatches <= limit) {
      const std::size_t to = std::min(pass.words, k + kStep);
      for (; k < to; ++k) {
        mismatches += wordMismatches<Planes>(pass, q, k);
      }
    }
    if (mismatches <= limit) {
      hits.add(pass.start(q), mismatches);
    }
  }
}

template <std::size_t Planes>
std::size_t scorePrefixesPlain(const Pass& pass, std::uint8_t* prefix) {
  return scorePrefixesFrom<Planes>(pass, 0, prefix, kNoCount);
}

template <std::size_t Planes>
void finishWindowsPlain(const Pass& pass, const std::uint8_t* prefix, Collector& hits) {
  finishWindowsFrom<Planes>(pass, 0, prefix, hits);
}

#ifdef WINDOW_SCAN_X86
// The plain kernels with the processor's popcount instruction.
template <std::size_t Planes>
__attribute__((target("popcnt"))) std::size_t scorePrefixesPopcount(const Pass& pass,
                                                                    std::uint8_t* prefix) {
  return scorePrefixesFrom<Planes>(pass, 0, prefix, kNoCount);
}

template <std::size_t Planes>
__attribute__((target("popcnt"))) void finishWindowsPopcount(const Pass& pass,
                                                             const std::uint8_t* prefix,
                                                             Collector& hits) {
  finishWindowsFrom<Planes>(pass, 0, prefix, hits);
}

// The vector kernels: lane j of vector b scores window q + 4b + j (AVX2) or q + 8b + j (AVX-512),
// so one unaligned load of genome words serves four or eight windows and every broadcast sequence
// word serves the whole round. After the first words, a round checks every kStep words whether
// any of its windows is still within the limit.
constexpr std::size_t kBlocks = 4;

#define WINDOW_SCAN_AVX2 __attribute__((target("avx2,popcnt")))
#define WINDOW_SCAN_AVX2_INLINE inline __attribute__((always_inline, target("avx2,popcnt")))

// Adds the mismatches of words [from, to) of the kBlocks * 4 windows from q to `counts`. Bits are
// counted per byte through a table of the nibbles' counts and summed into the lanes every eight
// words (at most 64 a byte).
template <std::size_t Planes>
WINDOW_SCAN_AVX2_INLINE void addWordsAvx2(const Pass& pass, std::size_t q, std::size_t from,
                                          std::size_t to, __m256i* counts) {
  const Word* mask = pass.sequence + Planes * pass.words;
  const __m256i nibbleBits = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0, 1,
                                              1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
  const __m256i lowNibbles = _mm256_set1_epi8(0x0F);
  const __m256i zero = _mm256_setzero_si256();
  while (from < to) {
    const std::size_t end = std::min(to, from + 8);
    __m256i bytes[kBlocks];
    for (std::size_t b = 0; b < kBlocks; ++b) {
      bytes[b] = zero;
    }
    for (std::size_t k = from; k < end; ++k) {
      __m256i sequence[Planes];
      WINDOW_SCAN_UNROLL
      for (std::size_t p = 0; p < Planes; ++p) {
        sequence[p] = _mm256_set1_epi64x(static_cast<long long>(pass.sequence[p * pass.words + k]));
      }
      const __m256i window = _mm256_set1_epi64x(static_cast<long long>(mask[k]));
      WINDOW_SCAN_UNROLL
      for (std::size_t b = 0; b < kBlocks; ++b) {
        const Word* genome = pass.genome + q + 4 * b + k;
        __m256i differ = zero;
        WINDOW_SCAN_UNROLL
        for (std::size_t p = 0; p < Planes; ++p) {
          const __m256i word =
              _mm256_loadu_si256(reinterpret_cast<const __m256i*>(genome + p * pass.genomeWords));
          differ = _mm256_or_si256(differ, _mm256_xor_si256(word, sequence[p]));
        }
        differ = _mm256_and_si256(differ, window);
        const __m256i low = _mm256_shuffle_epi8(nibbleBits, _mm256_and_si256(differ, lowNibbles));
        const __m256i high = _mm256_shuffle_epi8(
            nibbleBits, _mm256_and_si256(_mm256_srli_epi16(differ, 4), lowNibbles));
        bytes[b] = _mm256_add_epi8(bytes[b], _mm256_add_epi8(low, high));
      }
    }
    WINDOW_SCAN_UNROLL
    for (std::size_t b = 0; b < kBlocks; ++b) {
      counts[b] = _mm256_add_epi64(counts[b], _mm256_sad_epu8(bytes[b], zero));
    }
    from = end;
  }
}

template <std::size_t Planes>
WINDOW_SCAN_AVX2 std::size_t scorePrefixesAvx2(const Pass& pass, std::uint8_t* prefix) {
  std::size_t lowest = kNoCount;
  std::size_t q = 0;
  for (; q + 4 * kBlocks <= pass.windows; q += 4 * kBlocks) {
    __m256i counts[kBlocks];
    for (std::size_t b = 0; b < kBlocks; ++b) {
      counts[b] = _mm256_setzero_si256();
    }
    addWordsAvx2<Planes>(pass, q, pass.prefixFrom, pass.prefixTo, counts);
    alignas(32) Word lanes[4 * kBlocks];
    for (std::size_t b = 0; b < kBlocks; ++b) {
      _mm256_store_si256(reinterpret_cast<__m256i*>(lanes + 4 * b), counts[b]);
    }
    for (std::size_t j = 0; j < 4 * kBlocks; ++j) {
      prefix[q + j] = static_cast<std::uint8_t>(lanes[j]);
      lowest = std::min<std::size_t>(lowest, lanes[j]);
    }
  }
  return scorePrefixesFrom<Planes>(pass, q, prefix, lowest);
}

// The lowest of the 16 kept counts from `prefix`.
WINDOW_SCAN_AVX2_INLINE std::size_t lowestOf16(const std::uint8_t* prefix) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prefix));
  const __m128i low =
      _mm_min_epu16(_mm_cvtepu8_epi16(bytes), _mm_cvtepu8_epi16(_mm_srli_si128(bytes, 8)));
  return static_cast<std::size_t>(_mm_extract_epi16(_mm_minpos_epu16(low), 0));
}

// The lowest of the 32 kept counts from `prefix`.
WINDOW_SCAN_AVX2_INLINE std::size_t lowestOf32(const std::uint8_t* prefix) {
  const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(prefix));
  const __m256i low = _mm256_min_epu16(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(bytes)),
                                       _mm256_cvtepu8_epi16(_mm256_extracti128_si256(bytes, 1)));
  const __m128i lower =
      _mm_min_epu16(_mm256_castsi256_si128(low), _mm256_extracti128_si256(low, 1));
  return static_cast<std::size_t>(_mm_extract_epi16(_mm_minpos_epu16(lower), 0));
}

// Whether any lane of `counts` is at most `limit` (all counts and limits are far below 2^63, so
// the signed comparison serves).
WINDOW_SCAN_AVX2_INLINE bool anyWithinAvx2(const __m256i* counts, __m256i limit) {
  __m256i above = _mm256_cmpgt_epi64(counts[0], limit);
  for (std::size_t b = 1; b < kBlocks; ++b) {
    above = _mm256_and_si256(above, _mm256_cmpgt_epi64(counts[b], limit));
  }
  return _mm256_movemask_pd(_mm256_castsi256_pd(above)) != 0xF;
}

template <std::size_t Planes>
WINDOW_SCAN_AVX2 void finishWindowsAvx2(const Pass& pass, const std::uint8_t* prefix,
                                        Collector& hits) {
  std::size_t q = 0;
  for (; q + 4 * kBlocks <= pass.windows && !hits.done; q += 4 * kBlocks) {
    const std::size_t limit = hits.limit;
    const __m256i limitLanes = _mm256_set1_epi64x(static_cast<long long>(limit));
    __m256i counts[kBlocks];
    for (std::size_t b = 0; b < kBlocks; ++b) {
      counts[b] = _mm256_cvtepu8_epi64(_mm_loadu_si32(prefix + q + 4 * b));
    }
    if (!anyWithinAvx2(counts, limitLanes)) {
      continue;
    }
    const std::size_t check = firstCheck(pass, lowestOf16(prefix + q), limit, kVectorMargin);
    addWordsAvx2<Planes>(pass, q, 0, pass.prefixFrom, counts);
    std::size_t k = pass.prefixTo;
    bool within = k < check || anyWithinAvx2(counts, limitLanes);
    while (k < pass.words && within) {
      const std::size_t to = std::min(pass.words, k < check ? check : k + kStep);
      addWordsAvx2<Planes>(pass, q, k, to, counts);
      k = to;
      if (k >= check) {
        within = anyWithinAvx2(counts, limitLanes);
      }
    }
    if (!within) {
      continue;
    }
    alignas(32) Word lanes[4 * kBlocks];
    for (std::size_t b = 0; b < kBlocks; ++b) {
      _mm256_store_si256(reinterpret_cast<__m256i*>(lanes + 4 * b), counts[b]);
    }
    for (std::size_t j = 0; j < 4 * kBlocks && !hits.done; ++j) {
      if (lanes[j] <= hits.limit) {
        hits.add(pass.start(q + j), lanes[j]);
      }
    }
  }
  finishWindowsFrom<Planes>(pass, q, prefix, hits);
}

#define WINDOW_SCAN_AVX512 \
  __attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vpopcntdq,popcnt")))
#define WINDOW_SCAN_AVX512_INLINE \
  inline                          \
      __attribute__((always_inline, target("avx512f,avx512bw,avx512vbmi,avx512vpopcntdq,popcnt")))

// The same as makePlanes, 64 positions at a time: the codes come from the table through byte
// permutes, and bit p of the 64 codes is plane p's word.
WINDOW_SCAN_AVX512 BitPlanes makePlanesAvx512(std::string_view text, const Alphabet& alphabet) {
  BitPlanes planes;
  planes.words = wordsFor(text.size());
  planes.bits.assign(alphabet.planes * planes.words, 0);
  const unsigned char* code = alphabet.code.data();
  const __m512i codes0 = _mm512_loadu_si512(code);
  const __m512i codes1 = _mm512_loadu_si512(code + 64);
  const __m512i codes2 = _mm512_loadu_si512(code + 128);
  const __m512i codes3 = _mm512_loadu_si512(code + 192);
  for (std::size_t w = 0; w < planes.words; ++w) {
    const std::size_t count = std::min(kWordBits, text.size() - kWordBits * w);
    const __mmask64 valid = count == kWordBits ? ~__mmask64{0} : (__mmask64{1} << count) - 1;
    const __m512i bytes = _mm512_maskz_loadu_epi8(valid, text.data() + kWordBits * w);
    const __m512i low = _mm512_permutex2var_epi8(codes0, bytes, codes1);
    const __m512i high = _mm512_permutex2var_epi8(codes2, bytes, codes3);
    const __m512i codes = _mm512_mask_blend_epi8(_mm512_movepi8_mask(bytes), low, high);
    for (std::size_t p = 0; p < alphabet.planes; ++p) {
      const __m512i bit = _mm512_set1_epi8(static_cast<char>(1U << p));
      planes.bits[p * planes.words + w] = _mm512_test_epi8_mask(codes, bit) & valid;
    }
  }
  return planes;
}

// Adds the mismatches of words [from, to) of the kBlocks * 8 windows from q to `counts`; without
// `Masked`, the words must lie wholly inside the windows.
template <std::size_t Planes, bool Masked>
WINDOW_SCAN_AVX512_INLINE void addWordsAvx512(const Pass& pass, std::size_t q, std::size_t from,
                                              std::size_t to, __m512i* counts) {
  const Word* mask = pass.sequence + Planes * pass.words;
  for (std::size_t k = from; k < to; ++k) {
    __m512i sequence[Planes];
    WINDOW_SCAN_UNROLL
    for (std::size_t p = 0; p < Planes; ++p) {
      sequence[p] = _mm512_set1_epi64(static_cast<long long>(pass.sequence[p * pass.words + k]));
    }
    const __m512i window = _mm512_set1_epi64(static_cast<long long>(mask[k]));
    WINDOW_SCAN_UNROLL
    for (std::size_t b = 0; b < kBlocks; ++b) {
      const Word* genome = pass.genome + q + 8 * b + k;
      __m512i differ = _mm512_setzero_si512();
      WINDOW_SCAN_UNROLL
      for (std::size_t p = 0; p < Planes; ++p) {
        const __m512i word = _mm512_loadu_si512(genome + p * pass.genomeWords);
        differ = _mm512_or_si512(differ, _mm512_xor_si512(word, sequence[p]));
      }
      if (Masked) {
        differ = _mm512_and_si512(differ, window);
      }
      counts[b] = _mm512_add_epi64(counts[b], _mm512_popcnt_epi64(differ));
    }
  }
}

// The same for any words: only the first word (at an offset above 0) and the last can be partial.
template <std::size_t Planes>
WINDOW_SCAN_AVX512_INLINE void addRestAvx512(const Pass& pass, std::size_t q, std::size_t from,
                                             std::size_t to, __m512i* counts) {
  if (from == 0 && to > 0) {
    addWordsAvx512<Planes, true>(pass, q, 0, 1, counts);
    from = 1;
  }
  const std::size_t last = pass.words - 1;
  if (from <= last && to > last) {
    addWordsAvx512<Planes, false>(pass, q, from, last, counts);
    addWordsAvx512<Planes, true>(pass, q, last, to, counts);
  } else {
    addWordsAvx512<Planes, false>(pass, q, from, to, counts);
  }
}

// The first round on a fixed number of words, whose broadcast sequence words stay in registers
// for the whole pass.
template <std::size_t Planes, std::size_t Words, bool Masked>
WINDOW_SCAN_AVX512_INLINE std::size_t scorePrefixesAvx512(const Pass& pass, std::uint8_t* prefix) {
  __m512i sequence[Words][Planes + 1];
  for (std::size_t k = 0; k < Words; ++k) {
    for (std::size_t p = 0; p <= Planes; ++p) {
      const Word word = pass.sequence[p * pass.words + pass.prefixFrom + k];
      sequence[k][p] = _mm512_set1_epi64(static_cast<long long>(word));
    }
  }
  const Word* genome = pass.genome + pass.prefixFrom;
  const std::size_t genomeWords = pass.genomeWords;
  const std::size_t windows = pass.windows;
  __m512i lowest = _mm512_set1_epi64(static_cast<long long>(kNoCount));
  std::size_t q = 0;
  for (; q + 8 * kBlocks <= windows; q += 8 * kBlocks) {
    WINDOW_SCAN_UNROLL
    for (std::size_t b = 0; b < kBlocks; ++b) {
      __m512i count = _mm512_setzero_si512();
      WINDOW_SCAN_UNROLL
      for (std::size_t k = 0; k < Words; ++k) {
        __m512i differ = _mm512_setzero_si512();
        WINDOW_SCAN_UNROLL
        for (std::size_t p = 0; p < Planes; ++p) {
          const __m512i word = _mm512_loadu_si512(genome + p * genomeWords + q + 8 * b + k);
          differ = _mm512_or_si512(differ, _mm512_xor_si512(word, sequence[k][p]));
        }
        if (Masked) {
          differ = _mm512_and_si512(differ, sequence[k][Planes]);
        }
        count = _mm512_add_epi64(count, _mm512_popcnt_epi64(differ));
      }
      _mm_storeu_si64(prefix + q + 8 * b, _mm512_maskz_cvtepi64_epi8(0xFF, count));
      lowest = _mm512_maskz_min_epu64(0xFF, lowest, count);
    }
  }
  alignas(64) Word lanes[8];
  _mm512_store_si512(lanes, lowest);
  return scorePrefixesFrom<Planes>(pass, q, prefix, *std::min_element(lanes, lanes + 8));
}

template <std::size_t Planes>
WINDOW_SCAN_AVX512 std::size_t scorePrefixesAvx512(const Pass& pass, std::uint8_t* prefix) {
  // Three words short of the window's end are whole; a shorter window is scored in full.
  switch (pass.prefixTo - pass.prefixFrom) {
    case 1:
      return scorePrefixesAvx512<Planes, 1, true>(pass, prefix);
    case 2:
      return scorePrefixesAvx512<Planes, 2, true>(pass, prefix);
    case 3:
      if (pass.prefixTo < pass.words) {
        return scorePrefixesAvx512<Planes, 3, false>(pass, prefix);
      }
      return scorePrefixesAvx512<Planes, 3, true>(pass, prefix);
    default:
      return scorePrefixesAvx512<Planes, 4, true>(pass, prefix);
  }
}

WINDOW_SCAN_AVX512_INLINE bool anyWithinAvx512(const __m512i* counts, __m512i limit) {
  __mmask8 within = _mm512_cmple_epu64_mask(counts[0], limit);
  for (std::size_t b = 1; b < kBlocks; ++b) {
    within = static_cast<__mmask8>(within | _mm512_cmple_epu64_mask(counts[b], limit));
  }
  return within != 0;
}

template <std::size_t Planes>
WINDOW_SCAN_AVX512 void finishWindowsAvx512(const Pass& pass, const std::uint8_t* prefix,
                                            Collector& hits) {
  std::size_t q = 0;
  for (; q + 8 * kBlocks <= pass.windows && !hits.done; q += 8 * kBlocks) {
    const std::size_t limit = hits.limit;
    // Most rounds end here, on one comparison of their 32 kept counts.
    constexpr __mmask64 kRound = (__mmask64{1} << (8 * kBlocks)) - 1;
    const __m512i kept = _mm512_maskz_loadu_epi8(kRound, prefix + q);
    const __m512i limitBytes =
        _mm512_set1_epi8(static_cast<char>(std::min<std::size_t>(limit, 255)));
    if (_mm512_mask_cmple_epu8_mask(kRound, kept, limitBytes) == 0) {
      continue;
    }
    const __m512i limitLanes = _mm512_set1_epi64(static_cast<long long>(limit));
    __m512i counts[kBlocks];
    for (std::size_t b = 0; b < kBlocks; ++b) {
      counts[b] = _mm512_maskz_cvtepu8_epi64(0xFF, _mm_loadu_si64(prefix + q + 8 * b));
    }
    const std::size_t check = firstCheck(pass, lowestOf32(prefix + q), limit, kVectorMargin);
    addRestAvx512<Planes>(pass, q, 0, pass.prefixFrom, counts);
    std::size_t k = pass.prefixTo;
    bool within = k < check || anyWithinAvx512(counts, limitLanes);
    while (k < pass.words && within) {
      const std::size_t to = std::min(pass.words, k < check ? check : k + kStep);
      addRestAvx512<Planes>(pass, q, k, to, counts);
      k = to;
      if (k >= check) {
        within = anyWithinAvx512(counts, limitLanes);
      }
    }
    if (!within) {
      continue;
    }
    alignas(64) Word lanes[8 * kBlocks];
    for (std::size_t b = 0; b < kBlocks; ++b) {
      _mm512_store_si512(lanes + 8 * b, counts[b]);
    }
    for (std::size_t j = 0; j < 8 * kBlocks && !hits.done; ++j) {
      if (lanes[j] <= hits.limit) {
        hits.add(pass.start(q + j), lanes[j]);
      }
    }
  }
  finishWindowsFrom<Planes>(pass, q, prefix, hits);
}
#endif

// Dispatch: which paths the processor has, and the kernels of a path for a plane count.

}  // namespace

const char* scanPathName(ScanPath path) {
  switch (path) {
    case ScanPath::kPopcount:
      return "popcount";
    case ScanPath::kAvx2:
      return "avx2";
    case ScanPath::kAvx512:
      return "avx512";
    default:
      return "plain";
  }
}

bool scanPathAvailable(ScanPath path) {
#ifdef WINDOW_SCAN_X86
  switch (path) {
    case ScanPath::kPopcount:
      return __builtin_cpu_supports("popcnt");
    case ScanPath::kAvx2:
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    case ScanPath::kAvx512:
      return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
             __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vpopcntdq") &&
             __builtin_cpu_supports("popcnt");
    default:
      return true;
  }
#else
  return path == ScanPath::kPlain;
#endif
}

namespace {

using PlaneMaker = BitPlanes (*)(std::string_view, const Alphabet&);

PlaneMaker planeMakerFor(ScanPath path) {
#ifdef WINDOW_SCAN_X86
  if (path == ScanPath::kAvx512 && scanPathAvailable(path)) {
    return makePlanesAvx512;
  }
#else
  static_cast<void>(path);
#endif
  return makePlanes;
}

struct Kernels {
  std::size_t (*scorePrefixes)(const Pass&, std::uint8_t*);
  void (*finishWindows)(const Pass&, const std::uint8_t*, Collector&);
};

template <std::size_t Planes>
Kernels kernelsFor(ScanPath path) {
  switch (path) {
#ifdef WINDOW_SCAN_X86
    case ScanPath::kAvx512:
      return {scorePrefixesAvx512<Planes>, finishWindowsAvx512<Planes>};
    case ScanPath::kAvx2:
      return {scorePrefixesAvx2<Planes>, finishWindowsAvx2<Planes>};
    case ScanPath::kPopcount:
      return {scorePrefixesPopcount<Planes>, finishWindowsPopcount<Planes>};
#endif
    default:
      return {scorePrefixesPlain<Planes>, finishWindowsPlain<Planes>};
  }
}

// The plane count is a template argument so that the loops over the planes unroll.
Kernels pickKernels(std::size_t planes, ScanPath path) {
  if (!scanPathAvailable(path)) {
    path = ScanPath::kPlain;
  }
  switch (planes) {
    case 1:
      return kernelsFor<1>(path);
    case 2:
      return kernelsFor<2>(path);
    case 3:
      return kernelsFor<3>(path);
    case 4:
      return kernelsFor<4>(path);
    case 5:
      return kernelsFor<5>(path);
    case 6:
      return kernelsFor<6>(path);
    case 7:
      return kernelsFor<7>(path);
    default:
      return kernelsFor<8>(path);
  }
}

ScanPath fastestPath() {
  static const ScanPath fastest = [] {
    for (const ScanPath path : {ScanPath::kAvx512, ScanPath::kAvx2, ScanPath::kPopcount}) {
      if (scanPathAvailable(path)) {
        return path;
      }
    }
    return ScanPath::kPlain;
  }();
  return fastest;
}

// The scan itself, shared by every question and path.

// The mismatches of window q of `pass`, on `planes` planes: the full score of a candidate.
std::size_t windowMismatches(const Pass& pass, std::size_t planes, std::size_t q) {
  const Word* mask = pass.sequence + planes * pass.words;
  std::size_t mismatches = 0;
  for (std::size_t k = 0; k < pass.words; ++k) {
    Word differ = 0;
    for (std::size_t p = 0; p < planes; ++p) {
      differ |= pass.genome[p * pass.genomeWords + q + k] ^ pass.sequence[p * pass.words + k];
    }
    mismatches += popcount(differ & mask[k]);
  }
  return mismatches;
}

// Room for `count` kept counts of the first round. The buffer stays with the thread between
// scans: freeing megabytes after every scan lets the allocator hand them back to the system, and
// the next scan would pay a page fault per 4 KiB again.
std::uint8_t* keptCounts(std::size_t count) {
  thread_local std::vector<std::uint8_t> buffer;
  if (buffer.size() < count) {
    buffer.resize(count);
  }
  return buffer.data();
}

// The windows scored in full to set the first limit: those with the lowest prefix count.
constexpr std::size_t kCandidates = 16;

// Hands `hits` the windows of `genome` against `sequence` (1 <= its size <= the genome's) that
// its goal asks for, pass by pass.
void scan(ScanPath path, std::string_view genome, std::string_view sequence, Collector& hits) {
  const std::size_t length = sequence.size();
  const Alphabet alphabet = makeAlphabet(sequence);
  const PlaneMaker planeMaker = planeMakerFor(path);
  const BitPlanes genomePlanes = planeMaker(genome, alphabet);
  const BitPlanes sequencePlanes = planeMaker(sequence, alphabet);
  // A plane that is 0 in both texts never tells two bytes apart: when the genome holds no byte
  // outside the sequence's, the last code is unused and DNA needs two planes, not three.
  std::size_t planes = alphabet.planes;
  while (planes > 1 && genomePlanes.isZero(planes - 1) && sequencePlanes.isZero(planes - 1)) {
    --planes;
  }
  std::vector<Word> windowMask(sequencePlanes.words, ~Word{0});
  if (length % kWordBits != 0) {
    windowMask.back() = (Word{1} << (length % kWordBits)) - 1;
  }
  const Kernels kernels = pickKernels(planes, path);

  // One pass per offset, each with its own shifted sequence; the kept prefix counts of all
  // windows, offset by offset.
  const std::size_t lastStart = genome.size() - length;
  const std::size_t offsets = std::min(kWordBits, lastStart + 1);
  std::vector<Pass> passes(offsets);
  std::vector<std::size_t> shiftedAt(offsets + 1, 0);
  std::vector<std::size_t> prefixAt(offsets + 1, 0);
  for (std::size_t offset = 0; offset < offsets; ++offset) {
    Pass& pass = passes[offset];
    pass.genome = genomePlanes.bits.data();
    pass.genomeWords = genomePlanes.words;
    pass.words = wordsFor(length + offset);
    // Three whole words (192 positions) where the window has more; all of a shorter window (at
    // most 255 positions). Either way a count fits a byte.
    if (pass.words <= (offset == 0 ? 3U : 4U)) {
      pass.prefixTo = pass.words;
    } else {
      pass.prefixFrom = offset == 0 ? 0 : 1;
      pass.prefixTo = pass.prefixFrom + 3;
    }
    pass.windows = (lastStart - offset) / kWordBits + 1;
    pass.offset = offset;
    shiftedAt[offset + 1] = shiftedAt[offset] + (planes + 1) * pass.words;
    prefixAt[offset + 1] = prefixAt[offset] + pass.windows;
  }
  std::vector<Word> shifted(shiftedAt[offsets]);
  for (std::size_t offset = 0; offset < offsets; ++offset) {
    Pass& pass = passes[offset];
    Word* to = shifted.data() + shiftedAt[offset];
    for (std::size_t p = 0; p < planes; ++p) {
      shiftLeft(sequencePlanes.plane(p), sequencePlanes.words, offset, to + p * pass.words,
                pass.words);
    }
    shiftLeft(windowMask.data(), windowMask.size(), offset, to + planes * pass.words, pass.words);
    pass.sequence = to;
  }

  std::uint8_t* const prefix = keptCounts(prefixAt[offsets]);
  std::vector<std::size_t> lowestAt(offsets);
  std::size_t lowest = kNoCount;
  for (std::size_t offset = 0; offset < offsets; ++offset) {
    lowestAt[offset] = kernels.scorePrefixes(passes[offset], prefix + prefixAt[offset]);
    lowest = std::min(lowest, lowestAt[offset]);
  }

  if (hits.goal != Goal::kWithin) {
    std::size_t best = length;
    std::size_t scored = 0;
    for (std::size_t offset = 0; offset < offsets && scored < kCandidates; ++offset) {
      if (lowestAt[offset] != lowest) {
        continue;
      }
      const std::uint8_t* begin = prefix + prefixAt[offset];
      const std::uint8_t* end = prefix + prefixAt[offset + 1];
      for (const std::uint8_t* at = begin; at < end && scored < kCandidates; ++at, ++scored) {
        at = static_cast<const std::uint8_t*>(
            std::memchr(at, static_cast<int>(lowest), static_cast<std::size_t>(end - at)));
        if (at == nullptr) {
          break;
        }
        const std::size_t q = static_cast<std::size_t>(at - begin);
        best = std::min(best, windowMismatches(passes[offset], planes, q));
      }
    }
    hits.bound(best);
  }

  for (std::size_t offset = 0; offset < offsets && !hits.done; ++offset) {
    hits.startOffset();
    kernels.finishWindows(passes[offset], prefix + prefixAt[offset], hits);
  }
}

bool fitsIn(std::string_view genome, std::string_view sequence) {
  return !sequence.empty() && sequence.size() <= genome.size();
}

}  // namespace

std::size_t maxWindowMatchesOn(ScanPath path, std::string_view genome, std::string_view sequence) {
  if (!fitsIn(genome, sequence)) {
    return 0;
  }
  Collector hits;
  hits.goal = Goal::kFewest;
  hits.fewest = sequence.size();
  hits.limit = sequence.size() - 1;
  scan(path, genome, sequence, hits);
  return sequence.size() - hits.fewest;
}

std::vector<WindowHit> windowsWithinOn(ScanPath path, std::string_view genome,
                                       std::string_view sequence, std::size_t maxMismatches) {
  if (!fitsIn(genome, sequence)) {
    return {};
  }
  Collector hits;
  hits.goal = Goal::kWithin;
  hits.limit = std::min(maxMismatches, sequence.size());
  scan(path, genome, sequence, hits);
  std::sort(hits.within.begin(), hits.within.end(),
            [](const WindowHit& a, const WindowHit& b) { return a.start < b.start; });
  return std::move(hits.within);
}

BestWindows bestWindowsOn(ScanPath path, std::string_view genome, std::string_view sequence,
                          std::size_t maxStarts) {
  BestWindows best;
  if (!fitsIn(genome, sequence)) {
    return best;
  }
  Collector hits;
  hits.goal = Goal::kTies;
  hits.maxStarts = maxStarts;
  scan(path, genome, sequence, hits);
  best.mismatches = hits.fewest;
  best.count = hits.count;
  std::sort(hits.starts.begin(), hits.starts.end());
  if (hits.starts.size() > maxStarts) {
    hits.starts.resize(maxStarts);
  }
  best.starts = std::move(hits.starts);
  return best;
}

std::size_t maxWindowMatches(const std::string& genome, const std::string& sequence) {
  return maxWindowMatchesOn(fastestPath(), genome, sequence);
}

std::vector<WindowHit> windowsWithin(std::string_view genome, std::string_view sequence,
                                     std::size_t maxMismatches) {
  return windowsWithinOn(fastestPath(), genome, sequence, maxMismatches);
}

BestWindows bestWindows(std::string_view genome, std::string_view sequence, std::size_t maxStarts) {
  return bestWindowsOn(fastestPath(), genome, sequence, maxStarts);
}
