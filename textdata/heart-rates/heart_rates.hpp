#pragma once

#include <string>

// Prints the name and rate of every entry of the parallel arrays `names` and `rates` whose rate
// lies in the normal range 70 to 190, both included: "<name> <rate>" and std::endl, in array
// order. Entries out of range print nothing; a `count` of 0 or less prints nothing.
void printNormalHeartRates(std::string* names, int* rates, int count);
