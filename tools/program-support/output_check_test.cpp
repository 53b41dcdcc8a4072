#include "output_check.hpp"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

// Where a child's standard output goes.
enum class Target {
  kFile,        // a fresh file, read back afterwards
  kFull,        // /dev/full: every write fails with ENOSPC
  kClosedPipe,  // a pipe whose read end is closed, with SIGPIPE ignored: EPIPE
  kClosed,      // no descriptor 1 at all
};

struct Outcome {
  int status = -1;  // the exit status, or -1 when the child did not exit normally
  std::string out;
  std::string err;
};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs `body` in a child process whose standard output goes to `target` and whose standard
// error is kept, as a program does: checkOutputAtExit() first, then the body, then std::exit(0).
template <typename Body>
Outcome runChild(Target target, Body body) {
  // ctest runs the tests of this binary side by side, each in a process of its own.
  const std::string prefix = ::testing::TempDir() + "output_check_" + std::to_string(getpid());
  const std::string outPath = prefix + ".out";
  const std::string errPath = prefix + ".err";
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(err, STDERR_FILENO);
    close(err);
    if (target == Target::kClosedPipe) {
      int ends[2];
      if (pipe(ends) != 0) {
        _exit(90);
      }
      close(ends[0]);
      dup2(ends[1], STDOUT_FILENO);
      close(ends[1]);
      signal(SIGPIPE, SIG_IGN);
    } else if (target == Target::kClosed) {
      close(STDOUT_FILENO);
    } else {
      const char* path = target == Target::kFull ? "/dev/full" : outPath.c_str();
      const int out = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(out, STDOUT_FILENO);
      close(out);
    }
    checkOutputAtExit();
    body();
    std::exit(0);
  }
  Outcome outcome;
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  if (WIFEXITED(wstatus)) {
    outcome.status = WEXITSTATUS(wstatus);
  }
  if (target == Target::kFile) {
    outcome.out = readFile(outPath);
  }
  outcome.err = readFile(errPath);
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return outcome;
}

const std::string kProgram = program_invocation_short_name;

TEST(OutputCheckTest, WrittenOutputIsUntouched) {
  // The last line has no newline, so it is still buffered when main returns.
  const Outcome result = runChild(Target::kFile, [] {
    std::cout << "one" << std::endl;
    std::cout << std::string(20000, 'x') << '\n';
    std::cout << "last";
  });
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "one\n" + std::string(20000, 'x') + "\nlast");
  EXPECT_EQ(result.err, "");
}

TEST(OutputCheckTest, ReportsAFullDiskWithItsReason) {
  struct Case {
    const char* name;
    void (*body)();
  };
  const Case cases[] = {
      {"failed at the first flush, errno changed since",
       [] {
         std::cout << "line" << std::endl;
         std::cout << "more" << std::endl;
         errno = ENOENT;
       }},
      {"still buffered at exit", [] { std::cout << "no newline"; }},
      {"written through C stdio", [] { std::printf("usage"); }},
      {"noted by the program's own writer", [] { noteOutputError(ENOSPC); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome result = runChild(Target::kFull, c.body);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, kProgram + ": write error: No space left on device\n");
  }
}

TEST(OutputCheckTest, SaysWriteErrorAloneWhenTheReasonIsUnknown) {
  const Outcome result = runChild(Target::kFile, [] { noteOutputError(0); });
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, kProgram + ": write error\n");
}

TEST(OutputCheckTest, WritingToAClosedDescriptorIsAnError) {
  const Outcome result = runChild(Target::kClosed, [] { std::cout << "lost\n"; });
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, kProgram + ": write error: Bad file descriptor\n");
}

TEST(OutputCheckTest, AClosedPipeEndsQuietlyWithStatusOne) {
  const Outcome result = runChild(Target::kClosedPipe, [] { std::cout << "gone" << std::endl; });
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "");
}

TEST(OutputCheckTest, AProgramThatWritesNothingKeepsItsStatus) {
  for (const Target target : {Target::kFull, Target::kClosed}) {
    SCOPED_TRACE(static_cast<int>(target));
    EXPECT_EQ(runChild(target, [] {}).status, 0);
    const Outcome failing = runChild(target, [] {
      std::cerr << "bad input\n";
      std::exit(1);
    });
    EXPECT_EQ(failing.status, 1);
    EXPECT_EQ(failing.err, "bad input\n");
  }
}

}  // namespace
