// Does nothing: reads no file and no input, writes nothing, and exits with status 0. The
// program's `calcPastries` is built in but never called.

#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  return 0;
}
