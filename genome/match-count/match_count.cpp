#include "match_count.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "match_count_paths.hpp"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define MATCH_COUNT_X86 1
#include <immintrin.h>
#endif

// The count reads the text left to right and never copies a piece of it; on every path the work
// is linear in the length of the text for every pattern.
//
// The SIMD paths test a block of 64 (AVX-512BW) or 32 (AVX2) consecutive start positions at once:
// for a pattern byte at offset j, one unaligned load of the text at block + j, compared with that
// byte repeated, tells which starts of the block agree with the pattern there. Up to six such
// probes (the first and last byte of the pattern and four of its rarest bytes, spread over it)
// are combined for every block. A pattern of up to 64 bytes is then compared at its other offsets
// the same way, block by block, until no start of the block is left: the block's count is exact,
// with no verification. A longer pattern's candidates are compared whole, one by one. Should these
// comparisons cost more than kConfirmBytesPerStart bytes per start of a chunk (a periodic pattern
// in a periodic text: aaaa...a in aaaa...), that chunk is counted again on a path whose cost does
// not depend on the text: Shift-Or for a pattern of up to 64 bytes, else Knuth-Morris-Pratt, which
// reads each byte at most twice.
//
// The portable path runs Shift-Or: one 64-bit word tracks every prefix of the pattern that the
// last bytes read could begin. A byte costs a shift, a table lookup and an OR, with no branch.
// Longer patterns use the same scan on their first 64 bytes to find where they may start and
// compare the rest only there, under the same kind of budget.

namespace {

using Word = std::uint64_t;
constexpr std::size_t kWordBits = 64;

// A Knuth-Morris-Pratt count of one pattern. `matched` is how many leading bytes of the pattern
// the text has just shown. On a mismatch, or after a whole occurrence, it falls back to the
// longest proper prefix of the pattern that also ends there (its border), so overlapping
// occurrences are found.
class BorderCount {
 public:
  explicit BorderCount(std::string_view pattern) : pattern_(pattern), border_(pattern.size(), 0) {
    // border_[k] is the length of the longest proper prefix of pattern[0..k] that is also its
    // suffix.
    for (std::size_t k = 1, length = 0; k < pattern.size(); ++k) {
      while (length > 0 && pattern[k] != pattern[length]) {
        length = border_[length - 1];
      }
      if (pattern[k] == pattern[length]) {
        ++length;
      }
      border_[k] = length;
    }
  }

  // Returns how many times the pattern occurs in `text`.
  std::uint64_t count(std::string_view text) const {
    std::uint64_t count = 0;
    std::size_t matched = 0;
    for (const char byte : text) {
      while (matched > 0 && byte != pattern_[matched]) {
        matched = border_[matched - 1];
      }
      if (byte == pattern_[matched]) {
        ++matched;
      }
      if (matched == pattern_.size()) {
        ++count;
        matched = border_[matched - 1];
      }
    }
    return count;
  }

 private:
  std::string_view pattern_;
  std::vector<std::size_t> border_;
};

// ---------------------------------------------------------------------------------------------
// The portable path.

// Shift-Or masks for the first `length` bytes of `pattern` (1 to 64): bit j of masks[b] is 0
// exactly when byte value b is pattern[j].
using Masks = std::array<Word, 256>;

Masks makeMasks(std::string_view pattern, std::size_t length) {
  Masks masks;
  masks.fill(~Word{0});
  for (std::size_t j = 0; j < length; ++j) {
    masks[static_cast<unsigned char>(pattern[j])] &= ~(Word{1} << j);
  }
  return masks;
}

// One Shift-Or scan. After each byte, bit j of `state` is 0 exactly when the last j + 1 bytes read
// equal the first j + 1 bytes of the pattern.
class PrefixScan {
 public:
  PrefixScan(const Masks& masks, std::size_t length)
      : masks_(masks), last_(Word{1} << (length - 1)) {}

  // Reads one byte; returns 1 when the last `length` bytes read equal the pattern's first
  // `length` bytes, 0 otherwise.
  std::uint64_t step(unsigned char byte) {
    state_ = (state_ << 1) | masks_[byte];
    return (state_ & last_) == 0 ? 1 : 0;
  }

 private:
  const Masks& masks_;
  Word last_;
  Word state_ = ~Word{0};
};

const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// Counts the occurrences of a pattern of 1 to 64 bytes. Four scans over the four quarters of the
// text run interleaved, so that the processor overlaps their table lookups; each scan after the
// first starts m - 1 bytes before its quarter, so it sees exactly the occurrences that end in its
// quarter.
std::uint64_t countShortPortable(std::string_view text, std::string_view pattern) {
  const std::size_t m = pattern.size();
  if (m == 0 || m > text.size()) {
    return 0;
  }
  const Masks masks = makeMasks(pattern, m);
  const unsigned char* bytes = bytesOf(text);
  const std::size_t quarter = text.size() / 4;

  std::uint64_t count = 0;
  if (quarter < m) {
    PrefixScan scan(masks, m);
    for (std::size_t i = 0; i < text.size(); ++i) {
      count += scan.step(bytes[i]);
    }
    return count;
  }

  const unsigned char* first = bytes;
  const unsigned char* second = bytes + quarter - (m - 1);
  const unsigned char* third = bytes + 2 * quarter - (m - 1);
  const unsigned char* fourth = bytes + 3 * quarter - (m - 1);
  PrefixScan scan1(masks, m);
  PrefixScan scan2(masks, m);
  PrefixScan scan3(masks, m);
  PrefixScan scan4(masks, m);
  for (std::size_t i = 0; i < quarter; ++i) {
    count += scan1.step(first[i]);
    count += scan2.step(second[i]);
    count += scan3.step(third[i]);
    count += scan4.step(fourth[i]);
  }
  // The second and third scans read m - 1 bytes more than the first; the fourth also reads what
  // the division by four left over.
  for (std::size_t i = quarter; i < quarter + m - 1; ++i) {
    count += scan2.step(second[i]);
    count += scan3.step(third[i]);
  }
  const std::size_t fourthLength = text.size() - 3 * quarter + m - 1;
  for (std::size_t i = quarter; i < fourthLength; ++i) {
    count += scan4.step(fourth[i]);
  }
  return count;
}

// Counts the occurrences of a pattern longer than 64 bytes: the scan finds where its first 64
// bytes occur, and the rest is compared there. Once those comparisons have cost two readings of
// the text, the count starts over with Knuth-Morris-Pratt, so the whole stays linear.
std::uint64_t countLongPortable(std::string_view text, std::string_view pattern) {
  const Masks masks = makeMasks(pattern, kWordBits);
  const unsigned char* bytes = bytesOf(text);
  const std::size_t rest = pattern.size() - kWordBits;
  std::size_t budget = 2 * text.size();

  PrefixScan scan(masks, kWordBits);
  std::uint64_t count = 0;
  // Bytes past the last start of a whole occurrence cannot end a useful prefix.
  const std::size_t end = text.size() - rest;
  for (std::size_t i = 0; i < end; ++i) {
    if (scan.step(bytes[i]) == 0) {
      continue;
    }
    if (budget < rest) {
      return BorderCount(pattern).count(text);
    }
    budget -= rest;
    // The first 64 bytes of the pattern end at i; compare the rest after them.
    if (std::memcmp(bytes + i + 1, pattern.data() + kWordBits, rest) == 0) {
      ++count;
    }
  }
  return count;
}

std::uint64_t countPortable(std::string_view text, std::string_view pattern) {
  return pattern.size() <= kWordBits ? countShortPortable(text, pattern)
                                     : countLongPortable(text, pattern);
}

// ---------------------------------------------------------------------------------------------
// What the SIMD paths share: the choice of probes, and the count chunk by chunk.

#ifdef MATCH_COUNT_X86

constexpr std::size_t kProbes = 6;

// Bytes that the comparisons after the probes may read per start position of a chunk before the
// chunk is counted on the portable path instead.
constexpr std::size_t kConfirmBytesPerStart = 16;

// What a SIMD kernel needs to know of a count.
struct VectorScan {
  std::string_view text;
  std::string_view pattern;
  // The offsets of the pattern compared in every block, probes of them: 0, m - 1, then its
  // rarest bytes, spread out; as many as the pattern has, up to six.
  std::array<std::size_t, kProbes> probes{};
  std::size_t probeCount = 0;
  // Patterns of up to 64 bytes (exact): every other offset, compared while a block has starts
  // left. Longer patterns compare each candidate whole instead.
  bool exact = false;
  std::vector<std::size_t> rest;
  // The start positions, 0 to starts - 1.
  std::size_t starts = 0;
};

// Sorts the byte values by how often they occur in a sample of the text (16 slices of up to 256
// bytes, spread over it) into classes of powers of two: 0 for a byte not seen, and the lower the
// class, the rarer the byte.
std::array<unsigned, 256> rarityClasses(std::string_view text) {
  std::array<unsigned, 256> seen{};
  constexpr std::size_t kSlices = 16;
  constexpr std::size_t kSlice = 256;
  for (std::size_t slice = 0; slice < kSlices; ++slice) {
    const std::size_t from = text.size() / kSlices * slice;
    const std::size_t to = std::min(text.size(), from + kSlice);
    for (std::size_t i = from; i < to; ++i) {
      ++seen[static_cast<unsigned char>(text[i])];
    }
  }
  std::array<unsigned, 256> classes{};
  for (std::size_t byte = 0; byte < seen.size(); ++byte) {
    while ((seen[byte] >> classes[byte]) != 0) {
      ++classes[byte];
    }
  }
  return classes;
}

VectorScan planVectorScan(std::string_view text, std::string_view pattern) {
  const std::size_t m = pattern.size();
  VectorScan scan;
  scan.text = text;
  scan.pattern = pattern;
  scan.starts = text.size() - m + 1;
  scan.exact = m <= kWordBits;

  std::vector<bool> probed(m, false);
  const auto choose = [&](std::size_t offset) {
    scan.probes[scan.probeCount++] = offset;
    probed[offset] = true;
  };
  choose(0);
  if (m > 1) {
    choose(m - 1);
  }
  // Then the rarest byte, the farthest from the offsets chosen so far among equally rare ones.
  const std::array<unsigned, 256> rarity = rarityClasses(text);
  const auto rarityAt = [&](std::size_t j) {
    return rarity[static_cast<unsigned char>(pattern[j])];
  };
  while (scan.probeCount < std::min(m, kProbes)) {
    std::size_t best = 0;
    std::size_t bestDistance = 0;
    for (std::size_t j = 1; j + 1 < m; ++j) {
      if (probed[j]) {
        continue;
      }
      std::size_t distance = m;
      for (std::size_t k = 0; k < scan.probeCount; ++k) {
        const std::size_t other = scan.probes[k];
        distance = std::min(distance, j > other ? j - other : other - j);
      }
      if (best == 0 || rarityAt(j) < rarityAt(best) ||
          (rarityAt(j) == rarityAt(best) && distance > bestDistance)) {
        best = j;
        bestDistance = distance;
      }
    }
    choose(best);
  }
  if (scan.exact) {
    for (std::size_t j = 0; j < m; ++j) {
      if (!probed[j]) {
        scan.rest.push_back(j);
      }
    }
  }
  return scan;
}

// A kernel adds to `count` the occurrences that start at from to to - 1 (to at least the kernel's
// width), or returns false when the comparisons after the probes used up the chunk's budget.
using ChunkKernel = bool (*)(const VectorScan& scan, std::size_t from, std::size_t to,
                             std::uint64_t& count);

// Start positions per chunk, at least: large enough that a fallback's rereading of m - 1 bytes
// past the chunk is small beside it.
constexpr std::size_t kChunkStarts = std::size_t{1} << 16;

// Most chunks that one chunk after another gave up on in a row are counted on the portable path
// without trying the kernel first.
constexpr std::size_t kMostChunksSkipped = 32;

std::uint64_t countInChunks(const VectorScan& scan, ChunkKernel kernel) {
  const std::size_t m = scan.pattern.size();
  const std::size_t chunk = std::max(kChunkStarts, m);
  std::optional<BorderCount> borders;
  // After a chunk the kernel gave up on, the next `skip` chunks go straight to the portable
  // path; `skip` doubles with every chunk given up in a row, so that a text periodic throughout
  // wastes little on tries, and is 0 again after a chunk the kernel counted.
  std::size_t skip = 0;
  std::size_t skipped = 0;
  std::uint64_t total = 0;
  for (std::size_t from = 0; from < scan.starts; from += chunk) {
    const std::size_t to = std::min(scan.starts, from + chunk);
    std::uint64_t count = 0;
    if (skipped < skip) {
      ++skipped;
    } else if (kernel(scan, from, to, count)) {
      skip = 0;
      total += count;
      continue;
    } else {
      skip = std::min(kMostChunksSkipped, std::max<std::size_t>(1, 2 * skip));
      skipped = 0;
    }
    const std::string_view piece = scan.text.substr(from, to - from + m - 1);
    if (scan.exact) {
      total += countShortPortable(piece, scan.pattern);
    } else {
      if (!borders) {
        borders.emplace(scan.pattern);
      }
      total += borders->count(piece);
    }
  }
  return total;
}

// ---------------------------------------------------------------------------------------------
// The SIMD kernels. Each block of starts [s, s + width) reads text bytes s + j to s + j + width - 1
// for a pattern offset j < m, all inside the text while s + width - 1 is a start. The last block of
// a chunk is laid to end at the chunk's last start, and its starts already counted are masked off.

#define MATCH_COUNT_AVX512 __attribute__((target("avx512f,avx512bw,popcnt")))
#define MATCH_COUNT_AVX2 __attribute__((target("avx2,popcnt")))
#define MATCH_COUNT_INLINE inline __attribute__((always_inline))

constexpr std::size_t kAvx512Width = 64;
constexpr std::size_t kAvx2Width = 32;

// How far ahead of the block the kernels ask for the text: on a text far larger than the caches,
// the processor's own prefetching alone leaves the scan waiting for memory about a third of the
// time.
constexpr std::size_t kPrefetchAhead = 2048;

// Returns whether the m > 64 bytes at `at` equal `pattern`; adds the bytes compared to `spent`.
MATCH_COUNT_AVX512 MATCH_COUNT_INLINE bool equalsAvx512(const char* at, const char* pattern,
                                                        std::size_t m, std::size_t& spent) {
  for (std::size_t j = 0;; j += kAvx512Width) {
    // The last compare covers the pattern's last 64 bytes, overlapping the one before.
    const std::size_t offset = std::min(j, m - kAvx512Width);
    spent += kAvx512Width;
    const __m512i text = _mm512_loadu_si512(at + offset);
    const __m512i expected = _mm512_loadu_si512(pattern + offset);
    if (_mm512_cmpneq_epi8_mask(text, expected) != 0) {
      return false;
    }
    if (offset == m - kAvx512Width) {
      return true;
    }
  }
}

// The probes of the K offsets `at` (bytes `byte`) for the 64 starts from `block`: bit i is set
// when start block + i agrees with the pattern at all of them. The differences are OR-ed into one
// vector (one ternary-logic instruction a probe) and tested once.
template <std::size_t... k>
MATCH_COUNT_AVX512 MATCH_COUNT_INLINE __mmask64 probeAvx512(const char* block,
                                                            const std::size_t* at,
                                                            const __m512i* byte,
                                                            std::index_sequence<k...>) {
  __m512i differ = _mm512_setzero_si512();
  // 0xF6 is a | (b ^ c) for the operands a, b, c.
  ((differ = _mm512_ternarylogic_epi64(differ, _mm512_loadu_si512(block + at[k]), byte[k], 0xF6)),
   ...);
  return _mm512_testn_epi8_mask(differ, differ);
}

// Counts the occurrences among the starts `hits` of the block at `block`, which agree with every
// probe: exact patterns compare their other offsets, longer ones each candidate whole. Adds the
// bytes compared to `spent`; returns false once that exceeds `limit`.
MATCH_COUNT_AVX512 MATCH_COUNT_INLINE bool confirmAvx512(const VectorScan& scan, const char* block,
                                                         __mmask64 hits, std::uint64_t& found,
                                                         std::size_t& spent, std::size_t limit) {
  const char* pattern = scan.pattern.data();
  if (scan.exact) {
    for (std::size_t r = 0; r < scan.rest.size() && hits != 0; ++r) {
      const std::size_t j = scan.rest[r];
      hits = _mm512_mask_cmpeq_epi8_mask(hits, _mm512_loadu_si512(block + j),
                                         _mm512_set1_epi8(pattern[j]));
      spent += kAvx512Width;
    }
    found += static_cast<std::uint64_t>(_mm_popcnt_u64(hits));
    return spent <= limit;
  }
  for (; hits != 0; hits &= hits - 1) {
    if (spent > limit) {
      return false;
    }
    const std::size_t lane = static_cast<std::size_t>(__builtin_ctzll(hits));
    if (equalsAvx512(block + lane, pattern, scan.pattern.size(), spent)) {
      ++found;
    }
  }
  return true;
}

template <std::size_t K>
MATCH_COUNT_AVX512 bool countChunkAvx512(const VectorScan& scan, std::size_t from, std::size_t to,
                                         std::uint64_t& count) {
  constexpr auto probes = std::make_index_sequence<K>();
  const char* text = scan.text.data();
  std::size_t at[K];
  __m512i byte[K];
  for (std::size_t k = 0; k < K; ++k) {
    at[k] = scan.probes[k];
    byte[k] = _mm512_set1_epi8(scan.pattern[at[k]]);
  }
  const std::size_t limit = kConfirmBytesPerStart * (to - from);
  const std::size_t lastByte = scan.text.size() - 1;
  std::size_t spent = 0;
  std::uint64_t found = 0;
  std::size_t s = from;
  for (; to - s >= kAvx512Width; s += kAvx512Width) {
    _mm_prefetch(text + std::min(s + kPrefetchAhead, lastByte), _MM_HINT_T0);
    const __mmask64 hits = probeAvx512(text + s, at, byte, probes);
    if (hits != 0 && !confirmAvx512(scan, text + s, hits, found, spent, limit)) {
      return false;
    }
  }
  if (s < to) {
    // The last block ends at the last start; its starts before s are counted already.
    const std::size_t block = to - kAvx512Width;
    const __mmask64 lanes = ~__mmask64{0} << (s - block);
    const __mmask64 hits = lanes & probeAvx512(text + block, at, byte, probes);
    if (hits != 0 && !confirmAvx512(scan, text + block, hits, found, spent, limit)) {
      return false;
    }
  }
  count += found;
  return true;
}

ChunkKernel avx512Kernel(std::size_t probes) {
  switch (probes) {
    case 1:
      return countChunkAvx512<1>;
    case 2:
      return countChunkAvx512<2>;
    case 3:
      return countChunkAvx512<3>;
    case 4:
      return countChunkAvx512<4>;
    case 5:
      return countChunkAvx512<5>;
    default:
      return countChunkAvx512<kProbes>;
  }
}

// Returns whether the m > 32 bytes at `at` equal `pattern`; adds the bytes compared to `spent`.
MATCH_COUNT_AVX2 MATCH_COUNT_INLINE bool equalsAvx2(const char* at, const char* pattern,
                                                    std::size_t m, std::size_t& spent) {
  for (std::size_t j = 0;; j += kAvx2Width) {
    const std::size_t offset = std::min(j, m - kAvx2Width);
    spent += kAvx2Width;
    const __m256i text = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + offset));
    const __m256i expected = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pattern + offset));
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(text, expected)) != -1) {
      return false;
    }
    if (offset == m - kAvx2Width) {
      return true;
    }
  }
}

MATCH_COUNT_AVX2 MATCH_COUNT_INLINE __m256i loadAvx2(const char* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

// As probeAvx512, for 32 starts: bit i of the result is start block + i.
template <std::size_t... k>
MATCH_COUNT_AVX2 MATCH_COUNT_INLINE std::uint32_t probeAvx2(const char* block,
                                                            const std::size_t* at,
                                                            const __m256i* byte,
                                                            std::index_sequence<k...>) {
  __m256i differ = _mm256_setzero_si256();
  ((differ = _mm256_or_si256(differ, _mm256_xor_si256(loadAvx2(block + at[k]), byte[k]))), ...);
  return static_cast<std::uint32_t>(
      _mm256_movemask_epi8(_mm256_cmpeq_epi8(differ, _mm256_setzero_si256())));
}

// As confirmAvx512, for 32 starts.
MATCH_COUNT_AVX2 MATCH_COUNT_INLINE bool confirmAvx2(const VectorScan& scan, const char* block,
                                                     std::uint32_t hits, std::uint64_t& found,
                                                     std::size_t& spent, std::size_t limit) {
  const char* pattern = scan.pattern.data();
  if (scan.exact) {
    for (std::size_t r = 0; r < scan.rest.size() && hits != 0; ++r) {
      const std::size_t j = scan.rest[r];
      const __m256i agree = _mm256_cmpeq_epi8(loadAvx2(block + j), _mm256_set1_epi8(pattern[j]));
      hits &= static_cast<std::uint32_t>(_mm256_movemask_epi8(agree));
      spent += kAvx2Width;
    }
    found += static_cast<std::uint64_t>(_mm_popcnt_u32(hits));
    return spent <= limit;
  }
  for (; hits != 0; hits &= hits - 1) {
    if (spent > limit) {
      return false;
    }
    const std::size_t lane = static_cast<std::size_t>(__builtin_ctz(hits));
    if (equalsAvx2(block + lane, pattern, scan.pattern.size(), spent)) {
      ++found;
    }
  }
  return true;
}

template <std::size_t K>
MATCH_COUNT_AVX2 bool countChunkAvx2(const VectorScan& scan, std::size_t from, std::size_t to,
                                     std::uint64_t& count) {
  constexpr auto probes = std::make_index_sequence<K>();
  const char* text = scan.text.data();
  std::size_t at[K];
  __m256i byte[K];
  for (std::size_t k = 0; k < K; ++k) {
    at[k] = scan.probes[k];
    byte[k] = _mm256_set1_epi8(scan.pattern[at[k]]);
  }
  const std::size_t limit = kConfirmBytesPerStart * (to - from);
  const std::size_t lastByte = scan.text.size() - 1;
  std::size_t spent = 0;
  std::uint64_t found = 0;
  std::size_t s = from;
  for (; to - s >= kAvx2Width; s += kAvx2Width) {
    _mm_prefetch(text + std::min(s + kPrefetchAhead, lastByte), _MM_HINT_T0);
    const std::uint32_t hits = probeAvx2(text + s, at, byte, probes);
    if (hits != 0 && !confirmAvx2(scan, text + s, hits, found, spent, limit)) {
      return false;
    }
  }
  if (s < to) {
    const std::size_t block = to - kAvx2Width;
    const std::uint32_t lanes = ~std::uint32_t{0} << (s - block);
    const std::uint32_t hits = lanes & probeAvx2(text + block, at, byte, probes);
    if (hits != 0 && !confirmAvx2(scan, text + block, hits, found, spent, limit)) {
      return false;
    }
  }
  count += found;
  return true;
}

ChunkKernel avx2Kernel(std::size_t probes) {
  switch (probes) {
    case 1:
      return countChunkAvx2<1>;
    case 2:
      return countChunkAvx2<2>;
    case 3:
      return countChunkAvx2<3>;
    case 4:
      return countChunkAvx2<4>;
    case 5:
      return countChunkAvx2<5>;
    default:
      return countChunkAvx2<kProbes>;
  }
}

#endif  // MATCH_COUNT_X86

std::uint64_t countAvx512(std::string_view text, std::string_view pattern) {
#ifdef MATCH_COUNT_X86
  if (text.size() - pattern.size() + 1 >= kAvx512Width) {
    const VectorScan scan = planVectorScan(text, pattern);
    return countInChunks(scan, avx512Kernel(scan.probeCount));
  }
#endif
  // Fewer starts than one block holds.
  return countPortable(text, pattern);
}

std::uint64_t countAvx2(std::string_view text, std::string_view pattern) {
#ifdef MATCH_COUNT_X86
  if (text.size() - pattern.size() + 1 >= kAvx2Width) {
    const VectorScan scan = planVectorScan(text, pattern);
    return countInChunks(scan, avx2Kernel(scan.probeCount));
  }
#endif
  return countPortable(text, pattern);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Dispatch.

bool countPathAvailable(CountPath path) {
#ifdef MATCH_COUNT_X86
  // Reads the processor's features first, so that the checks hold even for a count made by a
  // static constructor that runs before the runtime's own initialisation.
  static const bool ready = (__builtin_cpu_init(), true);
  static const bool hasAvx2 =
      ready && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
  static const bool hasAvx512 = ready && __builtin_cpu_supports("avx512f") &&
                                __builtin_cpu_supports("avx512bw") &&
                                __builtin_cpu_supports("popcnt");
  if (path == CountPath::kAvx2) {
    return hasAvx2;
  }
  if (path == CountPath::kAvx512) {
    return hasAvx512;
  }
#endif
  return path == CountPath::kPortable;
}

const char* countPathName(CountPath path) {
  switch (path) {
    case CountPath::kAvx2:
      return "avx2";
    case CountPath::kAvx512:
      return "avx512";
    case CountPath::kPortable:
      break;
  }
  return "portable";
}

CountPath fastestCountPath() {
  static const CountPath fastest = [] {
    if (countPathAvailable(CountPath::kAvx512)) {
      return CountPath::kAvx512;
    }
    if (countPathAvailable(CountPath::kAvx2)) {
      return CountPath::kAvx2;
    }
    return CountPath::kPortable;
  }();
  return fastest;
}

std::uint64_t countOccurrences(CountPath path, std::string_view text, std::string_view pattern) {
  if (pattern.empty() || pattern.size() > text.size()) {
    return 0;
  }
  switch (path) {
    case CountPath::kAvx512:
      return countAvx512(text, pattern);
    case CountPath::kAvx2:
      return countAvx2(text, pattern);
    case CountPath::kPortable:
      break;
  }
  return countPortable(text, pattern);
}

int saturateCount(std::uint64_t count) {
  return count > static_cast<std::uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(count);
}

int countMatches(std::string text, std::string pattern) {
  if (pattern.empty() || text.empty()) {
    return -1;
  }
  return saturateCount(countOccurrences(fastestCountPath(), text, pattern));
}
