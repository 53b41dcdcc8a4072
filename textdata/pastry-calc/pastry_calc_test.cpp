/*
 * Tests calcPastries on files: a missing path and a directory return -1, while an empty file,
 * several fields and a blank first line return 0. On a FailingStream, a failure before any byte
 * returns -1. A failure after a whole first line is never reached, and a failure partway through
 * that line must throw an error that names the file.
 */
#include "pastry_calc.hpp"

#include <filesystem>
#include <ios>
#include <string>

#include <gtest/gtest.h>

#include "failing_stream.hpp"
#include "temp_dir.hpp"

namespace {

TEST(CalcPastriesTest, ReturnsMinusOneOnlyWhenTheFileCannotBeOpenedOrRead) {
  TempDir dir;
  std::filesystem::create_directory(dir.path("folder.txt"));
  EXPECT_EQ(calcPastries(dir.path("missing.txt")), -1);
  EXPECT_EQ(calcPastries(dir.path("folder.txt")), -1);
  EXPECT_EQ(calcPastries(dir.write("empty.txt", "")), 0);
  EXPECT_EQ(calcPastries(dir.write("fields.txt", "a,b,c,d\n1,2\n")), 0);
  EXPECT_EQ(calcPastries(dir.write("blank-first.txt", "\nx,y\n")), 0);
}

TEST(CalcPastriesTest, ReadErrorBeforeTheFirstLineEndsPassesOutNamingTheFile) {
  FailingStream nothing("");
  EXPECT_EQ(calcPastries(nothing, "pastries.txt"), -1);
  FailingStream wholeLine("a,b\n");
  // getline stops at the '\n', so the failing read after it never happens and the call returns 0.
  EXPECT_EQ(calcPastries(wholeLine, "pastries.txt"), 0);
  FailingStream partLine("a,b");
  try {
    calcPastries(partLine, "pastries.txt");
    // Reached only when the partial line produced no read error.
    ADD_FAILURE() << "no read error";
  } catch (const std::ios_base::failure& e) {
    EXPECT_NE(std::string(e.what()).find("pastries.txt"), std::string::npos) << e.what();
  }
}

}  // namespace
