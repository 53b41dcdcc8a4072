#include "swap_first_last.hpp"

void swapFirstLast(int* arr, int size) {
  // Without this check a size of 0 or less would read and write before the array.
  if (size < 1) {
    return;
  }
  int first = arr[0];
  int last = arr[size - 1];
  arr[size - 1] = first;
  arr[0] = last;
}
