// Times findBestSimScore against its plain reference form on the same inputs: random genomes of 1
// and 4.6 million bytes and sequences of 20, 1,000 and 10,000 bytes (random, or cut from the
// genome with 10% of the bytes changed, or cut unchanged); the window scan also on each of its
// paths the processor has, and windowsWithin as genome-locate calls it (a 1 kbp pattern and its
// reverse complement, up to 100 mismatches). After the usual table it prints how many times faster
// than the reference each form ran.

#include "similarity.hpp"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

#include "oracles.hpp"
#include "window_scan.hpp"
#include "window_scan_paths.hpp"

namespace {

const std::string& dnaLetters() {
  static const std::string letters = "ACGT";
  return letters;
}

const std::string& allBytes() {
  static const std::string bytes = [] {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
      all += static_cast<char>(byte);
    }
    return all;
  }();
  return bytes;
}

std::mt19937_64& randomEngine() {
  static std::mt19937_64 engine(20261212);
  return engine;
}

std::size_t randomBelow(std::size_t bound) {
  return std::uniform_int_distribution<std::size_t>(0, bound - 1)(randomEngine());
}

std::string randomText(std::size_t length, const std::string& letters) {
  std::string text(length, '\0');
  for (char& byte : text) {
    byte = letters[randomBelow(letters.size())];
  }
  return text;
}

// A copy of `length` bytes of `text` from a random position, with each byte replaced, with
// probability `mutationRate`, by a different letter.
std::string cutFrom(const std::string& text, std::size_t length, const std::string& letters,
                    double mutationRate) {
  std::string piece = text.substr(randomBelow(text.size() - length + 1), length);
  std::bernoulli_distribution mutate(mutationRate);
  for (char& byte : piece) {
    if (!mutate(randomEngine())) {
      continue;
    }
    char other = byte;
    while (other == byte) {
      other = letters[randomBelow(letters.size())];
    }
    byte = other;
  }
  return piece;
}

// Inputs are made once, when a benchmark first needs them, and kept for the others.
const std::string& cachedText(const std::string& name, const std::function<std::string()>& make) {
  static std::map<std::string, std::string> texts;
  auto found = texts.find(name);
  if (found == texts.end()) {
    found = texts.emplace(name, make()).first;
  }
  return found->second;
}

// One benchmark per form of one case, named "<case>/<form>"; the reporter pairs them by case.
// `inputs` returns the case's inputs as a tuple of references to cached texts; it runs before the
// timed loop, which times `function` applied to them.
template <typename Inputs, typename Function>
void addBenchmark(const std::string& caseName, const std::string& form, bool onceOnly,
                  Inputs inputs, Function function) {
  // The library's registry takes ownership of the benchmark that RegisterBenchmark allocates;
  // the analyzer, not seeing the registry, reports it as leaked.
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
  auto* added = benchmark::RegisterBenchmark(
      (caseName + "/" + form).c_str(), [inputs, function](benchmark::State& state) {
        const auto arguments = inputs();
        for (auto _ : state) {
          benchmark::DoNotOptimize(std::apply(function, arguments));
        }
      });
  added->Unit(benchmark::kMillisecond)->UseRealTime();
  // The reference form takes seconds to minutes at genome scale: one iteration says enough.
  if (onceOnly) {
    added->Iterations(1);
  }
}

void addSimilarityCases() {
  struct GenomeCase {
    const char* name;
    std::size_t length;
    const std::string* letters;
  };
  const GenomeCase genomes[] = {
      {"1M-acgt", 1000000, &dnaLetters()},
      {"4.6M-acgt", 4600000, &dnaLetters()},
      {"1M-bytes", 1000000, &allBytes()},
  };
  struct SequenceCase {
    const char* name;
    std::size_t length;
  };
  const SequenceCase lengths[] = {{"20", 20}, {"1k", 1000}, {"10k", 10000}};
  for (const GenomeCase& genome : genomes) {
    const std::string genomeName = genome.name;
    const std::size_t genomeLength = genome.length;
    const std::string* letters = genome.letters;
    const auto makeGenome = [=] { return randomText(genomeLength, *letters); };
    for (const SequenceCase& sequence : lengths) {
      // The byte alphabet is measured at 1,000 bytes only.
      if (letters == &allBytes() && sequence.length != 1000) {
        continue;
      }
      for (const char* kind : {"random", "mutated", "exact"}) {
        const std::string kindName = kind;
        std::string caseName = "findBestSimScore/" + genomeName;
        caseName.append("/").append(sequence.name).append("-").append(kindName);
        const std::size_t length = sequence.length;
        const auto makeSequence = [=] {
          const std::string& text = cachedText(genomeName, makeGenome);
          if (kindName == "random") {
            return randomText(length, *letters);
          }
          return cutFrom(text, length, *letters, kindName == "mutated" ? 0.1 : 0.0);
        };
        const auto inputs = [=] {
          return std::forward_as_tuple(cachedText(genomeName, makeGenome),
                                       cachedText(caseName, makeSequence));
        };
        // An exact hit costs the reference as much as any other sequence.
        if (kindName != "exact") {
          addBenchmark(caseName, "specified", true, inputs, referenceFindBestSimScore);
        }
        addBenchmark(caseName, "fast", false, inputs, findBestSimScore);
        for (const ScanPath path : kScanPaths) {
          if (!scanPathAvailable(path)) {
            continue;
          }
          addBenchmark(caseName, scanPathName(path), false, inputs,
                       [path](const std::string& text, const std::string& sequenceText) {
                         return static_cast<double>(maxWindowMatchesOn(path, text, sequenceText)) /
                                static_cast<double>(sequenceText.size());
                       });
        }
      }
    }
  }
}

std::string reverseComplement(const std::string& sequence) {
  std::string complement(sequence.rbegin(), sequence.rend());
  for (char& byte : complement) {
    byte = byte == 'A' ? 'T' : byte == 'T' ? 'A' : byte == 'C' ? 'G' : 'C';
  }
  return complement;
}

// windowsWithin on both strands of a 1 kbp pattern cut from a 4.6 Mbp genome, 10% mutated; the
// reverse complement is made before the timed loop.
void addWindowsWithinCase() {
  const std::string caseName = "windowsWithin/4.6M-acgt/1k-mutated-both-strands/K100";
  constexpr std::size_t kMaxMismatches = 100;
  const auto inputs = [] {
    const std::string& genome =
        cachedText("4.6M-acgt", [] { return randomText(4600000, dnaLetters()); });
    const std::string& pattern = cachedText(
        "4.6M-acgt/1k-mutated", [&] { return cutFrom(genome, 1000, dnaLetters(), 0.1); });
    const std::string& reverse =
        cachedText("4.6M-acgt/1k-mutated/reverse", [&] { return reverseComplement(pattern); });
    return std::forward_as_tuple(genome, pattern, reverse);
  };
  addBenchmark(
      caseName, "specified", true, inputs,
      [](const std::string& genome, const std::string& pattern, const std::string& reverse) {
        return referenceWindowsWithin(genome, pattern, kMaxMismatches).size() +
               referenceWindowsWithin(genome, reverse, kMaxMismatches).size();
      });
  addBenchmark(
      caseName, "fast", false, inputs,
      [](const std::string& genome, const std::string& pattern, const std::string& reverse) {
        return windowsWithin(genome, pattern, kMaxMismatches).size() +
               windowsWithin(genome, reverse, kMaxMismatches).size();
      });
  for (const ScanPath path : kScanPaths) {
    if (!scanPathAvailable(path)) {
      continue;
    }
    addBenchmark(
        caseName, scanPathName(path), false, inputs,
        [path](const std::string& genome, const std::string& pattern, const std::string& reverse) {
          return windowsWithinOn(path, genome, pattern, kMaxMismatches).size() +
                 windowsWithinOn(path, genome, reverse, kMaxMismatches).size();
        });
  }
}

// Google Benchmark's console table, then one line per case: the reference's time over each other
// form's time (the fastest repetition of each).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) {
        continue;
      }
      const std::string name = run.run_name.function_name;
      const std::size_t slash = name.rfind('/');
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      double& best = times_[name.substr(0, slash)][name.substr(slash + 1)];
      if (best == 0.0 || seconds < best) {
        best = seconds;
      }
    }
  }

  void Finalize() override {
    std::ostream& out = GetOutputStream();
    out << "\nTimes faster than the specified version (fastest run of each):\n";
    for (const auto& [caseName, forms] : times_) {
      const auto specified = forms.find("specified");
      if (specified == forms.end()) {
        continue;
      }
      out << std::left << std::setw(48) << caseName;
      for (const auto& [form, seconds] : forms) {
        if (form == "specified") {
          continue;
        }
        out << "  " << form << " " << std::fixed << std::setprecision(0)
            << specified->second / seconds << "x";
      }
      out << '\n';
    }
    ConsoleReporter::Finalize();
  }

 private:
  std::map<std::string, std::map<std::string, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
  addSimilarityCases();
  addWindowsWithinCase();
  for (const ScanPath path : kScanPaths) {
    if (!scanPathAvailable(path)) {
      std::cerr << "note: this processor lacks the " << scanPathName(path) << " scan path\n";
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
