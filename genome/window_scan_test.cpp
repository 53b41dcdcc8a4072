#include "window_scan.hpp"

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bits_of.hpp"
#include "oracles.hpp"
#include "similarity.hpp"
#include "window_scan_paths.hpp"

namespace {

// Random texts over the first `alphabet` byte values of a fixed list that starts with the DNA
// letters and runs through all 256 bytes, NUL and 0xFF included.
class TextMaker {
 public:
  explicit TextMaker(unsigned seed) : random_(seed) {}

  std::string make(std::size_t length, int alphabet) {
    std::string text(length, '\0');
    for (char& byte : text) {
      byte = symbol(pick(0, alphabet - 1));
    }
    return text;
  }

  // A copy of `length` bytes of `genome` from a random position, every byte replaced with
  // probability `mutationRate` by a random symbol.
  std::string cut(const std::string& genome, std::size_t length, int alphabet,
                  double mutationRate) {
    const std::size_t start =
        static_cast<std::size_t>(pick(0, static_cast<int>(genome.size() - length)));
    std::string sequence = genome.substr(start, length);
    std::bernoulli_distribution mutate(mutationRate);
    for (char& byte : sequence) {
      if (mutate(random_)) {
        byte = symbol(pick(0, alphabet - 1));
      }
    }
    return sequence;
  }

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  static char symbol(int index) {
    static const std::string symbols = [] {
      const std::string dna = "ACGT";
      std::string all = dna;
      for (int byte = 0; byte < 256; ++byte) {
        const char symbol = static_cast<char>(byte);
        if (dna.find(symbol) == std::string::npos) {
          all += symbol;
        }
      }
      return all;
    }();
    return symbols[static_cast<std::size_t>(index)];
  }

  std::mt19937 random_;
};

// Runs each test on one scan path, and skips the paths this processor lacks.
class WindowScanTest : public testing::TestWithParam<ScanPath> {
 protected:
  void SetUp() override {
    if (!scanPathAvailable(GetParam())) {
      GTEST_SKIP() << "this processor lacks the " << scanPathName(GetParam()) << " path";
    }
  }

  // Checks the path's best count against the reference on one input: divided by the sequence
  // length it must be the reference's double, bit for bit. findBestSimScore, on the widest path,
  // must give the same.
  void expectAgreement(const std::string& genome, const std::string& sequence) const {
    const double expected = referenceFindBestSimScore(genome, sequence);
    const std::size_t count = maxWindowMatchesOn(GetParam(), genome, sequence);
    if (sequence.empty() || sequence.size() > genome.size()) {
      EXPECT_EQ(count, 0U);
    } else {
      EXPECT_EQ(bitsOf(static_cast<double>(count) / static_cast<double>(sequence.size())),
                bitsOf(expected));
    }
    EXPECT_EQ(bitsOf(findBestSimScore(genome, sequence)), bitsOf(expected));
  }

  // Checks the path's windowsWithin against the plain loop.
  void expectSameWindowsWithin(const std::string& genome, const std::string& sequence,
                               std::size_t maxMismatches) const {
    const std::vector<WindowHit> within =
        windowsWithinOn(GetParam(), genome, sequence, maxMismatches);
    const std::vector<WindowHit> expectedWithin =
        referenceWindowsWithin(genome, sequence, maxMismatches);
    ASSERT_EQ(within.size(), expectedWithin.size()) << "windows within " << maxMismatches;
    for (std::size_t i = 0; i < within.size(); ++i) {
      EXPECT_EQ(within[i].start, expectedWithin[i].start) << "hit " << i;
      EXPECT_EQ(within[i].mismatches, expectedWithin[i].mismatches) << "hit " << i;
    }
  }

  // Checks the path's bestWindows against the plain loop.
  void expectSameBestWindows(const std::string& genome, const std::string& sequence,
                             std::size_t maxStarts) const {
    const BestWindows best = bestWindowsOn(GetParam(), genome, sequence, maxStarts);
    const BestWindows expectedBest = referenceBestWindows(genome, sequence, maxStarts);
    EXPECT_EQ(best.count, expectedBest.count);
    if (expectedBest.count > 0) {
      EXPECT_EQ(best.mismatches, expectedBest.mismatches);
    }
    EXPECT_EQ(best.starts, expectedBest.starts) << "at most " << maxStarts << " starts";
  }
};

INSTANTIATE_TEST_SUITE_P(EveryPath, WindowScanTest, testing::ValuesIn(kScanPaths),
                         [](const testing::TestParamInfo<ScanPath>& path) {
                           return std::string(scanPathName(path.param));
                         });

// Lengths around the 64-bit words, and around the 192 to 255 positions scored in the first
// round; genomes long enough for the widest kernel's rounds of 32 windows at every offset.
const std::size_t kGenomeLengths[] = {1, 2, 63, 64, 65, 127, 128, 129, 200, 700, 2200, 4500};
const std::size_t kSequenceLengths[] = {1,   2,   5,   63,  64,  65,  127, 128,
                                        129, 191, 192, 193, 255, 256, 257, 300};

TEST_P(WindowScanTest, AgreesWithTheReferenceOnRandomInputs) {
  TextMaker maker(20261212);
  for (const int alphabet : {1, 2, 3, 4, 5, 256}) {
    for (const std::size_t genomeLength : kGenomeLengths) {
      const std::string genome = maker.make(genomeLength, alphabet);
      for (const std::size_t sequenceLength : kSequenceLengths) {
        if (sequenceLength > genomeLength) {
          continue;
        }
        SCOPED_TRACE("alphabet " + std::to_string(alphabet) + ", genome " +
                     std::to_string(genomeLength) + ", sequence " + std::to_string(sequenceLength));
        expectAgreement(genome, maker.make(sequenceLength, alphabet));
        expectAgreement(genome, maker.cut(genome, sequenceLength, alphabet, 0.1));
        expectAgreement(genome, maker.cut(genome, sequenceLength, alphabet, 0.0));
        // A sequence with bytes the genome lacks, and the other way round.
        expectAgreement(genome, maker.make(sequenceLength, alphabet == 256 ? 256 : alphabet + 1));
        if (alphabet > 1) {
          expectAgreement(genome, maker.make(sequenceLength, alphabet - 1));
        }
      }
    }
  }
}

// Every count of distinct bytes needs its own number of planes, 1 to 8, with or without a code
// for the bytes outside the sequence.
TEST_P(WindowScanTest, AgreesWithTheReferenceForEveryAlphabetSize) {
  TextMaker maker(31);
  for (int alphabet = 1; alphabet <= 256; ++alphabet) {
    SCOPED_TRACE("alphabet " + std::to_string(alphabet));
    const std::string genome = maker.make(2400 + static_cast<std::size_t>(alphabet), alphabet);
    const std::size_t length = kSequenceLengths[static_cast<std::size_t>(alphabet) % 16];
    expectAgreement(genome, maker.cut(genome, length, alphabet, 0.05));
    expectAgreement(genome, maker.make(length, alphabet));
  }
}

TEST_P(WindowScanTest, AgreesWithTheReferenceAtTheEdges) {
  TextMaker maker(7);
  const std::string genome = maker.make(300, 4);
  std::string allBytes;
  for (int byte = 0; byte < 256; ++byte) {
    allBytes += static_cast<char>(byte);
  }
  const struct {
    const char* name;
    std::string genome;
    std::string sequence;
  } cases[] = {
      {"empty sequence", genome, ""},
      {"empty genome and sequence", "", ""},
      {"empty genome", "", "AC"},
      {"sequence one longer", genome, genome + "A"},
      {"equal lengths, equal", genome, genome},
      {"equal lengths, different", genome, maker.make(300, 4)},
      {"one letter everywhere", std::string(5000, 'A'), std::string(70, 'A')},
      {"one letter against another", std::string(5000, 'A'), std::string(70, 'C')},
      {"every byte value once", maker.make(3000, 256) + allBytes + maker.make(100, 256), allBytes},
      {"every byte value, mutated", maker.make(3000, 256) + allBytes,
       maker.cut(allBytes, 256, 256, 0.2)},
      {"copy at the very start", genome + maker.make(4000, 4), genome},
      {"copy at the very end", maker.make(4000, 4) + genome, genome},
      {"case differs", "acgtACGT", "ACGT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectAgreement(c.genome, c.sequence);
  }
}

TEST_P(WindowScanTest, CountsAnExactCopyInALongGenome) {
  TextMaker maker(11);
  std::string genome = maker.make(200000, 4);
  const std::string sequence = maker.make(1000, 4);
  for (const std::size_t at : {std::size_t{0}, std::size_t{123457}, genome.size() - 1000}) {
    SCOPED_TRACE("copy at " + std::to_string(at));
    std::string withCopy = genome;
    withCopy.replace(at, sequence.size(), sequence);
    EXPECT_EQ(maxWindowMatchesOn(GetParam(), withCopy, sequence), sequence.size());
  }
}

TEST_P(WindowScanTest, ListsTheWindowsOfAShortExample) {
  const std::string genome = "ACGTACGAACGT";
  const std::vector<WindowHit> hits = windowsWithinOn(GetParam(), genome, "ACGT", 1);
  ASSERT_EQ(hits.size(), 3U);
  EXPECT_EQ(hits[0].start, 0U);
  EXPECT_EQ(hits[0].mismatches, 0U);
  EXPECT_EQ(hits[1].start, 4U);
  EXPECT_EQ(hits[1].mismatches, 1U);
  EXPECT_EQ(hits[2].start, 8U);

  const BestWindows best = bestWindowsOn(GetParam(), genome, "ACGT", 1);
  EXPECT_EQ(best.mismatches, 0U);
  EXPECT_EQ(best.count, 2U);
  EXPECT_EQ(best.starts, std::vector<std::size_t>{0});

  EXPECT_TRUE(windowsWithinOn(GetParam(), "AC", "ACGT", 4).empty());
  EXPECT_EQ(bestWindowsOn(GetParam(), "AC", "ACGT", 1).count, 0U);
  EXPECT_TRUE(windowsWithinOn(GetParam(), genome, "", 4).empty());
  EXPECT_EQ(bestWindowsOn(GetParam(), genome, "", 4).count, 0U);
}

// Bounds from none to every position, caps from none to all, on genomes with planted copies
// (ties and near ties) and on repetitive ones where every window ties.
TEST_P(WindowScanTest, FindsTheSameWindowsAsThePlainLoops) {
  TextMaker maker(5);
  for (const int alphabet : {1, 2, 4, 256}) {
    for (const std::size_t length : {std::size_t{1}, std::size_t{64}, std::size_t{65},
                                     std::size_t{200}, std::size_t{300}, std::size_t{1000}}) {
      std::string genome = maker.make(5000, alphabet);
      const std::string sequence = maker.cut(genome, length, alphabet, 0.0);
      std::string nearCopy = maker.cut(sequence, length, alphabet, 0.05);
      genome.replace(100, length, sequence);
      genome.replace(3000, length, nearCopy);
      genome.replace(4000 - length / 2, length, sequence);
      SCOPED_TRACE("alphabet " + std::to_string(alphabet) + ", sequence " + std::to_string(length));
      for (const std::size_t maxMismatches :
           {std::size_t{0}, std::size_t{1}, length / 10, length / 2, length, length + 5}) {
        expectSameWindowsWithin(genome, sequence, maxMismatches);
      }
      for (const std::size_t maxStarts :
           {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{1000000}}) {
        expectSameBestWindows(genome, sequence, maxStarts);
      }
      // No copy: the best windows are the random ones.
      const std::string random = maker.make(length, alphabet);
      expectSameWindowsWithin(genome, random, length / 3);
      expectSameBestWindows(genome, random, 2);
    }
  }
}

}  // namespace
