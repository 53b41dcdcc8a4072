// Prints four program-wide arrays in turn, the sections separated by empty lines: ten
// temperatures, five colour names, the numbers 1 to 100, and the letter pairs "A a" to "Z z"
// (filling `letters` as it goes). Reads no input.

#include <iostream>
#include <string>

#include "output_check.hpp"

double temps[10] = {-459.67, -459.67, -459.67, -459.67, -459.67,
                    -459.67, -459.67, -459.67, -459.67, -459.67};
std::string colors[5] = {"Red", "Blue", "Green", "Cyan", "Magenta"};
int sequence[100] = {};
char letters[52] = {};

int main() {
  checkOutputAtExit();
  for (int i = 0; i < 10; ++i) {
    std::cout << temps[i] << std::endl;
  }
  std::cout << "" << std::endl;

  for (int i = 0; i < 5; ++i) {
    std::cout << colors[i] << std::endl;
  }
  std::cout << "" << std::endl;

  for (int i = 0; i < 100; ++i) {
    std::cout << sequence[i] + i + 1 << std::endl;
  }
  std::cout << "" << std::endl;

  for (int i = 0; i < 26; ++i) {
    letters[i] = static_cast<char>('A' + i);
    letters[26 + i] = static_cast<char>('a' + i);
    std::cout << letters[i] << " " << letters[26 + i] << std::endl;
  }
  return 0;
}
