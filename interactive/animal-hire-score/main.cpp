// Rates animals for hire in a menu loop: reads an option and the chosen animal's two attributes
// from standard input and writes the menu, the prompts and the hire score to standard output.
// Option 4 quits; once no number can be read, the program ends silently.

#include <iostream>

#include "animal_hire_score.hpp"
#include "output_check.hpp"

int main() {
  checkOutputAtExit();
  int option = printMenu();
  while (std::cin && option != 4) {
    if (!rateAnimal(option)) {
      return 0;
    }
    option = printMenu();
  }
  return 0;
}
