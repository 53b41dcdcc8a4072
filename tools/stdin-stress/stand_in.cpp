// A stand-in for a program under stdin-stress, built once per way of ending that the runner must
// judge; STAND_IN_KIND names the way:
//   pass      reads its input, writes a line, exits 0
//   signal    aborts (SIGABRT, which the sanitizers leave alone)
//   hang      never ends
//   closed    closes standard output and error, then never ends
//   flood     writes to standard output without end
//   status-3  reads its input and exits with status 3

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void readAll() {
  while (std::getchar() != EOF) {
  }
}

}  // namespace

int main() {
  const char* kind = STAND_IN_KIND;
  if (std::strcmp(kind, "signal") == 0) {
    std::abort();
  }
  if (std::strcmp(kind, "hang") == 0) {
    for (;;) {
      pause();
    }
  }
  if (std::strcmp(kind, "closed") == 0) {
    close(STDOUT_FILENO);
    close(STDERR_FILENO);
    for (;;) {
      pause();
    }
  }
  if (std::strcmp(kind, "flood") == 0) {
    for (;;) {
      std::fputs("flood flood flood flood flood flood flood flood flood flood\n", stdout);
    }
  }
  readAll();
  std::puts("read it all");
  return std::strcmp(kind, "status-3") == 0 ? 3 : 0;
}
