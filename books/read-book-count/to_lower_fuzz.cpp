// Fuzzes to_lower on arbitrary bytes: the result must be as long as the input and differ from it
// only where the input holds A to Z, which must become a to z.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.hpp"
#include "read_book_count.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t kMaxSize = 4096;
  std::string input(reinterpret_cast<const char*>(data), size < kMaxSize ? size : kMaxSize);
  std::string lowered = to_lower(input);
  FUZZ_CHECK(lowered.size() == input.size());
  for (std::size_t i = 0; i < input.size(); ++i) {
    char in = input[i];
    char expected = (in >= 'A' && in <= 'Z') ? static_cast<char>(in - 'A' + 'a') : in;
    FUZZ_CHECK(lowered[i] == expected);
  }
  return 0;
}
