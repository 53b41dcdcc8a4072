// Builds two readers with a few ratings each and prints, one per line, how many books each has
// read. Reads nothing.

#include <iostream>

#include "output_check.hpp"
#include "read_book_count.hpp"
#include "user.hpp"

int main() {
  checkOutputAtExit();
  User users[2];
  users[0].setUsername("User1");
  users[0].setNumRatings(2);
  users[0].setRatingAt(0, 2);
  users[0].setRatingAt(1, 2);

  users[1].setUsername("User2");
  users[1].setNumRatings(4);
  users[1].setRatingAt(0, 4);
  users[1].setRatingAt(1, 4);
  users[1].setRatingAt(2, 3);

  std::cout << getCountReadBooks("User1", users, 2, 6) << std::endl;
  std::cout << getCountReadBooks("User2", users, 2, 6) << std::endl;
  return 0;
}
