// One run of a program on a prepared standard input, cut off at a time limit and an output cap,
// and the judgement of how it ended.

#pragma once

#include <cstdint>
#include <string>

// The bounds a run must keep.
struct RunLimits {
  std::uint64_t timeoutMs = 1000;  // the run is killed when it has not ended by then
  std::uint64_t maxOutput = 0;     // ... or when stdout and stderr together exceed these bytes
};

// How one run ended.
struct RunOutcome {
  std::string error;           // why the run could not be made ("" when it was)
  bool timedOut = false;       // killed at the time limit
  bool tooMuchOutput = false;  // killed at the output cap
  int waitStatus = 0;          // as waitpid() gives it
  std::uint64_t outputBytes = 0;
  std::uint64_t millis = 0;  // from start to end of the run
};

// Runs `program` without arguments, its standard input read from `inputFd` (from the start of the
// file), its standard output and error counted and dropped, and kills it (SIGKILL) when it
// breaks `limits`. The runner's other descriptors should be close-on-exec; the program gets no
// other.
RunOutcome runProgram(const std::string& program, int inputFd, const RunLimits& limits);

// Returns how the run failed, worded to follow "the program ": "did not end within 200 ms",
// "wrote more than 1024 bytes", "was killed by signal Aborted (6)", "exited with status 3".
// Returns "" when the run ended within `limits` with exit status `expectedStatus`.
std::string judgeRun(const RunOutcome& run, const RunLimits& limits, int expectedStatus);
