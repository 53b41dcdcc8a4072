// Holds calcSimScore, findBestSimScore and the window scan against their plain reference forms on
// small genomes and sequences: the doubles must agree bit for bit and both scan paths must give the
// same count. Input: a mode byte, a split byte, then the bytes of genome and sequence.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "similarity.hpp"
#include "similarity_reference.hpp"
#include "window_scan.hpp"

namespace {

std::uint64_t bitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

void require(bool holds) {
  if (!holds) __builtin_trap();
}

// Small alphabets make near matches and exact hits common; 256 keeps every byte value possible.
const std::size_t kAlphabets[] = {1, 2, 3, 4, 5, 16, 256, 256};

char symbol(std::uint8_t byte, std::size_t alphabet) {
  static const char dna[] = "ACGT";
  const std::size_t index = byte % alphabet;
  return index < 4 && alphabet <= 4 ? dna[index] : static_cast<char>(index);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 || size > 2 + 256) return 0;
  const std::uint8_t mode = data[0];
  const std::size_t alphabet = kAlphabets[mode & 7];
  std::string bytes;
  for (std::size_t i = 2; i < size; ++i) bytes += symbol(data[i], alphabet);

  const std::size_t split = bytes.empty() ? 0 : data[1] % (bytes.size() + 1);
  std::string genome = bytes.substr(0, split);
  const std::string sequence = bytes.substr(split);

  const std::string prefix = genome.substr(0, sequence.size());
  require(bitsOf(calcSimScore(prefix, sequence)) ==
          bitsOf(referenceCalcSimScore(prefix, sequence)));
  require(bitsOf(calcSimScore(genome, sequence)) ==
          bitsOf(referenceCalcSimScore(genome, sequence)));

  const double expected = referenceFindBestSimScore(genome, sequence);
  require(bitsOf(findBestSimScore(genome, sequence)) == bitsOf(expected));
  const std::size_t count = maxWindowMatches(genome, sequence);
  require(maxWindowMatchesPortable(genome, sequence) == count);
  if (!sequence.empty() && sequence.size() <= genome.size()) {
    require(bitsOf(static_cast<double>(count) / static_cast<double>(sequence.size())) ==
            bitsOf(expected));
  } else {
    require(count == 0);
  }

  // The genome repeated past 2,048 windows reaches the full rounds of the wide kernel; there the
  // reference would be slow, so the wide and the plain paths are held against each other, and a
  // copy of the sequence laid into the genome must match at every position.
  if ((mode & 8) != 0 && !genome.empty() && !sequence.empty()) {
    while (genome.size() < 2048 + sequence.size()) genome += genome;
    if ((mode & 16) != 0) genome.replace(genome.size() / 3, sequence.size(), sequence);
    const std::size_t longCount = maxWindowMatches(genome, sequence);
    require(maxWindowMatchesPortable(genome, sequence) == longCount);
    require((mode & 16) == 0 || longCount == sequence.size());
  }
  return 0;
}
