// Holds countMatches, and the count on every path this processor has, against the plain reference
// form, which copies a substring at every position. Paths the processor lacks are skipped, and
// the target says so when it starts.
//
// Input: an alphabet byte, two pattern bytes, then the text's bytes.
//   byte 0: bits 0-2 pick the alphabet (1 to 5, 16 or all 256 byte values, 0 and 0xFF included);
//           bits 3-7 place the pattern in the text.
//   byte 1, bit 0 of byte 2: the pattern length, 1 to 300.
//   byte 2: bits 1-2 take the pattern from the text's start, its end, the place of byte 0, or the
//           text read backwards; bit 3 changes its last byte.

#include "match_count.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>

#include "fuzz_check.hpp"
#include "match_count_paths.hpp"
#include "oracles.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (const CountPath path : kCountPaths) {
    if (!countPathAvailable(path)) {
      std::cerr << "this processor cannot run the " << countPathName(path)
                << " path of the count: skipped\n";
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3 || size > 3 + 8192) {
    return 0;
  }
  const unsigned alphabets[] = {1, 2, 3, 4, 5, 16, 256, 256};
  const unsigned alphabet = alphabets[data[0] & 7];
  const auto symbol = [alphabet](std::uint8_t byte) {
    return static_cast<char>(alphabet == 256 ? byte : 'a' + byte % alphabet);
  };
  std::string text;
  for (std::size_t i = 3; i < size; ++i) {
    text += symbol(data[i]);
  }

  // Cut from the text, the pattern is at most as long as the text; read backwards, it may be
  // longer.
  const std::size_t length = 1 + (data[1] | (data[2] & 1U) << 8U) % 300;
  std::string pattern;
  switch ((data[2] >> 1) & 3) {
    case 0:
      pattern = text.substr(0, length);
      break;
    case 1:
      pattern = text.substr(text.size() - std::min(length, text.size()));
      break;
    case 2:
      pattern = text.substr(text.empty() ? 0 : (data[0] >> 3) * text.size() / 32, length);
      break;
    default:
      pattern.assign(text.rbegin(), text.rend());
      pattern.resize(length, symbol(data[0]));
  }
  if ((data[2] & 8) != 0 && !pattern.empty()) {
    pattern.back() = static_cast<char>(pattern.back() + 1);
  }

  const int expected = referenceCountMatches(text, pattern);
  FUZZ_CHECK(countMatches(text, pattern) == expected);
  if (pattern.empty() || text.empty()) {
    return 0;
  }
  for (const CountPath path : kCountPaths) {
    if (!countPathAvailable(path)) {
      continue;
    }
    FUZZ_CHECK(countOccurrences(path, text, pattern) == static_cast<std::uint64_t>(expected));
  }
  return 0;
}
