#include "output_check.hpp"

#include <errno.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <streambuf>

namespace {

// Whether a write to standard output failed, and the errno of the first failure (0: unknown).
bool outputFailed = false;
int outputError = 0;

void recordFailure(int error) {
  if (!outputFailed) {
    outputFailed = true;
    outputError = error;
  }
}

// std::cout's buffer: collects output and writes it to file descriptor 1 when full, on flush and
// at exit. After a failed write it drops what it holds and fails every later write, so std::cout
// goes bad, as it would on C stdio.
class CheckedOutputBuffer : public std::streambuf {
 public:
  CheckedOutputBuffer() { setp(data_, data_ + sizeof data_); }

  // Writes what the buffer holds. Returns false once a write has failed.
  bool writePending() {
    const char* start = pbase();
    const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
    setp(data_, data_ + sizeof data_);
    return writeAll(start, size);
  }

 protected:
  int_type overflow(int_type c) override {
    if (!writePending()) {
      return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }

  int sync() override { return writePending() ? 0 : -1; }

 private:
  // Writes `size` bytes to descriptor 1 in as many writes as it takes.
  static bool writeAll(const char* data, std::size_t size) {
    if (outputFailed) {
      return false;
    }
    while (size > 0) {
      const ssize_t written = ::write(STDOUT_FILENO, data, size);
      if (written < 0) {
        if (errno == EINTR) {
          continue;
        }
        recordFailure(errno);
        return false;
      }
      data += written;
      size -= static_cast<std::size_t>(written);
    }
    return true;
  }

  char data_[8192];
};

// The buffer is never destroyed: std::cout may be flushed by the library after every static
// object of the program is gone.
alignas(CheckedOutputBuffer) unsigned char bufferStorage[sizeof(CheckedOutputBuffer)];
CheckedOutputBuffer* buffer = nullptr;

void checkAtExit() {
  buffer->writePending();
  // Anything written through C stdio, then the descriptor itself: a close can report a write
  // that failed late (on a network file system). A stdout the program was started without is
  // no error when nothing was written to it.
  const bool pending = __fpending(stdout) != 0;
  const bool stdioFailed = std::ferror(stdout) != 0;
  errno = 0;
  const bool closeFailed = std::fclose(stdout) != 0;
  const int closeError = errno;
  if (stdioFailed) {
    recordFailure(closeFailed ? closeError : 0);
  } else if (closeFailed && (pending || closeError != EBADF)) {
    recordFailure(closeError);
  }
  if (!outputFailed) {
    return;
  }
  if (outputError != EPIPE) {
    if (outputError != 0) {
      std::fprintf(stderr, "%s: write error: %s\n", program_invocation_short_name,
                   std::strerror(outputError));
    } else {
      std::fprintf(stderr, "%s: write error\n", program_invocation_short_name);
    }
  }
  // Leaves at once: the exit handlers still to run must not flush anything to the closed stdout.
  _exit(EXIT_FAILURE);
}

}  // namespace

void checkOutputAtExit() {
  if (buffer != nullptr) {
    return;
  }
  std::ios_base::sync_with_stdio(false);
  buffer = new (bufferStorage) CheckedOutputBuffer;
  std::cout.rdbuf(buffer);
  std::atexit(checkAtExit);
}

void noteOutputError(int error) { recordFailure(error); }
