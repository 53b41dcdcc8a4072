/*
 * Prints backwards by indexing size - i for i from 1 to size.
 */
#include "array_reverse.hpp"

#include <iostream>

void printArrReverse(const int* arr, int size) {
  for (int i = 1; i <= size; ++i) {
    std::cout << arr[size - i] << std::endl;
  }
}
