// One run of a program on a prepared standard input, cut off at a time limit and an output cap,
// and the judgement of how it ended.

#include "run_program.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Starts `program` with `inputFd` as standard input and `outputFd` as standard output and error.
// Returns its process id, or -1 with errno set when fork() fails. When exec fails the child ends
// with status 127.
pid_t startProgram(const std::string& program, int inputFd, int outputFd) {
  std::vector<char> path(program.begin(), program.end());
  path.push_back('\0');
  const pid_t child = fork();
  if (child != 0) {
    return child;
  }
  // Only async-signal-safe calls from here on: the parent may hold locks of other threads.
  if (dup2(inputFd, STDIN_FILENO) < 0 || dup2(outputFd, STDOUT_FILENO) < 0 ||
      dup2(outputFd, STDERR_FILENO) < 0) {
    _exit(126);
  }
  std::array<char*, 2> argv = {path.data(), nullptr};
  execv(path.data(), argv.data());
  _exit(127);
}

// Counts the bytes that arrive on `fd` until it closes, the deadline passes or more than
// `maxOutput` bytes came, and notes in `run` which of the last two happened.
void drainOutput(int fd, Clock::time_point deadline, std::uint64_t maxOutput, RunOutcome& run) {
  std::array<char, 65536> buffer{};
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      run.timedOut = true;
      return;
    }
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left)) <= 0) {
      continue;  // interrupted, or the time is up (checked above)
    }
    const ssize_t n = read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return;
    }
    run.outputBytes += static_cast<std::uint64_t>(n);
    if (run.outputBytes > maxOutput) {
      run.tooMuchOutput = true;
      return;
    }
  }
}

// Collects the exit of `child`, giving it until the deadline once its output has closed, and kills
// it first when the run already broke a limit or the deadline passes.
void reapProgram(pid_t child, Clock::time_point deadline, RunOutcome& run) {
  while (!run.timedOut && !run.tooMuchOutput) {
    const pid_t done = waitpid(child, &run.waitStatus, WNOHANG);
    if (done == child || (done < 0 && errno != EINTR)) {
      return;
    }
    if (Clock::now() >= deadline) {
      run.timedOut = true;
      break;
    }
    usleep(1000);
  }
  kill(child, SIGKILL);
  while (waitpid(child, &run.waitStatus, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

RunOutcome runProgram(const std::string& program, int inputFd, const RunLimits& limits) {
  RunOutcome run;
  if (lseek(inputFd, 0, SEEK_SET) != 0) {
    run.error = std::string("cannot rewind the input: ") + std::strerror(errno);
    return run;
  }
  std::array<int, 2> pipeFds{};
  if (pipe2(pipeFds.data(), O_CLOEXEC) != 0) {
    run.error = std::string("pipe: ") + std::strerror(errno);
    return run;
  }
  const auto start = Clock::now();
  const pid_t child = startProgram(program, inputFd, pipeFds[1]);
  const int forkError = errno;
  close(pipeFds[1]);
  if (child < 0) {
    close(pipeFds[0]);
    run.error = std::string("fork: ") + std::strerror(forkError);
    return run;
  }
  const auto deadline = start + std::chrono::milliseconds(limits.timeoutMs);
  drainOutput(pipeFds[0], deadline, limits.maxOutput, run);
  close(pipeFds[0]);
  reapProgram(child, deadline, run);
  run.millis = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
  return run;
}

std::string judgeRun(const RunOutcome& run, const RunLimits& limits, int expectedStatus) {
  if (run.timedOut) {
    return "did not end within " + std::to_string(limits.timeoutMs) + " ms";
  }
  if (run.tooMuchOutput) {
    return "wrote more than " + std::to_string(limits.maxOutput) + " bytes";
  }
  if (WIFSIGNALED(run.waitStatus)) {
    const int signal = WTERMSIG(run.waitStatus);
    return std::string("was killed by signal ") + strsignal(signal) + " (" +
           std::to_string(signal) + ")";
  }
  if (WIFEXITED(run.waitStatus) && WEXITSTATUS(run.waitStatus) != expectedStatus) {
    return "exited with status " + std::to_string(WEXITSTATUS(run.waitStatus));
  }
  return "";
}
