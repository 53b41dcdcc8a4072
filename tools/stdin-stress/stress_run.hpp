// A stdin-stress session: feeds a program its inputs one by one, reports the failing runs and
// saves their inputs.

#pragma once

#include <iosfwd>
#include <string>

#include "stress_options.hpp"

// The file the inputs are written to, one at a time, for the program to read as standard input.
// It is made in $TMPDIR (/tmp when unset or empty) and unlinked at once, so nothing is left
// behind however the runner ends.
class ScratchInput {
 public:
  ScratchInput();
  ~ScratchInput();
  ScratchInput(const ScratchInput&) = delete;
  ScratchInput& operator=(const ScratchInput&) = delete;

  // Returns why the file could not be made, naming the folder, or "" when it was.
  const std::string& error() const { return error_; }

  // Makes the file hold exactly `bytes`. Returns "" or why it failed.
  std::string write(const std::string& bytes);

  // Returns the file's descriptor (close-on-exec), or -1 when it could not be made.
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
  std::string error_;
};

// Writes `bytes` to the file `dir`/`name`, making `dir` and its missing parents first. Returns
// "" when the file was written in full, otherwise why not.
std::string saveInput(const std::string& dir, const std::string& name, const std::string& bytes);

// Feeds options.program the inputs the options select. Writes to `out` three lines for each
// failing run (what went wrong, where its input was saved, how to reproduce it) and a summary;
// writes to `err` what kept the runner from its work (a folder it cannot save in, no scratch
// file, a program it cannot run). Returns 0 when every run passed, 1 when a run failed or a
// failing input could not be saved, 2 when no run could be made.
int runStress(const StressOptions& options, std::ostream& out, std::ostream& err);
