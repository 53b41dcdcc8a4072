/*
 * Maps menu options 1 to 3 to one fixed table of two prompts and two weights. Prompting and
 * scoring both look up the same Rating, so the order in which attributes are asked always matches
 * the order in which they are weighted. printMenu only reads the option; rateAnimal prompts for
 * and reads both values, then passes them to calcHireScore, which looks the rating up again.
 */
#include "animal_hire_score.hpp"

#include <iostream>

namespace {

constexpr double kAgilityWeight = 1.8;
constexpr double kStrengthWeight = 2.16;
constexpr double kSpeedWeight = 3.24;

// The two attributes an animal is rated on, in the order they are asked and added.
struct Rating {
  const char* firstPrompt;
  double firstWeight;
  const char* secondPrompt;
  double secondWeight;
};

constexpr Rating kFox = {"Enter agility:", kAgilityWeight, "Enter strength:", kStrengthWeight};
constexpr Rating kBunny = {"Enter agility:", kAgilityWeight, "Enter speed:", kSpeedWeight};
constexpr Rating kSloth = {"Enter strength:", kStrengthWeight, "Enter speed:", kSpeedWeight};

// Returns the rating of menu option 1 to 3, or nullptr for any other option.
const Rating* findRating(int option) {
  switch (option) {
    case 1:
      return &kFox;
    case 2:
      return &kBunny;
    case 3:
      return &kSloth;
    default:
      return nullptr;
  }
}

}  // namespace

int printMenu() {
  std::cout << "Select a numerical option:" << std::endl;
  std::cout << "=== menu ===" << std::endl;
  std::cout << "1. Fox" << std::endl;
  std::cout << "2. Bunny" << std::endl;
  std::cout << "3. Sloth" << std::endl;
  std::cout << "4. Quit" << std::endl;
  int option = 0;
  std::cin >> option;
  return option;
}

double calcHireScore(int option, double first, double second) {
  const Rating* rating = findRating(option);
  if (rating == nullptr) {
    return 0;
  }
  // Example: Fox with 3 and 2 gives 3 * 1.8 + 2 * 2.16 = 5.4 + 4.32 = 9.72.
  return first * rating->firstWeight + second * rating->secondWeight;
}

bool rateAnimal(int option) {
  const Rating* rating = findRating(option);
  if (rating == nullptr) {
    return true;
  }
  double first = 0;
  double second = 0;
  std::cout << rating->firstPrompt << std::endl;
  // Returning here, before the second prompt, keeps a failed read from producing a score out of
  // the default 0.
  if (!(std::cin >> first)) {
    return false;
  }
  std::cout << rating->secondPrompt << std::endl;
  if (!(std::cin >> second)) {
    return false;
  }
  std::cout << "Hire Score: " << calcHireScore(option, first, second) << std::endl;
  return true;
}
