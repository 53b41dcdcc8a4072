#include "match_count.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// The count reads the text once, left to right, and never copies a piece of it: the work is
// linear in the length of the text for every pattern.
//
// Patterns of up to 64 bytes are found with Shift-Or: one 64-bit word tracks at once every prefix
// of the pattern that the last bytes read could begin. A byte costs a shift, a table lookup and an
// OR, with no branch. Longer patterns use the same scan on their first 64 bytes to find where
// they may start, and compare the rest only there; for the rare pattern whose start recurs so
// densely that those comparisons would cost more than the scan (aaaa...), Knuth-Morris-Pratt
// counts instead, which never reads a byte twice.

namespace {

using Word = std::uint64_t;
constexpr std::size_t kWordBits = 64;

// Shift-Or masks for the first `length` bytes of `pattern` (1 to 64): bit j of masks[b] is 0
// exactly when byte value b is pattern[j].
using Masks = std::array<Word, 256>;

Masks makeMasks(const std::string& pattern, std::size_t length) {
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
  std::size_t step(unsigned char byte) {
    state_ = (state_ << 1) | masks_[byte];
    return (state_ & last_) == 0 ? 1 : 0;
  }

 private:
  const Masks& masks_;
  Word last_;
  Word state_ = ~Word{0};
};

// Counts the occurrences of a pattern of 1 to 64 bytes. Four scans over the four quarters of the
// text run interleaved, so that the processor overlaps their table lookups; each scan after the
// first starts m - 1 bytes before its quarter, so it sees exactly the occurrences that end in its
// quarter.
std::size_t countShortPattern(const std::string& text, const std::string& pattern) {
  const std::size_t m = pattern.size();
  const Masks masks = makeMasks(pattern, m);
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t quarter = text.size() / 4;

  std::size_t count = 0;
  if (quarter < m) {
    PrefixScan scan(masks, m);
    for (std::size_t i = 0; i < text.size(); ++i) count += scan.step(bytes[i]);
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
  for (std::size_t i = quarter; i < fourthLength; ++i) count += scan4.step(fourth[i]);
  return count;
}

// Counts with Knuth-Morris-Pratt: `matched` is how many leading bytes of the pattern the text has
// just shown. On a mismatch, or after a whole occurrence, it falls back to the longest proper
// prefix of the pattern that also ends there (`border`), so overlapping occurrences are found.
std::size_t countWithBorders(const std::string& text, const std::string& pattern) {
  // border[k] is the length of the longest proper prefix of pattern[0..k] that is also its suffix.
  std::vector<std::size_t> border(pattern.size(), 0);
  for (std::size_t k = 1, length = 0; k < pattern.size(); ++k) {
    while (length > 0 && pattern[k] != pattern[length]) length = border[length - 1];
    if (pattern[k] == pattern[length]) ++length;
    border[k] = length;
  }

  std::size_t count = 0;
  std::size_t matched = 0;
  for (const char byte : text) {
    while (matched > 0 && byte != pattern[matched]) matched = border[matched - 1];
    if (byte == pattern[matched]) ++matched;
    if (matched == pattern.size()) {
      ++count;
      matched = border[matched - 1];
    }
  }
  return count;
}

// Counts the occurrences of a pattern longer than 64 bytes: the scan finds where its first 64
// bytes occur, and the rest is compared there. Once those comparisons have cost two readings of
// the text, the count starts over with Knuth-Morris-Pratt, so the whole stays linear.
std::size_t countLongPattern(const std::string& text, const std::string& pattern) {
  const Masks masks = makeMasks(pattern, kWordBits);
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t rest = pattern.size() - kWordBits;
  std::size_t budget = 2 * text.size();

  PrefixScan scan(masks, kWordBits);
  std::size_t count = 0;
  // Bytes past the last start of a whole occurrence cannot end a useful prefix.
  const std::size_t end = text.size() - rest;
  for (std::size_t i = 0; i < end; ++i) {
    if (scan.step(bytes[i]) == 0) continue;
    if (budget < rest) return countWithBorders(text, pattern);
    budget -= rest;
    // The first 64 bytes of the pattern end at i; compare the rest after them.
    if (std::memcmp(bytes + i + 1, pattern.data() + kWordBits, rest) == 0) ++count;
  }
  return count;
}

}  // namespace

int countMatches(std::string text, std::string pattern) {
  if (pattern.empty() || text.empty()) return -1;
  if (pattern.size() > text.size()) return 0;
  const std::size_t count = pattern.size() <= kWordBits ? countShortPattern(text, pattern)
                                                        : countLongPattern(text, pattern);
  return static_cast<int>(count);
}
