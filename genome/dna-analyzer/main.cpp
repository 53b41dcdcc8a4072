// Offers the genome analyses through a numbered menu: reads options, sequences and genomes from
// standard input, one whitespace-delimited word each, and writes prompts and results to standard
// output until option 4 is chosen. When input ends or an option is not a number, it stops
// silently.

#include <iostream>
#include <string>

#include "dna_analyzer.hpp"
#include "output_check.hpp"
#include "similarity.hpp"

namespace {

// Prints `prompt` on a line of its own, then reads the next word of standard input into `word`.
// Returns false when no word could be read (input has ended).
bool readWord(const char* prompt, std::string& word) {
  std::cout << prompt << std::endl;
  return static_cast<bool>(std::cin >> word);
}

}  // namespace

int main() {
  checkOutputAtExit();
  // Words may be megabytes long. Every prompt ends with endl, which flushes it before the read.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);

  int option = showMenu();
  while (std::cin && option != 4) {
    if (option == 1) {
      std::string sequence1;
      std::string sequence2;
      if (!readWord("Enter sequence 1:", sequence1) || !readWord("Enter sequence 2:", sequence2)) {
        return 0;
      }
      std::cout << "Similarity score: " << calcSimScore(sequence1, sequence2) << std::endl;
    } else if (option == 2) {
      std::string genome;
      std::string sequence;
      if (!readWord("Enter genome:", genome) || !readWord("Enter sequence:", sequence)) {
        return 0;
      }
      std::cout << "Best similarity score: " << findBestSimScore(genome, sequence) << std::endl;
    } else if (option == 3) {
      std::string genome1;
      std::string genome2;
      std::string genome3;
      std::string sequence;
      // Genome 3 has no prompt of its own: it is typed after genome 2.
      if (!readWord("Enter genome 1:", genome1) || !readWord("Enter genome 2:", genome2) ||
          !(std::cin >> genome3) || !readWord("Enter sequence:", sequence)) {
        return 0;
      }
      findMatchedGenome(genome1, genome2, genome3, sequence);
    } else {
      std::cout << "Invalid option." << std::endl;
    }
    option = showMenu();
  }
  // The loop also ends when no option could be read; only a 4 says good bye.
  if (std::cin) {
    std::cout << "Good bye!" << std::endl;
  }
  return 0;
}
