// Fuzzes getLinesFromFile on arbitrary file contents: it throws nothing but the two conversion
// errors, agrees with std::stoi on each non-empty line up to the capacity, and never writes
// outside the caller's array. The same contents, served by a stream that fails after each of
// their prefixes in turn, must end in -1 (nothing served), a read error or a conversion error
// exactly where the plain reading does, and keep the values stored before.

#include "line_reader.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "failing_stream.hpp"
#include "fuzz_check.hpp"
#include "fuzz_file.hpp"

namespace {

constexpr std::size_t kMaxFile = 512;
constexpr int kGuards = 2;
constexpr int kUntouched = -123456789;

// Runs `read` on an array of `capacity` elements (none when negative) with guards around it, and
// traps unless it ends in `expectedOutcome`, returning `expectedResult` if it returns, with the
// array's first elements holding `expected` and every other element untouched.
template <typename Read>
void check(int capacity, Read read, Outcome expectedOutcome, int expectedResult,
           const std::vector<int>& expected) {
  int slots = capacity > 0 ? capacity : 0;
  std::vector<int> array(static_cast<std::size_t>(slots + 2 * kGuards), kUntouched);
  int result = -2;
  const Outcome outcome = outcomeOf([&] { result = read(array.data() + kGuards); });
  FUZZ_CHECK(outcome == expectedOutcome);
  FUZZ_CHECK(outcome != Outcome::kDone || result == expectedResult);
  for (std::size_t i = 0; i < array.size(); ++i) {
    int element = static_cast<int>(i) - kGuards;
    int want = (element >= 0 && element < static_cast<int>(expected.size()))
                   ? expected[static_cast<std::size_t>(element)]
                   : kUntouched;
    FUZZ_CHECK(array[i] == want);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size - 1 > kMaxFile) {
    return 0;
  }
  const int capacity = data[0] % 12 - 3;
  std::string contents(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string path = writeFuzzFile(contents);
  const auto stoi = [](const std::string& line) { return std::stoi(line); };

  // The file: convert each non-empty line until the capacity is reached or one fails.
  std::vector<int> expected;
  Outcome expectedOutcome = readPlainly(contents, capacity, stoi, expected);
  check(
      capacity, [&](int* values) { return getLinesFromFile(path, values, capacity); },
      expectedOutcome, static_cast<int>(expected.size()), expected);

  // The same bytes from a stream whose read fails after `served` of them.
  for (std::size_t served = 0; served <= contents.size(); ++served) {
    const std::string prefix = contents.substr(0, served);
    expected.clear();
    expectedOutcome =
        served == 0 ? Outcome::kDone : readUntilFailure(prefix, capacity, stoi, expected);
    const int expectedResult = served == 0 ? -1 : static_cast<int>(expected.size());
    check(
        capacity,
        [&](int* values) {
          FailingStream in(prefix);
          return getLinesFromStream(in, path, values, capacity);
        },
        expectedOutcome, expectedResult, expected);
  }
  return 0;
}
