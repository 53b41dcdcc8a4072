/*
 * Defines User, whose 50 ratings sit in a fixed array; getRatingAt and setRatingAt check each
 * index against kCapacity, and setRatingAt also keeps values within 0 to kMaxRating.
 */
#include "user.hpp"

#include <string>
#include <utility>

namespace {

constexpr int kCapacity = 50;
constexpr int kMaxRating = 5;

}  // namespace

// ratings() value-initialises all 50 entries to 0; size is set to the capacity here and nothing
// changes it.
User::User() : numRatings(0), size(kCapacity), ratings() {}

User::User(std::string newUsername, int* newRatings, int newNumRatings)
    : username(std::move(newUsername)), numRatings(newNumRatings), size(kCapacity), ratings() {
  // Copies only what fits; the value-initialised array already holds 0 everywhere else.
  int copied = newNumRatings;
  // Example: a count of 70 copies 50 values while numRatings stays 70; a count of 0 or less leaves
  // the loop unrun.
  if (copied > kCapacity) {
    copied = kCapacity;
  }
  for (int i = 0; i < copied; ++i) {
    ratings[i] = newRatings[i];
  }
}

std::string User::getUsername() { return username; }

void User::setUsername(std::string newUsername) { username = std::move(newUsername); }

int User::getRatingAt(int index) {
  if (index < 0 || index >= kCapacity) {
    return -1;
  }
  return ratings[index];
}

int User::setRatingAt(int index, int value) {
  // All checks run before the write: index 3 with value 6 returns 0 and keeps the old rating.
  if (index < 0 || index >= kCapacity || value < 0 || value > kMaxRating) {
    return 0;
  }
  ratings[index] = value;
  return 1;
}

int User::getNumRatings() { return numRatings; }

void User::setNumRatings(int newNumRatings) { numRatings = newNumRatings; }

int User::getSize() { return size; }
