/*
 * Checks calcSimScore, findBestSimScore and findMatchedGenome on tables of cases, each named by
 * SCOPED_TRACE: doubles are compared exactly, unusable input must score 0, and the verdict text
 * written to standard output is compared in full.
 */
#include "similarity.hpp"

#include <string>

#include <gtest/gtest.h>

#include "stream_redirect.hpp"

namespace {

struct ScoreCase {
  std::string first;
  std::string second;
  double expected;
};

TEST(CalcSimScoreTest, ScoresTheShareOfEqualPositions) {
  // Bytes are compared exactly, so case counts ("a" against "A" scores 0) and so do NUL bytes; the
  // last case uses the length-taking constructor, since a plain literal would stop at the first
  // \0.
  const ScoreCase cases[] = {
      {"AT", "AT", 1.0},
      {"ATTTTGADAG", "ATATTTADAA", 0.7},
      {"ABC", "XYZ", 0.0},
      {"ABC", "ABX", 2.0 / 3.0},
      {"a", "A", 0.0},
      {"aBc", "abc", 2.0 / 3.0},
      {std::string("\0\xff", 2), std::string("\0\xfe", 2), 0.5},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.first + " / " + c.second);
    // EXPECT_EQ on doubles needs the exact value: "ABC"/"ABX" gives (3 - 1) / 3, which equals 2.0
    // / 3.0.
    EXPECT_EQ(calcSimScore(c.first, c.second), c.expected);
    // The reversed order must give the same score.
    EXPECT_EQ(calcSimScore(c.second, c.first), c.expected);
  }
}

TEST(CalcSimScoreTest, UnusableSequencesScoreZero) {
  // An empty side or unequal lengths score 0, two empty strings included.
  const ScoreCase cases[] = {
      {"", "jake", 0.0},       {"jake", "", 0.0}, {"jakers", "jake", 0.0},
      {"jake", "jakers", 0.0}, {"", "", 0.0},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.first + " / " + c.second);
    EXPECT_EQ(calcSimScore(c.first, c.second), c.expected);
  }
}

TEST(FindBestSimScoreTest, KeepsTheBestFullLengthWindow) {
  // Only full-length windows are compared: in "ATACCC" the window "ATA" agrees with "AGG" at one
  // of three positions, 1/3; the 16-byte pair agrees only at its first position, 1/16 = 0.0625.
  const ScoreCase cases[] = {
      {"ATACCC", "AGG", 1.0 / 3.0}, {"ATACCCAHSHYTEGSG", "AGGDHDHSGGGATRTT", 0.0625},
      {"BOBO", "BO", 1.0},          {"YOYO", "BO", 0.5},
      {"XXXXAB", "AB", 1.0},  // the last full window wins
      {"ABXXXX", "AB", 1.0},  // the first full window wins
      {"XXXXXA", "AB", 0.0},  // a cut-short window at the end is never compared
      {"XYZ", "ABC", 0.0},          {"bobo", "BO", 0.0},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.first + " / " + c.second);
    EXPECT_EQ(findBestSimScore(c.first, c.second), c.expected);
  }
}

TEST(FindBestSimScoreTest, EqualLengthsGiveThePlainScore) {
  EXPECT_EQ(findBestSimScore("ATTTTGADAG", "ATATTTADAA"), calcSimScore("ATTTTGADAG", "ATATTTADAA"));
}

TEST(FindBestSimScoreTest, UnusableInputScoresZero) {
  const ScoreCase cases[] = {
      {"ATA", "ATAT", 0.0},  // sequence longer than genome
      {"", "AT", 0.0},
      {"", "", 0.0},
      {"ATA", "", 0.0},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.first + " / " + c.second);
    EXPECT_EQ(findBestSimScore(c.first, c.second), c.expected);
  }
}

TEST(FindBestSimScoreTest, GenomeComesFirst) {
  // The genome is the first argument; a sequence longer than the genome scores 0.
  EXPECT_EQ(findBestSimScore("ABAB", "AB"), 1.0);
  EXPECT_EQ(findBestSimScore("AB", "ABAB"), 0.0);
}

struct MatchCase {
  const char* name;
  std::string genome1;
  std::string genome2;
  std::string genome3;
  std::string sequence;
  std::string expected;
};

TEST(FindMatchedGenomeTest, PrintsTheVerdict) {
  const std::string g1 = "Genome 1 is the best match.\n";
  const std::string g2 = "Genome 2 is the best match.\n";
  const std::string g3 = "Genome 3 is the best match.\n";
  const std::string empty = "Genomes or sequence is empty.\n";
  const std::string lengths = "Lengths of genomes are different.\n";
  // The empty check comes before the length check ("empty before lengths" fails both). Every
  // genome tied at the best score is printed, in order, even when all three score 0, as with a
  // sequence longer than the genomes.
  const MatchCase cases[] = {
      {"genome 1 empty", "", "AB", "AB", "AB", empty},
      {"genome 2 empty", "TC", "", "CT", "TA", empty},
      {"genome 3 empty", "AB", "AB", "", "AB", empty},
      {"sequence empty", "YOYO", "BOBO", "COCO", "", empty},
      {"empty before lengths", "ABC", "AB", "AB", "", empty},
      {"genome 2 length", "AB", "ABC", "AB", "AB", lengths},
      {"genome 3 length", "AB", "BA", "BABA", "AB", lengths},
      {"genome 1 alone", "TCTCTCTC", "LMLMLMLM", "POPOPOPO", "TC", g1},
      {"genome 2 alone", "YOYO", "BOBO", "COCO", "BO", g2},
      {"genome 3 alone", "YOYO", "BOBO", "COCO", "CO", g3},
      {"genomes 1 and 2 tied", "AB", "AB", "CD", "AB", g1 + g2},
      {"genomes 2 and 3 tied", "XY", "AB", "AB", "AB", g2 + g3},
      {"genomes 1 and 3 tied", "AB", "XY", "AB", "AB", g1 + g3},
      {"all tied at 1", "BABA", "BABA", "BABA", "BA", g1 + g2 + g3},
      {"sequence longer than genomes", "AB", "AB", "CD", "ABC", g1 + g2 + g3},
      {"no position agrees", "XX", "YY", "ZZ", "AB", g1 + g2 + g3},
      {"whole genome compared", "ABCD", "ABCX", "AXXX", "ABCD", g1},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture per case; its whole text, newlines included, must equal the expected
    // verdict.
    CoutCapture capture;
    findMatchedGenome(c.genome1, c.genome2, c.genome3, c.sequence);
    EXPECT_EQ(capture.str(), c.expected);
  }
}

}  // namespace
