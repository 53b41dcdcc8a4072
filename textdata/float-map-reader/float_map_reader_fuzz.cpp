// Fuzzes readFloatMap on arbitrary file contents: it throws nothing but the two conversion
// errors, stores std::stod of each non-empty line in cell [k][k] up to its row limit, and never
// writes any other cell or a row outside the caller's map.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "float_map_reader.hpp"
#include "fuzz_check.hpp"
#include "fuzz_file.hpp"

namespace {

constexpr std::size_t kMaxFile = 512;
constexpr int kGuards = 2;
constexpr double kUntouched = -123456.75;

// NaN lines are stored as NaN, which equals nothing, itself included.
bool sameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size - 1 > kMaxFile) {
    return 0;
  }
  // From -2 to 7: below, at and above both the two fields of split and the four rows.
  int capacity = data[0] % 10 - 2;
  std::string contents(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string path = writeFuzzFile(contents);

  // The plain reading: line k's stod goes to [k][k], for at most min(capacity, 4) lines.
  int rowLimit = std::min(capacity, 4);
  std::vector<double> expected;
  const Outcome expectedOutcome = readPlainly(
      contents, rowLimit, [](const std::string& line) { return std::stod(line); }, expected);

  int rows = rowLimit > 0 ? rowLimit : 0;
  const int rowsWithGuards = rows + 2 * kGuards;
  const auto allRows = static_cast<std::size_t>(rowsWithGuards);
  std::unique_ptr<double[][4]> map(new double[allRows][4]);
  std::fill(&map[0][0], &map[0][0] + allRows * 4, kUntouched);
  int result = -2;
  const Outcome outcome =
      outcomeOf([&] { result = readFloatMap(path, map.get() + kGuards, capacity); });

  FUZZ_CHECK(outcome == expectedOutcome);
  FUZZ_CHECK(outcome != Outcome::kDone || result == static_cast<int>(expected.size()));
  for (std::size_t r = 0; r < allRows; r++) {
    for (std::size_t c = 0; c < 4; c++) {
      int row = static_cast<int>(r) - kGuards;
      bool filled =
          row >= 0 && row == static_cast<int>(c) && row < static_cast<int>(expected.size());
      double want = filled ? expected[static_cast<std::size_t>(row)] : kUntouched;
      FUZZ_CHECK(sameValue(map[r][c], want));
    }
  }
  return 0;
}
