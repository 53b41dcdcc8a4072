#pragma once

// Prints the six lines of the analyzer's menu, each ended by endl, then reads one integer from
// standard input with formatted extraction and returns it. Nothing is echoed. When no integer
// can be read, std::cin is left failed and the value returned is the one extraction stored (0,
// or the int limit a too large number was clamped to); callers check std::cin.
int showMenu();
