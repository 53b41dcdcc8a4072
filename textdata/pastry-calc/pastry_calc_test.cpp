#include "pastry_calc.hpp"

#include <gtest/gtest.h>

#include <string>

#include "temp_dir.hpp"

namespace {

TEST(CalcPastriesTest, ReturnsMinusOneOnlyWhenTheFileCannotBeOpened) {
  TempDir dir;
  EXPECT_EQ(calcPastries(dir.path("missing.txt")), -1);
  EXPECT_EQ(calcPastries(dir.write("empty.txt", "")), 0);
  EXPECT_EQ(calcPastries(dir.write("fields.txt", "a,b,c,d\n1,2\n")), 0);
  EXPECT_EQ(calcPastries(dir.write("blank-first.txt", "\nx,y\n")), 0);
}

}  // namespace
