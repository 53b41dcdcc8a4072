// stdin-stress: feeds a program many random standard inputs and checks that every run ends in
// an orderly way. `stdin-stress --help` gives the usage.
//
//   stdin-stress [--count N] [--seed S] [--timeout-ms T] [--max-output B] [--status X]
//                [--save DIR] [--only I] -- PROGRAM
//
// Input I of a seed is always the same bytes, so a failure is reproduced with --only I (the
// failing input is also written to DIR/input-I when --save is given). A run fails when it does
// not end within T milliseconds, ends by a signal, exits with a status other than X, or writes
// more than B bytes to standard output and standard error together. The exit status is 0 when
// every run passed, 1 when a run failed or a failing input could not be saved, 2 for unusable
// arguments or when no run could be made.

#include <iostream>
#include <string>
#include <vector>

#include "stress_options.hpp"
#include "stress_run.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const StressCommandLine command = parseStressCommandLine(args);
  if (!command.run) {
    std::cout << command.out;
    std::cerr << command.err;
    return command.status;
  }
  return runStress(command.options, std::cout, std::cerr);
}
