// The options of stdin-stress and the reading of its command line.

#include "stress_options.hpp"

#include <cstddef>
#include <iterator>
#include <limits>

namespace {

// Printed only for --help. The defaults it names (100 inputs, seed 1, 1000 ms, 1048576 bytes,
// status 0) must match the StressOptions initializers, where 1048576 is 1U << 20.
const char kUsage[] =
    "usage: stdin-stress [--count N] [--seed S] [--timeout-ms T] [--max-output B] [--status X]\n"
    "                    [--save DIR] [--only I] -- PROGRAM\n"
    "Feeds PROGRAM random standard inputs 0 to N-1 of seed S (default 100 inputs, seed 1). A run\n"
    "fails when it does not end within T ms (1000), ends by a signal, exits with a status other\n"
    "than X (0), or writes more than B bytes (1048576) to stdout and stderr together. A failing\n"
    "input is saved as DIR/input-I, DIR made as needed; --only I feeds input I alone.\n"
    "Scratch files go to $TMPDIR (default /tmp).\n"
    "Exit status: 0 every run passed, 1 a run failed or its input could not be saved,\n"
    "2 a usage error or a run that could not be made.\n";

// Leaves run false and out empty. The message gets the one prefix and the only newline, which the
// tests check.
StressCommandLine usageError(const std::string& message) {
  StressCommandLine result;
  result.status = 2;
  result.err = "stdin-stress: " + message + " (--help shows the usage)\n";
  return result;
}

// Reads `text` as a whole decimal number: digits only, no sign, no spaces, within std::uint64_t.
// Returns false, leaving `value` unchanged, for anything else.
bool parseWholeNumber(const std::string& text, std::uint64_t& value) {
  if (text.empty()) {
    return false;
  }
  constexpr std::uint64_t kLimit = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t result = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      return false;
    }
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Checks before multiplying that result * 10 + digit stays within kLimit. For
    // "18446744073709551615", the last step has result 1844674407370955161 and digit 5, which
    // equals (kLimit - 5) / 10, so it passes. A last digit of 6 gives (kLimit - 6) / 10 =
    // 1844674407370955160, which is less than result, so it fails.
    if (result > (kLimit - digit) / 10) {
      return false;
    }
    result = result * 10 + digit;
  }
  value = result;
  return true;
}

}  // namespace

StressCommandLine parseStressCommandLine(const std::vector<std::string>& args) {
  StressCommandLine result;
  StressOptions& options = result.options;
  constexpr std::uint64_t kAny = std::numeric_limits<std::uint64_t>::max();
  // poll() takes an int of milliseconds.
  constexpr auto kMaxTimeout = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  // Parsed as a std::uint64_t to fit the table's references; its range of 0 to 255 makes the cast
  // to int at -- exact.
  std::uint64_t status = 0;
  const struct {
    const char* name;
    std::uint64_t minimum;
    std::uint64_t maximum;
    // Each entry writes through its reference into options or status. --only stops at kAny - 1, so
    // only + 1 in runStress cannot wrap.
    std::uint64_t& value;
  } numbers[] = {{"--count", 0, kAny, options.count},
                 {"--seed", 0, kAny, options.seed},
                 {"--timeout-ms", 1, kMaxTimeout, options.timeoutMs},
                 {"--max-output", 0, kAny, options.maxOutput},
                 {"--status", 0, 255, status},
                 {"--only", 0, kAny - 1, options.only}};

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // --help answers at once and discards options read before it; a bad option earlier has already
    // returned its error.
    if (arg == "--help") {
      result.out = kUsage;
      return result;
    }
    if (arg == "--") {
      // Exactly one non-empty word must follow --; an empty program name counts as none.
      if (i + 1 == args.size() || args[i + 1].empty()) {
        return usageError("give the program to test after --");
      }
      if (i + 2 != args.size()) {
        return usageError("give one program after --, without arguments");
      }
      options.program = args[i + 1];
      options.status = static_cast<int>(status);
      result.run = true;
      return result;
    }
    const auto* number = std::begin(numbers);
    while (number != std::end(numbers) && arg != number->name) {
      ++number;
    }
    // A bare word before -- is rejected here, so the program can only be named after --.
    if (arg.rfind("--", 0) != 0) {
      return usageError("'" + arg + "' is not an option; give the program after --");
    }
    if (number == std::end(numbers) && arg != "--save") {
      return usageError("unknown option '" + arg + "'");
    }
    if (i + 1 == args.size()) {
      return usageError(arg + " needs a value");
    }
    // The next argument is always taken as the value. In "--count -- p", the "--" is read as the
    // count and rejected, rather than ending the options.
    const std::string& value = args[++i];
    if (number == std::end(numbers)) {
      if (value.empty()) {
        return usageError("--save: the folder is empty");
      }
      options.saveDir = value;
      continue;
    }
    std::uint64_t parsed = 0;
    if (!parseWholeNumber(value, parsed) || parsed < number->minimum || parsed > number->maximum) {
      std::string message = arg;
      message.append(": '").append(value).append("' is not a whole number from ");
      message += std::to_string(number->minimum);
      if (number->maximum != kAny) {
        message.append(" to ").append(std::to_string(number->maximum));
      }
      return usageError(message);
    }
    number->value = parsed;
    // A repeated option keeps its last value, and onlyOne stays true once --only appears.
    options.onlyOne = options.onlyOne || arg == "--only";
  }
  // Options given without a -- are still an error.
  return usageError("give the program to test after --");
}
