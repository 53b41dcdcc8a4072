#include "swap_first_last.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kGuard = -999;

TEST(SwapFirstLastTest, SwapsEndsAndTouchesNothingElse) {
  const struct {
    std::vector<int> before;
    int size;
    std::vector<int> after;
  } cases[] = {
      {{100, 500, 300}, 3, {300, 500, 100}},
      {{12, 5000, 32, 55}, 4, {55, 5000, 32, 12}},
      {{1, 2}, 2, {2, 1}},
      {{7}, 1, {7}},
      // A count below the real length swaps within that count only.
      {{1, 2, 3, 4}, 2, {2, 1, 3, 4}},
      // A count below 1 leaves the array, and the memory before it, alone.
      {{1, 2, 3}, 0, {1, 2, 3}},
      {{1, 2, 3}, -4, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "size " << c.size << ", first " << c.before[0]);
    std::vector<int> storage{kGuard};
    storage.insert(storage.end(), c.before.begin(), c.before.end());
    storage.push_back(kGuard);

    swapFirstLast(storage.data() + 1, c.size);

    std::vector<int> expected{kGuard};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    expected.push_back(kGuard);
    EXPECT_EQ(storage, expected);
  }
}

}  // namespace
