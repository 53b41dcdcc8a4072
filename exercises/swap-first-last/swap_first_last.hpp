#pragma once

// Swaps the first and the last of the `size` elements of `arr` in place; the elements between
// them keep their places and a single element stays as it is. `size` must not exceed the
// array's real length; a `size` below 1 leaves the array untouched.
void swapFirstLast(int* arr, int size);
