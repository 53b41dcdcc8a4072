// Fuzzes readFloatMap on arbitrary file contents, in the three-argument form (four rows) and in
// the form that states the map's rows: it throws nothing but the two conversion errors, stores
// std::stod of each non-empty line in cell [k][k] up to its row limit, and never writes any other
// cell or a row outside the caller's map. The same contents, served by a stream that fails after
// each of their prefixes in turn, must end in -1 (nothing served), a read error or a conversion
// error exactly where the plain reading does, and keep the rows stored before.

#include "float_map_reader.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "failing_stream.hpp"
#include "fuzz_check.hpp"
#include "fuzz_file.hpp"

namespace {

constexpr std::size_t kMaxFile = 512;
constexpr int kGuards = 2;
constexpr double kUntouched = -123456.75;
constexpr int kThreeArguments = -100;

// NaN lines are stored as NaN, which equals nothing, itself included.
bool sameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Runs `read` on a map of `rows` rows (none when negative) with guard rows around it, and traps
// unless it ends in `expectedOutcome`, returning `expectedResult` if it returns, with row k's
// diagonal cell holding expected[k] and every other cell untouched.
template <typename Read>
void check(int rows, Read read, Outcome expectedOutcome, int expectedResult,
           const std::vector<double>& expected) {
  const auto allRows = static_cast<std::size_t>(std::max(rows, 0) + 2 * kGuards);
  std::unique_ptr<double[][4]> map(new double[allRows][4]);
  std::fill(&map[0][0], &map[0][0] + allRows * 4, kUntouched);
  int result = -2;
  const Outcome outcome = outcomeOf([&] { result = read(map.get() + kGuards); });
  FUZZ_CHECK(outcome == expectedOutcome);
  FUZZ_CHECK(outcome != Outcome::kDone || result == expectedResult);
  for (std::size_t r = 0; r < allRows; ++r) {
    for (std::size_t c = 0; c < 4; ++c) {
      int row = static_cast<int>(r) - kGuards;
      bool filled =
          row >= 0 && row == static_cast<int>(c) && row < static_cast<int>(expected.size());
      double want = filled ? expected[static_cast<std::size_t>(row)] : kUntouched;
      FUZZ_CHECK(sameValue(map[r][c], want));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size - 1 > kMaxFile) {
    return 0;
  }
  // Capacity from -2 to 7: below, at and above both the two fields of split and the four rows.
  // Rows from -1 to 5 for the form that states them, or the three-argument form's four rows.
  const int capacity = data[0] % 10 - 2;
  const int form = data[0] / 10 % 8;
  const int rows = form == 0 ? kThreeArguments : form - 2;
  const int mapRows = rows == kThreeArguments ? 4 : rows;
  const int rowLimit = std::min(mapRows, 4);
  std::string contents(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string path = writeFuzzFile(contents);
  const auto stod = [](const std::string& line) { return std::stod(line); };

  // The file: line k's stod goes to [k][k], for at most rowLimit lines.
  std::vector<double> expected;
  Outcome expectedOutcome = readPlainly(contents, rowLimit, stod, expected);
  check(
      mapRows,
      [&](double map[][4]) {
        return rows == kThreeArguments ? readFloatMap(path, map, capacity)
                                       : readFloatMap(path, map, capacity, rows);
      },
      expectedOutcome, static_cast<int>(expected.size()), expected);

  // The same bytes from a stream whose read fails after `served` of them.
  for (std::size_t served = 0; served <= contents.size(); ++served) {
    const std::string prefix = contents.substr(0, served);
    expected.clear();
    expectedOutcome =
        served == 0 ? Outcome::kDone : readUntilFailure(prefix, rowLimit, stod, expected);
    const int expectedResult = served == 0 ? -1 : static_cast<int>(expected.size());
    check(
        mapRows,
        [&](double map[][4]) {
          FailingStream in(prefix);
          return readFloatMap(in, path, map, capacity, mapRows);
        },
        expectedOutcome, expectedResult, expected);
  }
  return 0;
}
