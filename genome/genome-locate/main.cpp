// Finds the windows of genome files that match patterns with at most K mismatches, on both
// strands, and writes them as tab-separated rows or BED. `genome-locate --help` gives the usage.

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "locate_options.hpp"
#include "locate_run.hpp"
#include "output_check.hpp"

int main(int argc, char** argv) {
  checkOutputAtExit();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const CommandLine command = parseCommandLine(args, std::thread::hardware_concurrency());
  if (!command.run) {
    std::fputs(command.out.c_str(), stdout);
    std::fputs(command.err.c_str(), stderr);
    return command.status;
  }
  return runLocate(command.options, stdout, stderr);
}
