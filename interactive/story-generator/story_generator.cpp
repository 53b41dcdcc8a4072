/*
 * Plays one of three fill-in stories chosen by number. Each story asks for its words in order
 * through askWord, which reads a single whitespace-delimited word per prompt, and then writes one
 * sentence from them. The words live only in the story function's locals, so nothing carries over
 * from one play to the next.
 */
#include "story_generator.hpp"

#include <iostream>
#include <string>

namespace {

// Writes `prompt` on a line of its own and returns the next word of standard input, or the
// empty string when no word is left.
std::string askWord(std::string prompt) {
  std::cout << prompt << std::endl;
  std::string word;
  // At end of input the read fails and word stays empty, and the stream stays failed, so every
  // later prompt in the same story also yields an empty word.
  std::cin >> word;
  return word;
}

void playNounStory() {
  std::string noun = askWord("Enter a noun:");
  std::cout << "Be careful not to vacuum the " << noun << " when you clean under your bed."
            << std::endl;
}

void playOccupationStory() {
  std::string name = askWord("Enter a name:");
  std::string occupation = askWord("Enter an occupation:");
  std::string place = askWord("Enter a place:");
  std::cout << name << " is a " << occupation << " who lives in " << place << "." << std::endl;
}

void playArrivalStory() {
  std::string pluralNoun = askWord("Enter a plural noun:");
  std::string occupation = askWord("Enter an occupation:");
  std::string animal = askWord("Enter an animal:");
  std::string place = askWord("Enter a place:");
  // A bare "s" is appended to the animal word, so "goose" becomes "gooses".
  std::cout << "In the book War of the " << pluralNoun << ","
            << " the main character is an anonymous " << occupation
            << " who records the arrival of the " << animal << "s"
            << " in " << place << "." << std::endl;
}

}  // namespace

void playStory(int choice) {
  switch (choice) {
    case 1:
      playNounStory();
      break;
    case 2:
      playOccupationStory();
      break;
    case 3:
      playArrivalStory();
      break;
    default:
      break;
  }
}
