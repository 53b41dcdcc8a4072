#pragma once

#include <string>

// A reader: a name and a row of 50 ratings, where position i holds the rating of book i
// (0: not read; 1 to 5: read and rated).
class User {
 public:
  // Makes a reader with an empty name, no recorded ratings and all 50 ratings 0.
  User();
  // Makes a reader named `newUsername` whose first ratings are copied from `newRatings`; the
  // positions the copy does not reach are 0. At most 50 values are read: a `newNumRatings` above 50
  // copies the first 50, and one of 0 or less copies none (and `newRatings` is not read).
  // `newNumRatings` is recorded as given. The values are copied as they are, without the 0 to 5
  // check of `setRatingAt`.
  User(std::string newUsername, int* newRatings, int newNumRatings);

  std::string getUsername();
  void setUsername(std::string newUsername);

  // Returns the rating at `index`, or -1 when `index` is outside 0 to 49.
  int getRatingAt(int index);
  // Stores `value` at `index` and returns 1 when `index` is in 0 to 49 and `value` in 0 to 5;
  // otherwise returns 0 and leaves the reader as it was.
  int setRatingAt(int index, int value);
  // Returns the number of ratings recorded through the constructor or `setNumRatings`.
  int getNumRatings();
  // Records the number of ratings; any value is accepted.
  void setNumRatings(int newNumRatings);
  // Returns the capacity of the ratings row, always 50.
  int getSize();

 private:
  std::string username;
  int numRatings;
  int size;
  int ratings[50];
};
