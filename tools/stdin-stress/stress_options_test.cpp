/*
 * Tests parseStressCommandLine: every option read at the edges of its range, defaults kept when an
 * option is absent, each kind of usage error answered with status 2 and a single prefixed line
 * naming the option, and --help written to out.
 */
#include "stress_options.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(ParseStressCommandLineTest, ReadsEveryOption) {
  // The values sit on range edges: seed at the std::uint64_t maximum, max-output at 0, and status
  // at 255, the largest allowed.
  const StressCommandLine command = parseStressCommandLine(
      {"--count", "7", "--seed", "18446744073709551615", "--timeout-ms", "200", "--max-output", "0",
       "--status", "255", "--save", "a/b", "--only", "4", "--", "./prog"});
  ASSERT_TRUE(command.run) << command.err;
  const StressOptions& options = command.options;
  EXPECT_EQ(options.count, 7U);
  EXPECT_EQ(options.seed, 18446744073709551615U);
  EXPECT_EQ(options.timeoutMs, 200U);
  EXPECT_EQ(options.maxOutput, 0U);
  EXPECT_EQ(options.status, 255);
  EXPECT_EQ(options.saveDir, "a/b");
  EXPECT_TRUE(options.onlyOne);
  EXPECT_EQ(options.only, 4U);
  EXPECT_EQ(options.program, "./prog");
}

TEST(ParseStressCommandLineTest, KeepsTheDefaultsOfOptionsNotGiven) {
  const StressCommandLine command = parseStressCommandLine({"--", "prog"});
  // Only -- and a program are given, so each field keeps its StressOptions initializer.
  ASSERT_TRUE(command.run) << command.err;
  EXPECT_EQ(command.options.count, 100U);
  EXPECT_EQ(command.options.timeoutMs, 1000U);
  EXPECT_EQ(command.options.status, 0);
  EXPECT_FALSE(command.options.onlyOne);
  EXPECT_EQ(command.options.saveDir, "");
}

TEST(ParseStressCommandLineTest, RejectsUsageErrorsWithStatusTwoAndOneLineNamingTheOption) {
  // Each case pairs bad arguments with a fragment the error line must contain. Most cases end in a
  // valid -- p, so the named fault is the only one that can be reported.
  const struct {
    std::vector<std::string> args;
    std::string named;
  } cases[] = {
      {{"--count", "abc", "--", "p"}, "--count: 'abc' is not a whole number from 0"},
      {{"--count", "12x", "--", "p"}, "--count: '12x'"},
      {{"--count", "-1", "--", "p"}, "--count: '-1'"},
      {{"--count", "", "--", "p"}, "--count: ''"},
      {{"--count", " 5", "--", "p"}, "--count: ' 5'"},
      {{"--seed", "18446744073709551616", "--", "p"}, "--seed"},
      {{"--timeout-ms", "0", "--", "p"}, "--timeout-ms: '0' is not a whole number from 1 to"},
      {{"--timeout-ms", "0.2", "--", "p"}, "--timeout-ms: '0.2'"},
      {{"--max-output", "1e6", "--", "p"}, "--max-output: '1e6'"},
      {{"--status", "256", "--", "p"}, "--status: '256' is not a whole number from 0 to 255"},
      {{"--only", "+3", "--", "p"}, "--only: '+3'"},
      {{"--count", "--", "p"}, "--count: '--'"},
      {{"--count"}, "--count needs a value"},
      {{"--save"}, "--save needs a value"},
      {{"--save", "", "--", "p"}, "--save: the folder is empty"},
      {{"--frobnicate", "1", "--", "p"}, "unknown option '--frobnicate'"},
      {{"p"}, "'p' is not an option; give the program after --"},
      {{"--count", "5"}, "give the program to test after --"},
      {{"--"}, "give the program to test after --"},
      {{"--", "p", "arg"}, "give one program after --"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    const StressCommandLine command = parseStressCommandLine(c.args);
    EXPECT_FALSE(command.run);
    EXPECT_EQ(command.status, 2);
    // rfind from position 0 returns 0 only when err starts with the prefix.
    EXPECT_EQ(command.err.rfind("stdin-stress: ", 0), 0U) << command.err;
    EXPECT_NE(command.err.find(c.named), std::string::npos) << command.err;
    // The first newline is the last character, so the message is one line ending in a newline.
    EXPECT_EQ(command.err.find('\n'), command.err.size() - 1) << command.err;
    EXPECT_EQ(command.out, "");
  }
}

TEST(ParseStressCommandLineTest, AnswersHelpOnStandardOutput) {
  // --help after a valid option still gives status 0, the usage on out and nothing on err.
  const StressCommandLine command = parseStressCommandLine({"--count", "3", "--help"});
  EXPECT_FALSE(command.run);
  EXPECT_EQ(command.status, 0);
  EXPECT_EQ(command.out.rfind("usage: stdin-stress", 0), 0U);
  EXPECT_EQ(command.err, "");
}

}  // namespace
