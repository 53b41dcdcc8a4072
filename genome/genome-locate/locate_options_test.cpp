/*
 * Checks the two parsing entry points against the rules in locate_options.hpp. The checks cover
 * every option reaching its LocateOptions field, the defaults, usage errors answered with status 2
 * and exactly one newline-ended line naming the option, --help and --version answered on standard
 * output with status 0, and parseCount taking plain digits only.
 */
#include "locate_options.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(ParseCommandLineTest, ReadsEveryOption) {
  // The genome list mixes a path with "-", so this also checks that a lone "-" is kept as a genome
  // name and not read as an option.
  const CommandLine command = parseCommandLine(
      {"-p", "ACGT", "--pattern", "GG", "-m", "3", "-P", "-i", "-M", "--show-mismatches", "-j", "5",
       "--chunk-size", "100", "--quiet", "a.fa", "-"},
      2);
  ASSERT_TRUE(command.run) << command.err;
  const LocateOptions& options = command.options;
  EXPECT_EQ(options.patterns, (std::vector<std::string>{"ACGT", "GG"}));
  EXPECT_EQ(options.genomes, (std::vector<std::string>{"a.fa", "-"}));
  EXPECT_EQ(options.maxMismatches, 3U);
  EXPECT_TRUE(options.onlyPositiveStrand && options.ignoreCase && options.hideMatched &&
              options.showMismatches && options.quiet);
  EXPECT_FALSE(options.bed || options.best);
  EXPECT_EQ(options.threads, 5U);
  EXPECT_EQ(options.chunkSize, 100U);
}

TEST(ParseCommandLineTest, DefaultsToNoMismatchAndTheGivenThreads) {
  const CommandLine command = parseCommandLine({"-f", "p.fa", "g.fa"}, 8);
  ASSERT_TRUE(command.run);
  EXPECT_EQ(command.options.patternFile, "p.fa");
  EXPECT_EQ(command.options.maxMismatches, 0U);
  EXPECT_EQ(command.options.threads, 8U);
  // A default of 0 threads is raised to 1, so a run never starts with zero threads, as the fuzz
  // check also requires.
  EXPECT_EQ(parseCommandLine({"-p", "A", "g.fa"}, 0).options.threads, 1U);
}

TEST(ParseCommandLineTest, RejectsUsageErrorsWithStatusTwoAndOneLineNamingTheOption) {
  const struct {
    std::vector<std::string> args;
    std::string named;
  } cases[] = {
      {{"-p", "A"}, "GENOME"},
      {{"g.fa"}, "-p/--pattern or -f/--pattern-file"},
      {{"-p", "", "g.fa"}, "-p/--pattern: a pattern is empty"},
      {{"-p", "A", "-f", "p.fa", "g.fa"}, "--pattern"},
      {{"-p", "A", "-m", "-1", "g.fa"}, "-m/--max-mismatch: '-1'"},
      {{"-p", "A", "-m", "two", "g.fa"}, "-m/--max-mismatch: 'two'"},
      {{"-p", "A", "-m", "0x10", "g.fa"}, "-m/--max-mismatch"},
      {{"-p", "A", "-m", "99999999999999999999999", "g.fa"}, "-m/--max-mismatch"},
      {{"-p", "A", "-j", "0", "g.fa"}, "-j/--threads: '0'"},
      {{"-p", "A", "-j", "1.5", "g.fa"}, "-j/--threads"},
      {{"-p", "A", "-j", "257", "g.fa"}, "-j/--threads: '257' is not a whole number from 1 to 256"},
      {{"-p", "A", "--max-best", "0", "g.fa"}, "--max-best"},
      {{"-p", "A", "--frobnicate", "g.fa"}, "--frobnicate"},
      {{"-p", "A", "--best", "--bed", "g.fa"}, "--bed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    const CommandLine command = parseCommandLine(c.args, 1);
    EXPECT_FALSE(command.run);
    EXPECT_EQ(command.status, 2);
    EXPECT_NE(command.err.find(c.named), std::string::npos) << command.err;
    // This proves the message holds one newline and that it ends it. An empty message would pass
    // here, since find gives npos and size() - 1 wraps to the same value, so the check above is
    // what catches it.
    EXPECT_EQ(command.err.find('\n'), command.err.size() - 1) << command.err;
    EXPECT_EQ(command.out, "");
  }
}

TEST(ParseCommandLineTest, AnswersHelpAndVersionOnStandardOutput) {
  const CommandLine help = parseCommandLine({"--help"}, 1);
  EXPECT_FALSE(help.run);
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Examples:"), std::string::npos);
  EXPECT_NE(help.out.find("--max-mismatch"), std::string::npos);
  const CommandLine version = parseCommandLine({"--version"}, 1);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("genome-locate ") + kLocateVersion + "\n");
}

TEST(ParseCountTest, TakesOnlyPlainDecimalDigitsWithinRange) {
  std::size_t value = 7;
  // The largest 64-bit size_t is accepted with a minimum of 0. One more, 18446744073709551616,
  // overflows and is refused in the loop below.
  EXPECT_TRUE(parseCount("18446744073709551615", 0, value));
  EXPECT_EQ(value, 18446744073709551615ULL);
  // Each text fails for one reason: empty, a sign, a space on either side, overflow by one, an
  // exponent, and "0" only because it is below the minimum of 1.
  for (const char* text : {"", "+1", " 1", "1 ", "18446744073709551616", "1e3", "0"}) {
    SCOPED_TRACE(text);
    // Reset before each call, so a failed parse that wrote anything to `value` would show.
    value = 7;
    EXPECT_FALSE(parseCount(text, 1, value));
    EXPECT_EQ(value, 7U);
  }
}

}  // namespace
