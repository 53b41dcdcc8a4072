// Checks the string exercises against plain reference counts on arbitrary bytes: removeDigits
// drops exactly the digits, CountAtoJ counts A to J up to the first NUL with its -1 and -2
// sentinels, getWordCount is the number of spaces plus one, and printCharInString writes each
// byte on a line of its own.

#include <cstddef>
#include <cstdint>
#include <string>

#include "char_in_string.hpp"
#include "count_a_to_j.hpp"
#include "fuzz_check.hpp"
#include "remove_digits.hpp"
#include "stream_redirect.hpp"
#include "word_count.hpp"

namespace {

// Long inputs add nothing the short ones do not already show, and slow every run.
constexpr std::size_t kMaxSize = 1024;

std::string printed(const std::string& s) {
  CoutCapture capture;
  printCharInString(s);
  return capture.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string s(reinterpret_cast<const char*>(data), size < kMaxSize ? size : kMaxSize);

  std::string withoutDigits;
  int capitals = 0;
  bool beforeNul = true;
  int spaces = 0;
  std::string lines;
  for (char c : s) {
    if (c < '0' || c > '9') {
      withoutDigits.push_back(c);
    }
    beforeNul = beforeNul && c != '\0';
    if (beforeNul && c >= 'A' && c <= 'J') {
      capitals++;
    }
    if (c == ' ') {
      spaces++;
    }
    lines.push_back(c);
    lines.push_back('\n');
  }

  FUZZ_CHECK(removeDigits(s) == withoutDigits);

  const int count = CountAtoJ(s);
  if (s.empty()) {
    FUZZ_CHECK(count == -1);
  } else if (capitals == 0) {
    FUZZ_CHECK(count == -2);
  } else {
    FUZZ_CHECK(count == capitals);
  }

  FUZZ_CHECK(getWordCount(s) == (s.empty() ? 0 : spaces + 1));

  FUZZ_CHECK(printed(s) == (s.empty() ? "Given string is empty!\n" : lines));
  return 0;
}
