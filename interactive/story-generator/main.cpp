// Offers three fill-in-the-blank stories in a loop: reads a story number and the story's words
// from standard input and writes the prompts and finished sentences to standard output. 4 says
// good bye; any other number, or no number at all, ends the program silently.

#include <iostream>

#include "output_check.hpp"
#include "story_generator.hpp"

int main() {
  checkOutputAtExit();
  while (true) {
    std::cout << "Which story would you like to play? Enter the number of the story (1, 2, or 3)"
                 " or type 4 to quit"
              << std::endl;
    int choice = 0;
    if (!(std::cin >> choice)) {
      return 0;
    }
    if (choice == 4) {
      std::cout << "Good bye!" << std::endl;
      return 0;
    }
    if (choice < 1 || choice > 3) {
      return 0;
    }
    playStory(choice);
    std::cout << std::endl;
  }
}
