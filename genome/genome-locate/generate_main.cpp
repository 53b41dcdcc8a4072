// Writes random test data for genome-locate as FASTA on standard output:
//
//   genome-locate-generate patterns SEED COUNT LENGTH [FROM RATE]
//     COUNT random ACGT patterns of LENGTH bases; with FROM (a FASTA/FASTQ file) each is cut
//     from a random place of FROM's first record instead, with a share RATE of its bases
//     changed.
//   genome-locate-generate genome SEED RECORDS LENGTH [PLANT COPIES RATE [MASKED]]
//     RECORDS random ACGT records of LENGTH bases, 60 a line; with PLANT (a pattern file) COPIES
//     copies of each pattern, with a share RATE of their bases changed, are laid at random places,
//     every other one reverse-complemented; MASKED (1) also writes runs of N and lowercase.
//
// The same arguments give the same bytes.

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "locate_search.hpp"
#include "sequence_reader.hpp"

namespace {

using Random = std::mt19937_64;

std::size_t below(Random& random, std::size_t bound) {
  return static_cast<std::size_t>(random() % bound);
}

std::string randomBases(Random& random, std::size_t length) {
  static const char kBases[] = "ACGT";
  std::string bases(length, 'A');
  for (char& base : bases) {
    base = kBases[below(random, 4)];
  }
  return bases;
}

// Changes a share `rate` of the bases of `sequence`, each to another of ACGT.
void mutate(Random& random, std::string& sequence, double rate) {
  static const char kBases[] = "ACGT";
  const auto changes = static_cast<std::size_t>(rate * static_cast<double>(sequence.size()));
  for (std::size_t i = 0; i < changes; ++i) {
    char& base = sequence[below(random, sequence.size())];
    char other = base;
    while (other == base) {
      other = kBases[below(random, 4)];
    }
    base = other;
  }
}

std::vector<std::string> readAll(const std::string& path) {
  std::vector<std::string> sequences;
  SequenceReader reader(path);
  while (reader.next()) {
    sequences.emplace_back(reader.sequence());
  }
  return sequences;
}

void writeRecord(const std::string& name, const std::string& sequence) {
  std::printf(">%s\n", name.c_str());
  for (std::size_t i = 0; i < sequence.size(); i += 60) {
    std::fwrite(sequence.data() + i, 1, std::min<std::size_t>(60, sequence.size() - i), stdout);
    std::fputc('\n', stdout);
  }
}

int usage() {
  std::fputs(
      "usage: genome-locate-generate patterns SEED COUNT LENGTH [FROM RATE]\n"
      "       genome-locate-generate genome SEED RECORDS LENGTH [PLANT COPIES RATE [MASKED]]\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 4) {
    return usage();
  }
  Random random(std::strtoull(args[1].c_str(), nullptr, 10));
  const std::size_t count = std::strtoull(args[2].c_str(), nullptr, 10);
  const std::size_t length = std::strtoull(args[3].c_str(), nullptr, 10);
  try {
    if (args[0] == "patterns") {
      std::vector<std::string> from;
      if (args.size() >= 6) {
        from = readAll(args[4]);
      }
      const double rate = args.size() >= 6 ? std::strtod(args[5].c_str(), nullptr) : 0.0;
      for (std::size_t i = 0; i < count; ++i) {
        std::string pattern;
        if (!from.empty() && from[0].size() >= length) {
          pattern = from[0].substr(below(random, from[0].size() - length + 1), length);
          mutate(random, pattern, rate);
        } else {
          pattern = randomBases(random, length);
        }
        writeRecord("p" + std::to_string(i + 1) + " pattern " + std::to_string(i + 1), pattern);
      }
    } else if (args[0] == "genome") {
      std::vector<std::string> records;
      for (std::size_t i = 0; i < count; ++i) {
        records.push_back(randomBases(random, length));
      }
      if (args.size() >= 7) {
        const std::size_t copies = std::strtoull(args[5].c_str(), nullptr, 10);
        const double rate = std::strtod(args[6].c_str(), nullptr);
        std::size_t planted = 0;
        for (const std::string& pattern : readAll(args[4])) {
          for (std::size_t c = 0; c < copies && pattern.size() <= length; ++c, ++planted) {
            std::string copy = planted % 2 == 0 ? pattern : reverseComplement(pattern);
            mutate(random, copy, rate);
            std::string& record = records[below(random, records.size())];
            record.replace(below(random, length - pattern.size() + 1), copy.size(), copy);
          }
        }
      }
      if (args.size() >= 8 && args[7] == "1") {
        for (std::string& record : records) {
          for (std::size_t at = below(random, 500); at < record.size();
               at += 200 + below(random, 800)) {
            const std::size_t run = std::min(1 + below(random, 40), record.size() - at);
            const bool masked = below(random, 2) == 0;
            for (std::size_t i = at; i < at + run; ++i) {
              record[i] = masked ? static_cast<char>(record[i] - 'A' + 'a') : 'N';
            }
          }
        }
      }
      for (std::size_t i = 0; i < records.size(); ++i) {
        writeRecord("r" + std::to_string(i + 1) + " generated", records[i]);
      }
    } else {
      return usage();
    }
  } catch (const InputError& error) {
    std::fprintf(stderr, "genome-locate-generate: %s\n", error.what());
    return 1;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
