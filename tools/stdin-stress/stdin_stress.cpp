// stdin-stress: feeds a program many random standard inputs and checks that every run ends in
// an orderly way.
//
//   stdin-stress [--count N] [--seed S] [--timeout-ms T] [--max-output B] [--status X]
//                [--save DIR] [--only I] -- PROGRAM
//
// Input I of a seed is always the same bytes, so a failure is reproduced with --only I (the
// failing input is also written to DIR/input-I when --save is given). A run fails when it does
// not end within T milliseconds, ends by a signal, exits with a status other than X, or writes
// more than B bytes to standard output and standard error together. The exit status is 0 when
// every run passed, 1 when any failed, 2 for unusable arguments.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

struct Options {
  long count = 100;
  std::uint64_t seed = 1;
  long timeoutMs = 1000;
  long maxOutput = 1 << 20;
  int status = 0;
  long only = -1;
  std::string saveDir;
  std::string program;
};

// One token of the kinds a person or a careless script might type at a prompt.
std::string randomToken(std::mt19937_64& rng) {
  auto pick = [&rng](std::size_t n) {
    return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, n - 1)(rng));
  };
  static const std::array<const char*, 24> kNumbers = {"2147483647",
                                                       "-2147483648",
                                                       "2147483648",
                                                       "-2147483649",
                                                       "4294967296",
                                                       "99999999999999999999",
                                                       "-12345678901234567890",
                                                       "nan",
                                                       "NaN",
                                                       "inf",
                                                       "-inf",
                                                       "1e400",
                                                       "-1e400",
                                                       "1e-400",
                                                       "1e6",
                                                       "0x1A",
                                                       "+5",
                                                       "-0",
                                                       "3.5",
                                                       "-",
                                                       "+",
                                                       ".",
                                                       "1e",
                                                       "00004"};
  static const std::string kPunctuation = "!@#$%^&*()-+=.,;:'\"?/\\|<>[]{}`~";

  switch (pick(8)) {
    case 0:
    case 1:
    case 2:  // menu choices, the most common answer, so runs go deep into the programs
      return std::to_string(pick(10));
    case 3:
      return kNumbers[pick(kNumbers.size())];
    case 4: {  // a word
      std::string word(1 + pick(12), 'a');
      for (char& c : word) c = static_cast<char>((pick(2) != 0 ? 'a' : 'A') + pick(26));
      return word;
    }
    case 5: {
      std::string marks(1 + pick(4), '!');
      for (char& c : marks) c = kPunctuation[pick(kPunctuation.size())];
      return marks;
    }
    case 6: {  // raw bytes, NUL included
      std::string bytes(1 + pick(16), '\0');
      for (char& c : bytes) c = static_cast<char>(pick(256));
      return bytes;
    }
    default: {  // now and then a very long token: 10 to 100 KB of letters or digits
      if (pick(8) != 0) return std::to_string(pick(100000));
      std::string big(10000 + pick(90001), 'A');
      const bool digits = pick(2) != 0;
      for (char& c : big) c = static_cast<char>((digits ? '0' + pick(10) : 'A' + pick(4)));
      return big;
    }
  }
}

// Input `index` of the seed: empty for index 0, otherwise up to 60 tokens with mixed separators.
std::string makeInput(std::uint64_t seed, long index) {
  if (index == 0) return "";
  std::mt19937_64 rng(seed * 1000003u + static_cast<std::uint64_t>(index));
  static const std::array<const char*, 5> kSeparators = {" ", "\n", "\r\n", "\t", ""};
  std::string input;
  const auto tokens = std::uniform_int_distribution<int>(1, 60)(rng);
  for (int i = 0; i < tokens; ++i) {
    input += randomToken(rng);
    input += kSeparators[std::uniform_int_distribution<std::size_t>(0, 4)(rng)];
  }
  return input;
}

struct RunResult {
  bool timedOut = false;
  bool tooMuchOutput = false;
  int waitStatus = 0;
  long outputBytes = 0;
  long millis = 0;
};

// Runs the program once with `inputPath` as standard input; stdout and stderr go to one pipe
// whose bytes are counted and dropped.
RunResult runOnce(const Options& options, const std::string& inputPath) {
  RunResult result;
  std::array<int, 2> pipeFds{};
  if (pipe(pipeFds.data()) != 0) {
    std::perror("pipe");
    std::exit(2);
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    std::exit(2);
  }
  if (child == 0) {
    const int in = open(inputPath.c_str(), O_RDONLY);
    if (in < 0) _exit(126);
    dup2(in, STDIN_FILENO);
    dup2(pipeFds[1], STDOUT_FILENO);
    dup2(pipeFds[1], STDERR_FILENO);
    close(in);
    close(pipeFds[0]);
    close(pipeFds[1]);
    std::vector<char> path(options.program.begin(), options.program.end());
    path.push_back('\0');
    std::array<char*, 2> argv = {path.data(), nullptr};
    execv(path.data(), argv.data());
    _exit(127);
  }
  close(pipeFds[1]);

  const auto deadline = start + std::chrono::milliseconds(options.timeoutMs);
  std::array<char, 65536> buffer{};
  bool open = true;
  while (open) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) {
      result.timedOut = true;
      break;
    }
    pollfd fd{pipeFds[0], POLLIN, 0};
    const int ready = poll(&fd, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;
    const ssize_t n = read(pipeFds[0], buffer.data(), buffer.size());
    if (n <= 0) {
      open = false;
    } else {
      result.outputBytes += n;
      if (result.outputBytes > options.maxOutput) {
        result.tooMuchOutput = true;
        break;
      }
    }
  }
  close(pipeFds[0]);

  // The output is closed; give the process until the deadline to be reaped.
  while (!result.timedOut && !result.tooMuchOutput) {
    const pid_t done = waitpid(child, &result.waitStatus, WNOHANG);
    if (done == child) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      result.timedOut = true;
      break;
    }
    usleep(1000);
  }
  if (result.timedOut || result.tooMuchOutput) {
    kill(child, SIGKILL);
    waitpid(child, &result.waitStatus, 0);
  }
  result.millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  return result;
}

std::string describeFailure(const Options& options, const RunResult& run) {
  if (run.timedOut) return "did not end within " + std::to_string(options.timeoutMs) + " ms";
  if (run.tooMuchOutput) return "wrote more than " + std::to_string(options.maxOutput) + " bytes";
  if (WIFSIGNALED(run.waitStatus)) {
    return std::string("was killed by signal ") + strsignal(WTERMSIG(run.waitStatus));
  }
  if (WIFEXITED(run.waitStatus) && WEXITSTATUS(run.waitStatus) != options.status) {
    return "exited with status " + std::to_string(WEXITSTATUS(run.waitStatus));
  }
  return "";
}

bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") {
      if (i + 2 != argc) return false;
      options.program = argv[i + 1];
      return true;
    }
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    if (arg == "--count") {
      options.count = std::atol(value);
    } else if (arg == "--seed") {
      options.seed = std::strtoull(value, nullptr, 10);
    } else if (arg == "--timeout-ms") {
      options.timeoutMs = std::atol(value);
    } else if (arg == "--max-output") {
      options.maxOutput = std::atol(value);
    } else if (arg == "--status") {
      options.status = std::atoi(value);
    } else if (arg == "--save") {
      options.saveDir = value;
    } else if (arg == "--only") {
      options.only = std::atol(value);
    } else {
      return false;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options) || options.count < 0 || options.timeoutMs <= 0) {
    std::cerr << "usage: stdin-stress [--count N] [--seed S] [--timeout-ms T] [--max-output B]"
                 " [--status X] [--save DIR] [--only I] -- PROGRAM\n";
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);

  std::string scratch = "/tmp/stdin-stress-XXXXXX";
  if (mkdtemp(scratch.data()) == nullptr) {
    std::perror("mkdtemp");
    return 2;
  }
  const std::string inputPath = scratch + "/input";

  long failures = 0;
  long runs = 0;
  long slowest = 0;
  long mostOutput = 0;
  const long first = options.only >= 0 ? options.only : 0;
  const long last = options.only >= 0 ? options.only + 1 : options.count;
  for (long index = first; index < last; ++index) {
    const std::string input = makeInput(options.seed, index);
    std::ofstream(inputPath, std::ios::binary) << input;
    const RunResult run = runOnce(options, inputPath);
    ++runs;
    slowest = std::max(slowest, run.millis);
    mostOutput = std::max(mostOutput, run.outputBytes);
    const std::string failure = describeFailure(options, run);
    if (failure.empty()) continue;

    ++failures;
    std::cout << "input " << index << " (" << input.size() << " bytes): the program " << failure
              << "\n";
    if (!options.saveDir.empty()) {
      mkdir(options.saveDir.c_str(), 0755);
      const std::string saved = options.saveDir + "/input-" + std::to_string(index);
      std::ofstream(saved, std::ios::binary) << input;
      std::cout << "  saved as " << saved << "\n";
    }
    std::cout << "  reproduce: stdin-stress --seed " << options.seed << " --only " << index
              << " -- " << options.program << "\n";
  }
  std::remove(inputPath.c_str());
  rmdir(scratch.c_str());

  std::cout << runs << " inputs to " << options.program << ", seed " << options.seed << ": "
            << runs - failures << " passed, " << failures << " failed; slowest run " << slowest
            << " ms, most output " << mostOutput << " bytes\n";
  return failures == 0 ? 0 : 1;
}
