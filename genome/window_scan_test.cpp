#include "window_scan.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "similarity.hpp"
#include "similarity_reference.hpp"

namespace {

std::uint64_t bitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Random texts over the first `alphabet` byte values of a fixed list that starts with the DNA
// letters and runs through all 256 bytes, NUL and 0xFF included.
class TextMaker {
 public:
  explicit TextMaker(unsigned seed) : random_(seed) {}

  std::string make(std::size_t length, int alphabet) {
    std::string text(length, '\0');
    for (char& byte : text) byte = symbol(pick(0, alphabet - 1));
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
      if (mutate(random_)) byte = symbol(pick(0, alphabet - 1));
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
        if (dna.find(symbol) == std::string::npos) all += symbol;
      }
      return all;
    }();
    return symbols[static_cast<std::size_t>(index)];
  }

  std::mt19937 random_;
};

// Checks the fast scan and findBestSimScore against the reference on one input: the best count
// divided by the sequence length must be the reference's double, bit for bit.
void expectAgreement(const std::string& genome, const std::string& sequence) {
  const double expected = referenceFindBestSimScore(genome, sequence);
  const std::size_t count = maxWindowMatches(genome, sequence);
  EXPECT_EQ(maxWindowMatchesPortable(genome, sequence), count);
  if (sequence.empty() || sequence.size() > genome.size()) {
    EXPECT_EQ(count, 0U);
  } else {
    EXPECT_EQ(bitsOf(static_cast<double>(count) / static_cast<double>(sequence.size())),
              bitsOf(expected));
  }
  EXPECT_EQ(bitsOf(findBestSimScore(genome, sequence)), bitsOf(expected));
}

TEST(WindowScanTest, AgreesWithTheReferenceOnRandomInputs) {
  TextMaker maker(20261212);
  // Lengths around the 64-bit word boundaries, and genomes long enough for the wide kernel, which
  // scores 32 windows of each of the 64 offsets per round (over 2,048 windows).
  const std::size_t genomeLengths[] = {1, 2, 63, 64, 65, 127, 128, 129, 200, 700, 2200, 4500};
  const std::size_t sequenceLengths[] = {1, 2, 5, 63, 64, 65, 100, 128, 129, 300};
  for (const int alphabet : {1, 2, 3, 4, 5, 256}) {
    for (const std::size_t genomeLength : genomeLengths) {
      const std::string genome = maker.make(genomeLength, alphabet);
      for (const std::size_t sequenceLength : sequenceLengths) {
        if (sequenceLength > genomeLength) continue;
        SCOPED_TRACE("alphabet " + std::to_string(alphabet) + ", genome " +
                     std::to_string(genomeLength) + ", sequence " + std::to_string(sequenceLength));
        expectAgreement(genome, maker.make(sequenceLength, alphabet));
        expectAgreement(genome, maker.cut(genome, sequenceLength, alphabet, 0.1));
        expectAgreement(genome, maker.cut(genome, sequenceLength, alphabet, 0.0));
        // A sequence with bytes the genome lacks, and the other way round.
        expectAgreement(genome, maker.make(sequenceLength, alphabet == 256 ? 256 : alphabet + 1));
        if (alphabet > 1) expectAgreement(genome, maker.make(sequenceLength, alphabet - 1));
      }
    }
  }
}

TEST(WindowScanTest, AgreesWithTheReferenceAtTheEdges) {
  TextMaker maker(7);
  const std::string genome = maker.make(300, 4);
  std::string allBytes;
  for (int byte = 0; byte < 256; ++byte) allBytes += static_cast<char>(byte);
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

TEST(WindowScanTest, CountsAnExactCopyInALongGenome) {
  TextMaker maker(11);
  std::string genome = maker.make(200000, 4);
  const std::string sequence = maker.make(1000, 4);
  for (const std::size_t at : {std::size_t{0}, std::size_t{123457}, genome.size() - 1000}) {
    SCOPED_TRACE("copy at " + std::to_string(at));
    std::string withCopy = genome;
    withCopy.replace(at, sequence.size(), sequence);
    EXPECT_EQ(maxWindowMatches(withCopy, sequence), sequence.size());
    EXPECT_EQ(maxWindowMatchesPortable(withCopy, sequence), sequence.size());
  }
}

}  // namespace

namespace {

TEST(WindowPositionsTest, ListsTheWindowsWithinTheBoundAndTheBestOnes) {
  const std::string genome = "ACGTACGAACGT";
  const std::string sequence = "ACGT";
  const std::vector<WindowHit> hits = windowsWithin(genome, sequence, 1);
  ASSERT_EQ(hits.size(), 3U);
  EXPECT_EQ(hits[0].start, 0U);
  EXPECT_EQ(hits[0].mismatches, 0U);
  EXPECT_EQ(hits[1].start, 4U);
  EXPECT_EQ(hits[1].mismatches, 1U);
  EXPECT_EQ(hits[2].start, 8U);

  const BestWindows best = bestWindows(genome, sequence, 1);
  EXPECT_EQ(best.mismatches, 0U);
  EXPECT_EQ(best.count, 2U);
  EXPECT_EQ(best.starts, std::vector<std::size_t>{0});

  EXPECT_TRUE(windowsWithin("AC", sequence, 4).empty());
  EXPECT_EQ(bestWindows("AC", sequence, 1).count, 0U);
  EXPECT_TRUE(windowsWithin(genome, "", 4).empty());
}

}  // namespace
