// Fuzzes split against the plain cut of its text at the delimiter and at NUL: the same non-empty
// pieces in order up to the capacity, -1 exactly when there are more, and no element written
// past the count or outside the caller's array.

#include "split.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.hpp"

namespace {

constexpr std::size_t kMaxText = 256;
constexpr int kGuards = 2;
const char kUntouched[] = "\x7f untouched";

std::vector<std::string> nonEmptyPieces(const std::string& text, char delimiter) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    if (c == delimiter || c == '\0') {
      if (!piece.empty()) {
        pieces.push_back(piece);
      }
      piece.clear();
    } else {
      piece += c;
    }
  }
  if (!piece.empty()) {
    pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 || size - 2 > kMaxText) {
    return 0;
  }
  // Capacity from -4 to 11, so the full and the overfull cases are both common.
  int capacity = data[0] % 16 - 4;
  char delimiter = static_cast<char>(data[1]);
  std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

  int slots = capacity > 0 ? capacity : 0;
  std::vector<std::string> array(static_cast<std::size_t>(slots + 2 * kGuards), kUntouched);
  int result = split(text, delimiter, array.data() + kGuards, capacity);

  std::vector<std::string> pieces = nonEmptyPieces(text, delimiter);
  bool overfull = pieces.size() > static_cast<std::size_t>(slots);
  int stored = overfull ? slots : static_cast<int>(pieces.size());
  FUZZ_CHECK(result == (overfull ? -1 : stored));
  for (std::size_t i = 0; i < array.size(); ++i) {
    int field = static_cast<int>(i) - kGuards;
    const std::string& expected =
        (field >= 0 && field < stored) ? pieces[static_cast<std::size_t>(field)] : kUntouched;
    FUZZ_CHECK(array[i] == expected);
  }
  return 0;
}
