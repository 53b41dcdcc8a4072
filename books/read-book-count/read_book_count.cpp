#include "read_book_count.hpp"

#include <cctype>
#include <cstddef>
#include <string>

#include "user.hpp"

std::string to_lower(std::string s) {
  std::string lowered;
  lowered.reserve(s.length());
  for (std::size_t i = 0; i < s.length(); ++i) {
    // tolower takes the byte as an unsigned char value: a negative char would be undefined.
    int byte = static_cast<unsigned char>(s[i]);
    lowered += static_cast<char>(std::tolower(byte));
  }
  return lowered;
}

int getCountReadBooks(std::string name, User* users, int numUsers, int numBooks) {
  std::string target = to_lower(name);
  if (numBooks == 0) {
    return -3;
  }
  int found = -1;
  for (int i = 0; i < numUsers; ++i) {
    if (to_lower(users[i].getUsername()) == target) {
      found = i;
    }
  }
  if (found == -1) {
    return -3;
  }
  // Positions from getSize() on read as -1 and never count, so the scan stops there.
  int last = users[found].getSize();
  if (numBooks < last) {
    last = numBooks;
  }
  int count = 0;
  for (int j = 0; j < last; ++j) {
    if (users[found].getRatingAt(j) > 0) {
      count++;
    }
  }
  return count;
}
