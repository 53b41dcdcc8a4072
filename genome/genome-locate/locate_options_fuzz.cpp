// Parses arbitrary command lines: the parser must end with options to run with, or with a status
// and a message, never crash or throw. Input: the arguments, separated by NUL bytes.

#include "locate_options.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.hpp"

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
    FUZZ_CHECK(!options.genomes.empty() && options.threads != 0 && options.chunkSize != 0);
    FUZZ_CHECK(!options.patterns.empty() || !options.patternFile.empty());
    for (const std::string& pattern : options.patterns) {
      FUZZ_CHECK(!pattern.empty());
    }
  } else if (command.status == 2) {
    FUZZ_CHECK(!command.err.empty() && command.err.back() == '\n');
  } else {
    FUZZ_CHECK(command.status == 0 && !command.out.empty());
  }
  return 0;
}
