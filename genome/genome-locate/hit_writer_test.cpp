/*
 * Checks the row and header text for the plain, BED and extra-column formats, and the
 * shortest-text doubles. It also checks that HitWriter keeps ENOSPC from /dev/full and refuses
 * rows after that.
 */
#include "hit_writer.hpp"

#include <cerrno>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(AppendRowTest, WritesTheColumnsEachFormatAsks) {
  const std::string record = "TTACGGAT";
  const Pattern pattern{"p1 primer", "ACGG"};
  // The plus hit at 0-based start 2 covers ACGG exactly, so the table shows it as 3 to 6.
  const Hit plus{2, 0, '+'};
  const Hit minus{3, 1, '-'};  // window CGGA, read on the minus strand as TCCG
  OutputFormat tsv;
  OutputFormat bed;
  bed.bed = true;
  OutputFormat extra;
  extra.hideMatched = true;
  extra.showMismatches = true;
  extra.similarity = true;
  // In the extra-columns case, the similarity 0.75 is (4 - 1) / 4 for the minus hit's single
  // mismatch.
  const struct {
    const char* name;
    OutputFormat format;
    Hit hit;
    std::string row;
  } cases[] = {
      {"tsv plus", tsv, plus, "chr\tp1 primer\tACGG\t+\t3\t6\tACGG\n"},
      {"tsv minus", tsv, minus, "chr\tp1 primer\tACGG\t-\t4\t7\tTCCG\n"},
      {"bed minus", bed, minus, "chr\t3\t7\tp1 primer\t0\t-\n"},
      {"extra columns", extra, minus, "chr\tp1 primer\tACGG\t-\t4\t7\t1\t0.75\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string line;
    appendRow(line, c.format, "chr", record, pattern, c.hit);
    EXPECT_EQ(line, c.row);
  }
  EXPECT_EQ(headerLine(tsv), "seqID\tpatternName\tpattern\tstrand\tstart\tend\tmatched\n");
  EXPECT_EQ(headerLine(extra),
            "seqID\tpatternName\tpattern\tstrand\tstart\tend\tmismatches\tsimilarity\n");
  EXPECT_EQ(headerLine(bed), "");
}

TEST(FormatDoubleTest, WritesTheShortestTextThatReadsBackTheSameValue) {
  EXPECT_EQ(formatDouble(1.0), "1");
  EXPECT_EQ(formatDouble(0.95), "0.95");
  EXPECT_EQ(formatDouble(2.0 / 3.0), "0.6666666666666666");
  EXPECT_EQ(formatDouble(0.0), "0");
}

TEST(HitWriterTest, KeepsTheErrorOfAFullDevice) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) {
    GTEST_SKIP() << "no /dev/full";
  }
  HitWriter writer(full, OutputFormat{});
  // header only fills the buffer; the failure shows up in flush, through fwrite or fflush on the
  // full device.
  writer.header();
  EXPECT_FALSE(writer.flush());
  EXPECT_EQ(writer.error(), ENOSPC);
  // Once an error is stored, row returns false before formatting anything.
  EXPECT_FALSE(writer.row("chr", "ACGT", {"p", "AC"}, Hit{}));
  std::fclose(full);
}

}  // namespace
