// Parses arbitrary command lines: the parser must end with options to run with, or with a status
// and a message, never crash or throw. Input: the arguments, separated by NUL bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "locate_options.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  const CommandLine command = parseCommandLine(args, 2);
  if (command.run) {
    const LocateOptions& options = command.options;
    if (options.genomes.empty() || options.threads == 0 || options.chunkSize == 0 ||
        (options.patterns.empty() && options.patternFile.empty())) {
      __builtin_trap();
    }
    for (const std::string& pattern : options.patterns) {
      if (pattern.empty()) __builtin_trap();
    }
  } else if (command.status == 2 ? command.err.empty() || command.err.back() != '\n'
                                 : command.status != 0 || command.out.empty()) {
    __builtin_trap();
  }
  return 0;
}
