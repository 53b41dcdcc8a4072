// Fuzzes getLinesFromFile on arbitrary file contents: it throws nothing but the two conversion
// errors, agrees with std::stoi on each non-empty line up to the capacity, and never writes
// outside the caller's array.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.hpp"
#include "fuzz_file.hpp"
#include "line_reader.hpp"

namespace {

constexpr std::size_t kMaxFile = 512;
constexpr int kGuards = 2;
constexpr int kUntouched = -123456789;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size - 1 > kMaxFile) {
    return 0;
  }
  int capacity = data[0] % 12 - 3;
  std::string contents(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string path = writeFuzzFile(contents);

  // The plain reading: convert each non-empty line until the capacity is reached or one fails.
  std::vector<int> expected;
  const Outcome expectedOutcome = readPlainly(
      contents, capacity, [](const std::string& line) { return std::stoi(line); }, expected);

  int slots = capacity > 0 ? capacity : 0;
  std::vector<int> array(static_cast<std::size_t>(slots + 2 * kGuards), kUntouched);
  int result = -2;
  const Outcome outcome =
      outcomeOf([&] { result = getLinesFromFile(path, array.data() + kGuards, capacity); });

  FUZZ_CHECK(outcome == expectedOutcome);
  FUZZ_CHECK(outcome != Outcome::kDone || result == static_cast<int>(expected.size()));
  for (std::size_t i = 0; i < array.size(); i++) {
    int element = static_cast<int>(i) - kGuards;
    int want = (element >= 0 && element < static_cast<int>(expected.size()))
                   ? expected[static_cast<std::size_t>(element)]
                   : kUntouched;
    FUZZ_CHECK(array[i] == want);
  }
  return 0;
}
