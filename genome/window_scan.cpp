// The window scan under findBestSimScore: the best match count of a sequence over every window of
// a genome, fast enough for a bacterial chromosome.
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
// against the genome words at every q. Windows are thus visited offset by offset rather than left
// to right, which is fine: only the best count matters.
//
// The scan keeps the fewest mismatches seen (matches are the sequence length minus those) and
// stops at the first window without any, so an exact hit never costs more than a miss. Everything
// is counted in integers; findBestSimScore divides once.
//
// The kernels: a plain one on 64-bit words that builds anywhere; on x86-64 the same code compiled
// for the popcount instruction (the baseline x86-64 lacks it), and, on processors with AVX-512 and
// its 64-bit popcount, one that scores eight windows (eight consecutive q) per instruction. The
// choice is made at run time, so one binary runs on any x86-64 processor.

#include "window_scan.hpp"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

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
WINDOW_SCAN_INLINE std::size_t popcount(Word word) {
  return static_cast<std::size_t>(__builtin_popcountll(word));
}
#else
#define WINDOW_SCAN_INLINE inline
std::size_t popcount(Word word) { return std::bitset<kWordBits>(word).count(); }
#endif

// The code of every byte value: the sequence's bytes get 0, 1, 2, ... in byte order and all other
// bytes the next code. `planes` is the number of bits the largest code needs (1 to 8).
struct Alphabet {
  std::array<unsigned char, 256> code{};
  std::size_t planes = 1;
};

Alphabet makeAlphabet(const std::string& sequence) {
  std::array<bool, 256> inSequence{};
  for (const char byte : sequence) inSequence[static_cast<unsigned char>(byte)] = true;
  Alphabet alphabet;
  std::size_t codes = 0;
  for (std::size_t byte = 0; byte < inSequence.size(); ++byte) {
    if (inSequence[byte]) alphabet.code[byte] = static_cast<unsigned char>(codes++);
  }
  // When all 256 bytes are in the sequence, no byte is left for the last code.
  const std::size_t largest = std::min<std::size_t>(codes, 255);
  for (std::size_t byte = 0; byte < inSequence.size(); ++byte) {
    if (!inSequence[byte]) alphabet.code[byte] = static_cast<unsigned char>(largest);
  }
  while ((largest >> alphabet.planes) != 0) ++alphabet.planes;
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

BitPlanes makePlanes(const std::string& text, const Alphabet& alphabet) {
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
    chunk >>= 8 * (8 - count);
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
    if (offset > 0 && k > 0 && k - 1 < count) word |= from[k - 1] >> (kWordBits - offset);
    to[k] = word;
  }
}

// The windows of one offset r: window q starts at genome position 64q + r, for q below `windows`.
// `sequence` holds the sequence planes shifted left by r, then the mask of the window's bits, each
// `words` long, to be laid against genome words q to q + words - 1.
struct Pass {
  const Word* genome = nullptr;
  std::size_t genomeWords = 0;
  const Word* sequence = nullptr;
  std::size_t words = 0;
  std::size_t windows = 0;
};

// Returns the mismatches of window q of `pass`.
template <std::size_t Planes>
WINDOW_SCAN_INLINE std::size_t windowMismatches(const Pass& pass, std::size_t q) {
  const Word* mask = pass.sequence + Planes * pass.words;
  std::size_t mismatches = 0;
  for (std::size_t k = 0; k < pass.words; ++k) {
    Word differ = 0;
    for (std::size_t p = 0; p < Planes; ++p) {
      differ |= pass.genome[p * pass.genomeWords + q + k] ^ pass.sequence[p * pass.words + k];
    }
    mismatches += popcount(differ & mask[k]);
  }
  return mismatches;
}

// The kernels return the fewest mismatches of the pass's windows, or `fewest` when no window has
// fewer, and stop as soon as a window has none. This one scores the windows from q on, one at a
// time.
template <std::size_t Planes>
WINDOW_SCAN_INLINE std::size_t fewestMismatchesFrom(const Pass& pass, std::size_t q,
                                                    std::size_t fewest) {
  for (; q < pass.windows && fewest > 0; ++q) {
    fewest = std::min(fewest, windowMismatches<Planes>(pass, q));
  }
  return fewest;
}

template <std::size_t Planes>
std::size_t fewestMismatchesPlain(const Pass& pass, std::size_t fewest) {
  return fewestMismatchesFrom<Planes>(pass, 0, fewest);
}

#ifdef WINDOW_SCAN_X86
// The same, with the processor's popcount instruction, which the baseline x86-64 lacks.
template <std::size_t Planes>
__attribute__((target("popcnt"))) std::size_t fewestMismatchesPopcnt(const Pass& pass,
                                                                     std::size_t fewest) {
  return fewestMismatchesFrom<Planes>(pass, 0, fewest);
}

// Lane j of a vector scores window q + j: one unaligned load of genome words q + k to q + k + 7
// serves eight windows. Each round scores kBlocks such vectors, 8 * kBlocks consecutive windows,
// so that every broadcast sequence word serves them all.
template <std::size_t Planes>
__attribute__((target("avx512f,avx512vpopcntdq"))) std::size_t fewestMismatchesAvx512(
    const Pass& pass, std::size_t fewest) {
  constexpr std::size_t kBlocks = 4;
  const Word* mask = pass.sequence + Planes * pass.words;
  const __m512i zero = _mm512_setzero_si512();
  __m512i fewestLanes = _mm512_set1_epi64(static_cast<long long>(fewest));
  std::size_t q = 0;
  for (; q + 8 * kBlocks <= pass.windows; q += 8 * kBlocks) {
    __m512i mismatches[kBlocks];
    for (std::size_t b = 0; b < kBlocks; ++b) mismatches[b] = zero;
    for (std::size_t k = 0; k < pass.words; ++k) {
      __m512i sequence[Planes];
      for (std::size_t p = 0; p < Planes; ++p) {
        sequence[p] = _mm512_set1_epi64(static_cast<long long>(pass.sequence[p * pass.words + k]));
      }
      const __m512i window = _mm512_set1_epi64(static_cast<long long>(mask[k]));
      for (std::size_t b = 0; b < kBlocks; ++b) {
        const Word* genome = pass.genome + q + 8 * b + k;
        __m512i differ = zero;
        for (std::size_t p = 0; p < Planes; ++p) {
          const __m512i word = _mm512_loadu_si512(genome + p * pass.genomeWords);
          differ = _mm512_or_si512(differ, _mm512_xor_si512(word, sequence[p]));
        }
        differ = _mm512_and_si512(differ, window);
        mismatches[b] = _mm512_add_epi64(mismatches[b], _mm512_popcnt_epi64(differ));
      }
    }
    for (std::size_t b = 0; b < kBlocks; ++b) {
      const __mmask8 fewer = _mm512_cmplt_epu64_mask(mismatches[b], fewestLanes);
      fewestLanes = _mm512_mask_mov_epi64(fewestLanes, fewer, mismatches[b]);
    }
    if (_mm512_cmpeq_epi64_mask(fewestLanes, zero) != 0) return 0;
  }
  alignas(64) Word lanes[8];
  _mm512_store_si512(lanes, fewestLanes);
  return fewestMismatchesFrom<Planes>(pass, q, *std::min_element(lanes, lanes + 8));
}
#endif

// The kernels, from the plainest to the widest.
enum class Path { kPlain, kPopcnt, kAvx512 };

// The widest path the processor offers (with `wide` false: short of the vector instructions).
Path fastestPath(bool wide) {
#ifdef WINDOW_SCAN_X86
  static const bool hasPopcnt = __builtin_cpu_supports("popcnt");
  static const bool hasAvx512 =
      __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vpopcntdq");
  if (wide && hasAvx512) return Path::kAvx512;
  if (hasPopcnt) return Path::kPopcnt;
#else
  static_cast<void>(wide);
#endif
  return Path::kPlain;
}

using Kernel = std::size_t (*)(const Pass&, std::size_t);

template <std::size_t Planes>
Kernel kernelFor(Path path) {
#ifdef WINDOW_SCAN_X86
  if (path == Path::kAvx512) return fewestMismatchesAvx512<Planes>;
  if (path == Path::kPopcnt) return fewestMismatchesPopcnt<Planes>;
#else
  static_cast<void>(path);
#endif
  return fewestMismatchesPlain<Planes>;
}

// The plane count is a template argument so that the loops over the planes unroll.
Kernel pickKernel(std::size_t planes, Path path) {
  switch (planes) {
    case 1:
      return kernelFor<1>(path);
    case 2:
      return kernelFor<2>(path);
    case 3:
      return kernelFor<3>(path);
    case 4:
      return kernelFor<4>(path);
    case 5:
      return kernelFor<5>(path);
    case 6:
      return kernelFor<6>(path);
    case 7:
      return kernelFor<7>(path);
    default:
      return kernelFor<8>(path);
  }
}

std::size_t scanWindows(const std::string& genome, const std::string& sequence, Path path) {
  const std::size_t length = sequence.size();
  if (length == 0 || length > genome.size()) return 0;

  const Alphabet alphabet = makeAlphabet(sequence);
  const BitPlanes genomePlanes = makePlanes(genome, alphabet);
  const BitPlanes sequencePlanes = makePlanes(sequence, alphabet);
  // A plane that is 0 in both texts never tells two bytes apart: when the genome holds no byte
  // outside the sequence's, the last code is unused and DNA needs two planes, not three.
  std::size_t planes = alphabet.planes;
  while (planes > 1 && genomePlanes.isZero(planes - 1) && sequencePlanes.isZero(planes - 1)) {
    --planes;
  }
  std::vector<Word> windowMask(sequencePlanes.words, ~Word{0});
  if (length % kWordBits != 0) windowMask.back() = (Word{1} << (length % kWordBits)) - 1;
  const Kernel kernel = pickKernel(planes, path);

  const std::size_t lastStart = genome.size() - length;
  std::size_t fewest = length;
  std::vector<Word> shifted;
  for (std::size_t offset = 0; offset < kWordBits && offset <= lastStart && fewest > 0; ++offset) {
    Pass pass;
    pass.genome = genomePlanes.bits.data();
    pass.genomeWords = genomePlanes.words;
    pass.words = wordsFor(length + offset);
    pass.windows = (lastStart - offset) / kWordBits + 1;
    shifted.assign((planes + 1) * pass.words, 0);
    for (std::size_t p = 0; p < planes; ++p) {
      shiftLeft(sequencePlanes.plane(p), sequencePlanes.words, offset,
                shifted.data() + p * pass.words, pass.words);
    }
    shiftLeft(windowMask.data(), windowMask.size(), offset, shifted.data() + planes * pass.words,
              pass.words);
    pass.sequence = shifted.data();
    fewest = kernel(pass, fewest);
  }
  return length - fewest;
}

}  // namespace

std::size_t maxWindowMatches(const std::string& genome, const std::string& sequence) {
  return scanWindows(genome, sequence, fastestPath(true));
}

std::size_t maxWindowMatchesPortable(const std::string& genome, const std::string& sequence) {
  return scanWindows(genome, sequence, fastestPath(false));
}

namespace {

// The mismatches of the window of `genome` at `start` against `sequence`, counted up to the first
// one past `limit`.
std::size_t mismatchesUpTo(std::string_view genome, std::size_t start, std::string_view sequence,
                           std::size_t limit) {
  std::size_t mismatches = 0;
  for (std::size_t i = 0; i < sequence.size() && mismatches <= limit; ++i) {
    if (genome[start + i] != sequence[i]) ++mismatches;
  }
  return mismatches;
}

}  // namespace

std::vector<WindowHit> windowsWithin(std::string_view genome, std::string_view sequence,
                                     std::size_t maxMismatches) {
  std::vector<WindowHit> hits;
  if (sequence.empty() || sequence.size() > genome.size()) return hits;
  for (std::size_t start = 0; start + sequence.size() <= genome.size(); ++start) {
    const std::size_t mismatches = mismatchesUpTo(genome, start, sequence, maxMismatches);
    if (mismatches <= maxMismatches) hits.push_back({start, mismatches});
  }
  return hits;
}

BestWindows bestWindows(std::string_view genome, std::string_view sequence, std::size_t maxStarts) {
  BestWindows best;
  if (sequence.empty() || sequence.size() > genome.size()) return best;
  best.mismatches = sequence.size();
  for (std::size_t start = 0; start + sequence.size() <= genome.size(); ++start) {
    const std::size_t mismatches = mismatchesUpTo(genome, start, sequence, best.mismatches);
    if (mismatches < best.mismatches) {
      best.mismatches = mismatches;
      best.count = 0;
      best.starts.clear();
    }
    if (mismatches == best.mismatches) {
      ++best.count;
      if (best.starts.size() < maxStarts) best.starts.push_back(start);
    }
  }
  return best;
}
