#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What one run of genome-locate searches and how it writes what it finds.
struct LocateOptions {
  std::vector<std::string> patterns;  // -p, in the order given
  std::string patternFile;            // -f: a FASTA or FASTQ file of patterns ("" for none)
  std::vector<std::string> genomes;   // the files to search; "-" is standard input
  std::size_t maxMismatches = 0;      // -m
  bool onlyPositiveStrand = false;    // -P
  bool ignoreCase = false;            // -i
  bool bed = false;                   // --bed
  bool hideMatched = false;           // -M
  bool showMismatches = false;        // --show-mismatches
  bool best = false;                  // --best
  std::size_t maxBest = 10;           // --max-best: rows --best writes per record and pattern
  std::size_t threads = 1;            // -j
  std::size_t chunkSize = 1000000;    // --chunk-size: window starts one task scans
  bool quiet = false;                 // --quiet
};

// The outcome of reading a command line: options to run with, or an answer to give at once.
struct CommandLine {
  bool run = false;       // true: `options` holds the run to make
  LocateOptions options;  // filled in when `run` is true
  int status = 0;         // the exit status when `run` is false
  std::string out;        // what to write on standard output when `run` is false (help, version)
  std::string err;        // one line for standard error when `run` is false (a usage error)
};

// The most threads -j accepts.
constexpr std::size_t kMaxThreads = 256;

// The version --version prints: the project's, which the build passes in.
extern const char kLocateVersion[];

// Reads the arguments that follow the program's name. A usage error (an unknown option, a
// missing value, no pattern, no genome, an empty pattern, a count that is not a whole number
// of the allowed range) gives status 2 and one line naming the option; --help and --version give
// status 0 and their text. `defaultThreads` is the value of -j when it is not given.
CommandLine parseCommandLine(const std::vector<std::string>& args, std::size_t defaultThreads);

// Reads `text` as a whole decimal number of at least `minimum`: digits only, no sign, no
// spaces, within std::size_t. Returns false, leaving `value` unchanged, for anything else.
bool parseCount(const std::string& text, std::size_t minimum, std::size_t& value);
