// Holds calcSimScore, findBestSimScore and the window scan against their plain reference forms on
// small genomes and sequences: the doubles must agree bit for bit, and every scan path the
// processor has must give the reference's count, windows within a bound and best windows. Input: a
// mode byte, a split byte, then the bytes of genome and sequence.

#include "similarity.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bits_of.hpp"
#include "fuzz_check.hpp"
#include "oracles.hpp"
#include "window_scan.hpp"
#include "window_scan_paths.hpp"

namespace {

// Small alphabets make near matches and exact hits common; 256 keeps every byte value possible.
const std::size_t kAlphabets[] = {1, 2, 3, 4, 5, 16, 256, 256};

// The paths this processor has; the others are named once on stderr.
const std::vector<ScanPath>& availablePaths() {
  static const std::vector<ScanPath> paths = [] {
    std::vector<ScanPath> available;
    for (const ScanPath path : kScanPaths) {
      if (scanPathAvailable(path)) {
        available.push_back(path);
      } else {
        std::fprintf(stderr, "note: skipping the %s scan path, which this processor lacks\n",
                     scanPathName(path));
      }
    }
    return available;
  }();
  return paths;
}

bool sameHits(const std::vector<WindowHit>& a, const std::vector<WindowHit>& b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].start != b[i].start || a[i].mismatches != b[i].mismatches) {
      return false;
    }
  }
  return true;
}

bool sameBest(const BestWindows& a, const BestWindows& b) {
  return a.count == b.count && (a.count == 0 || a.mismatches == b.mismatches) &&
         a.starts == b.starts;
}

char symbol(std::uint8_t byte, std::size_t alphabet) {
  static const char dna[] = "ACGT";
  const std::size_t index = byte % alphabet;
  return index < 4 && alphabet <= 4 ? dna[index] : static_cast<char>(index);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 || size > 2 + 256) {
    return 0;
  }
  const std::uint8_t mode = data[0];
  const std::size_t alphabet = kAlphabets[mode & 7];
  std::string bytes;
  for (std::size_t i = 2; i < size; ++i) {
    bytes += symbol(data[i], alphabet);
  }

  const std::size_t split = bytes.empty() ? 0 : data[1] % (bytes.size() + 1);
  std::string genome = bytes.substr(0, split);
  const std::string sequence = bytes.substr(split);

  const std::string prefix = genome.substr(0, sequence.size());
  FUZZ_CHECK(bitsOf(calcSimScore(prefix, sequence)) ==
             bitsOf(referenceCalcSimScore(prefix, sequence)));
  FUZZ_CHECK(bitsOf(calcSimScore(genome, sequence)) ==
             bitsOf(referenceCalcSimScore(genome, sequence)));

  const double expected = referenceFindBestSimScore(genome, sequence);
  FUZZ_CHECK(bitsOf(findBestSimScore(genome, sequence)) == bitsOf(expected));
  const std::size_t count = maxWindowMatches(genome, sequence);
  if (!sequence.empty() && sequence.size() <= genome.size()) {
    FUZZ_CHECK(bitsOf(static_cast<double>(count) / static_cast<double>(sequence.size())) ==
               bitsOf(expected));
  } else {
    FUZZ_CHECK(count == 0);
  }
  // The bound and the cap come from the split byte, so that 0, ties and the whole length occur.
  const std::size_t maxMismatches = data[1] % (sequence.size() + 2);
  const std::size_t maxStarts = data[1] % 5;
  const std::vector<WindowHit> within = referenceWindowsWithin(genome, sequence, maxMismatches);
  const BestWindows best = referenceBestWindows(genome, sequence, maxStarts);
  for (const ScanPath path : availablePaths()) {
    FUZZ_CHECK(maxWindowMatchesOn(path, genome, sequence) == count);
    FUZZ_CHECK(sameHits(windowsWithinOn(path, genome, sequence, maxMismatches), within));
    FUZZ_CHECK(sameBest(bestWindowsOn(path, genome, sequence, maxStarts), best));
  }

  // The genome repeated past 2,048 windows reaches the full rounds of the vector kernels; there
  // the reference would be slow, so the paths are held against the plain one, and a copy of the
  // sequence laid into the genome must match at every position.
  if ((mode & 8) != 0 && !genome.empty() && !sequence.empty()) {
    while (genome.size() < 2048 + sequence.size()) {
      genome += genome;
    }
    if ((mode & 16) != 0) {
      genome.replace(genome.size() / 3, sequence.size(), sequence);
    }
    const std::size_t longCount = maxWindowMatchesOn(ScanPath::kPlain, genome, sequence);
    FUZZ_CHECK((mode & 16) == 0 || longCount == sequence.size());
    const std::vector<WindowHit> longWithin =
        windowsWithinOn(ScanPath::kPlain, genome, sequence, maxMismatches);
    const BestWindows longBest = bestWindowsOn(ScanPath::kPlain, genome, sequence, maxStarts);
    for (const ScanPath path : availablePaths()) {
      FUZZ_CHECK(maxWindowMatchesOn(path, genome, sequence) == longCount);
      FUZZ_CHECK(sameHits(windowsWithinOn(path, genome, sequence, maxMismatches), longWithin));
      FUZZ_CHECK(sameBest(bestWindowsOn(path, genome, sequence, maxStarts), longBest));
    }
  }
  return 0;
}
