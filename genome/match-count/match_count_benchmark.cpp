// Times countMatches on a 100 MB random ACGT text and patterns of 1, 8, 20 and 200 bytes cut from
// it, beside its plain reference form and, where the build found it, Hyperscan counting the same
// literal in block mode. Forms of each case:
//
//   plain       referenceCountMatches, with its argument copies (one run: it takes seconds)
//   call        countMatches(text, pattern): the whole call, the copy of the text included
//   moved-in    countMatches(std::move(copy), pattern), the copy made outside the timed region;
//               releasing the moved-in text at the end of the call is still timed
//   <path>      countOccurrences on each path the processor has, on the text in place
//   hyperscan   hs_scan over the text in place, a callback counting every match
//
// Every form, the plain one and Hyperscan included, must count what the portable path counts; a
// form that does not is reported as an error. The repetitions of all forms run in random order.
// After the usual table it prints each case's forms side by side (the fastest repetition of
// each): time, GB/s, and how many times faster than Hyperscan and than the plain form.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#ifdef MATCH_COUNT_BENCHMARK_HYPERSCAN
#include <hs.h>
#endif

#include "match_count.hpp"
#include "match_count_paths.hpp"
#include "oracles.hpp"

namespace {

constexpr std::size_t kTextBytes = 100000000;

const std::string& acgtText() {
  static const std::string text = [] {
    std::mt19937_64 random(20261212);
    std::string letters(kTextBytes, 'A');
    for (std::size_t i = 0; i < letters.size(); i += 32) {
      // Two random bits a letter, 32 letters from one 64-bit draw.
      std::uint64_t bits = random();
      for (std::size_t j = i; j < i + 32 && j < letters.size(); ++j, bits >>= 2) {
        letters[j] = "ACGT"[bits & 3];
      }
    }
    return letters;
  }();
  return text;
}

// A copy of `length` bytes of the text from a position fixed by the length, so that the pattern
// occurs at least once.
std::string patternOf(std::size_t length) {
  std::mt19937_64 random(length);
  const std::string& text = acgtText();
  return text.substr(random() % (text.size() - length + 1), length);
}

// The count every form must reach, per pattern length: the portable path's.
std::uint64_t expectedCount(std::size_t length) {
  static std::map<std::size_t, std::uint64_t> counts;
  auto found = counts.find(length);
  if (found == counts.end()) {
    const std::uint64_t count =
        countOccurrences(CountPath::kPortable, acgtText(), patternOf(length));
    found = counts.emplace(length, count).first;
  }
  return found->second;
}

void checkCount(benchmark::State& state, std::size_t length, std::uint64_t count) {
  const std::uint64_t expected = expectedCount(length);
  if (count == expected) {
    return;
  }
  state.SkipWithError(
      ("counted " + std::to_string(count) + ", expected " + std::to_string(expected)).c_str());
}

using Body = std::function<void(benchmark::State&)>;

// Every case with its forms, in the order they were added.
std::vector<std::pair<std::string, std::vector<std::string>>>& addedForms() {
  static std::vector<std::pair<std::string, std::vector<std::string>>> added;
  return added;
}

void addForm(const std::string& caseName, const std::string& form, const Body& body,
             bool onceOnly) {
  if (addedForms().empty() || addedForms().back().first != caseName) {
    addedForms().emplace_back(caseName, std::vector<std::string>());
  }
  addedForms().back().second.push_back(form);
  auto* added = benchmark::RegisterBenchmark((caseName + "/" + form).c_str(), body);
  added->Unit(benchmark::kMillisecond)->UseRealTime();
  if (onceOnly) {
    added->Iterations(1);
  } else {
    added->Repetitions(5)->ReportAggregatesOnly(false);
  }
}

#ifdef MATCH_COUNT_BENCHMARK_HYPERSCAN
// A Hyperscan block-mode database for one literal, with its scratch space.
class HyperscanLiteral {
 public:
  explicit HyperscanLiteral(const std::string& pattern) {
    hs_compile_error_t* error = nullptr;
    if (hs_compile_lit(pattern.data(), 0, pattern.size(), HS_MODE_BLOCK, nullptr, &database_,
                       &error) != HS_SUCCESS) {
      message_ = error != nullptr ? error->message : "hs_compile_lit failed";
      hs_free_compile_error(error);
      return;
    }
    if (hs_alloc_scratch(database_, &scratch_) != HS_SUCCESS) {
      message_ = "hs_alloc_scratch failed";
    }
  }
  HyperscanLiteral(const HyperscanLiteral&) = delete;
  HyperscanLiteral& operator=(const HyperscanLiteral&) = delete;
  ~HyperscanLiteral() {
    hs_free_scratch(scratch_);
    hs_free_database(database_);
  }

  // Empty when the database and scratch space are ready.
  const std::string& message() const { return message_; }

  // Returns how many times the literal occurs in `text`, overlaps included: Hyperscan reports
  // every end offset of a match.
  std::uint64_t count(const std::string& text) const {
    std::uint64_t matches = 0;
    const auto onMatch = [](unsigned int, unsigned long long, unsigned long long, unsigned int,
                            void* context) -> int {
      ++*static_cast<std::uint64_t*>(context);
      return 0;
    };
    hs_scan(database_, text.data(), static_cast<unsigned int>(text.size()), 0, scratch_, onMatch,
            &matches);
    return matches;
  }

 private:
  hs_database_t* database_ = nullptr;
  hs_scratch_t* scratch_ = nullptr;
  std::string message_;
};
#endif

void addCountCases() {
  for (const std::size_t length :
       {std::size_t{1}, std::size_t{8}, std::size_t{20}, std::size_t{200}}) {
    const std::string caseName = "countMatches/100M-acgt/" + std::to_string(length);
    addForm(
        caseName, "plain",
        [length](benchmark::State& state) {
          const std::string& text = acgtText();
          const std::string pattern = patternOf(length);
          int count = 0;
          for (auto _ : state) {
            benchmark::DoNotOptimize(count = referenceCountMatches(text, pattern));
          }
          checkCount(state, length, static_cast<std::uint64_t>(count));
        },
        true);
    addForm(
        caseName, "call",
        [length](benchmark::State& state) {
          const std::string& text = acgtText();
          const std::string pattern = patternOf(length);
          int count = 0;
          for (auto _ : state) {
            benchmark::DoNotOptimize(count = countMatches(text, pattern));
          }
          checkCount(state, length, static_cast<std::uint64_t>(count));
        },
        false);
    addForm(
        caseName, "moved-in",
        [length](benchmark::State& state) {
          const std::string& text = acgtText();
          const std::string pattern = patternOf(length);
          int count = 0;
          for (auto _ : state) {
            state.PauseTiming();
            std::string copy = text;
            state.ResumeTiming();
            benchmark::DoNotOptimize(count = countMatches(std::move(copy), pattern));
          }
          checkCount(state, length, static_cast<std::uint64_t>(count));
        },
        false);
    for (const CountPath path : kCountPaths) {
      if (!countPathAvailable(path)) {
        std::cout << caseName << ": this processor cannot run the " << countPathName(path)
                  << " path; skipped\n";
        continue;
      }
      addForm(
          caseName, countPathName(path),
          [length, path](benchmark::State& state) {
            const std::string& text = acgtText();
            const std::string pattern = patternOf(length);
            std::uint64_t count = 0;
            for (auto _ : state) {
              benchmark::DoNotOptimize(count = countOccurrences(path, text, pattern));
            }
            checkCount(state, length, count);
          },
          false);
    }
#ifdef MATCH_COUNT_BENCHMARK_HYPERSCAN
    addForm(
        caseName, "hyperscan",
        [length](benchmark::State& state) {
          const std::string& text = acgtText();
          const HyperscanLiteral literal(patternOf(length));
          if (!literal.message().empty()) {
            state.SkipWithError(literal.message().c_str());
            return;
          }
          std::uint64_t count = 0;
          for (auto _ : state) {
            benchmark::DoNotOptimize(count = literal.count(text));
          }
          checkCount(state, length, count);
        },
        false);
#endif
  }
#ifndef MATCH_COUNT_BENCHMARK_HYPERSCAN
  std::cout << "Hyperscan (pkg-config libhs) was not found at build time: its comparison is "
               "skipped\n";
#endif
}

// Google Benchmark's console table, then each case's forms side by side (the fastest repetition
// of each): time, GB/s of text, and times faster than Hyperscan and than the plain form.
class SideBySideReporter : public benchmark::ConsoleReporter {
 public:
  SideBySideReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) {
        continue;
      }
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      double& best = times_[run.run_name.function_name];
      if (best == 0.0 || seconds < best) {
        best = seconds;
      }
    }
  }

  void Finalize() override {
    std::ostream& out = GetOutputStream();
    out << "\nFastest run of each form; GB/s of text; times faster than Hyperscan and than the "
           "plain form:\n";
    for (const auto& [caseName, forms] : addedForms()) {
      const bool ran = std::any_of(
          forms.begin(), forms.end(),
          [&, &name = caseName](const std::string& form) { return timeOf(name, form) > 0.0; });
      if (!ran) {
        continue;
      }
      out << caseName << '\n';
      const double hyperscan = timeOf(caseName, "hyperscan");
      const double plain = timeOf(caseName, "plain");
      for (const std::string& form : forms) {
        const double seconds = timeOf(caseName, form);
        if (seconds == 0.0) {
          continue;
        }
        out << "  " << std::left << std::setw(10) << form << std::right << std::fixed
            << std::setprecision(2) << std::setw(10) << seconds * 1e3 << " ms" << std::setw(8)
            << static_cast<double>(kTextBytes) / seconds / 1e9 << " GB/s";
        if (hyperscan > 0.0) {
          out << std::setw(8) << hyperscan / seconds << "x hyperscan";
        }
        if (plain > 0.0) {
          out << std::setw(9) << std::setprecision(1) << plain / seconds << "x plain";
        }
        out << '\n';
      }
    }
    ConsoleReporter::Finalize();
  }

 private:
  // The fastest time of one form of a case, 0 when it did not run.
  double timeOf(const std::string& caseName, const std::string& form) const {
    const auto found = times_.find(caseName + "/" + form);
    return found == times_.end() ? 0.0 : found->second;
  }

  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  addCountCases();
  // The repetitions of all forms run in random order, so that a noisy spell of the machine does
  // not fall on one form only; a flag given on the command line comes later and wins.
  std::vector<char*> arguments(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleave.data());
  arguments.push_back(nullptr);
  argc = static_cast<int>(arguments.size()) - 1;
  argv = arguments.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  SideBySideReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
