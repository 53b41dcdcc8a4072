// The options of stdin-stress and the reading of its command line.

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What one stdin-stress session feeds and how it judges each run.
struct StressOptions {
  std::uint64_t count = 100;            // --count: inputs 0 to count - 1 are fed
  std::uint64_t seed = 1;               // --seed
  std::uint64_t timeoutMs = 1000;       // --timeout-ms: the longest a run may take
  std::uint64_t maxOutput = 1U << 20U;  // --max-output: most bytes of stdout and stderr together
  int status = 0;                       // --status: the exit status every run must end with
  bool onlyOne = false;                 // true when --only is given
  std::uint64_t only = 0;               // --only: the one input fed when `onlyOne`
  std::string saveDir;                  // --save: where failing inputs go ("" for nowhere)
  std::string program;                  // the program after --, run without arguments
};

// The outcome of reading a command line: options to run with, or an answer to give at once.
struct StressCommandLine {
  bool run = false;       // true: `options` holds the session to run
  StressOptions options;  // filled in when `run` is true
  int status = 0;         // the exit status when `run` is false
  std::string out;        // what to write on standard output when `run` is false (--help)
  std::string err;        // one line for standard error when `run` is false (a usage error)
};

// Reads the arguments that follow the runner's name. A usage error (an unknown option, a missing
// value, a value that is not a whole number of the option's range, no program after --, more
// than one word after it) gives status 2 and one line naming the option; --help gives status 0
// and the usage.
StressCommandLine parseStressCommandLine(const std::vector<std::string>& args);
