#include "similarity.hpp"

#include <cstddef>
#include <iostream>

#include "window_scan.hpp"

double calcSimScore(std::string first, std::string second) {
  if (first.size() != second.size() || first.empty()) {
    return 0.0;
  }
  std::size_t mismatches = 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (first[i] != second[i]) {
      ++mismatches;
    }
  }
  // Both counts are exact integers in a double, so one subtraction and one division give the
  // same bits as counting the mismatches in a double and dividing at the end.
  const double length = static_cast<double>(first.size());
  return (length - static_cast<double>(mismatches)) / length;
}

double findBestSimScore(std::string genome, std::string sequence) {
  // The score of a window is matches / length, with the same length for every window, so the
  // largest fraction is the largest match count divided once: the same bits as keeping the best
  // of the windows' scores. Windows cut short at the end of the genome score 0 and cannot win,
  // and an empty sequence scores 0 however the windows are formed.
  if (sequence.size() > genome.size() || sequence.empty()) {
    return 0.0;
  }
  return static_cast<double>(maxWindowMatches(genome, sequence)) /
         static_cast<double>(sequence.size());
}

void findMatchedGenome(std::string genome1, std::string genome2, std::string genome3,
                       std::string sequence) {
  if (genome1.empty() || genome2.empty() || genome3.empty() || sequence.empty()) {
    std::cout << "Genomes or sequence is empty." << std::endl;
    return;
  }
  if (genome1.size() != genome2.size() || genome1.size() != genome3.size()) {
    std::cout << "Lengths of genomes are different." << std::endl;
    return;
  }
  const double score1 = findBestSimScore(genome1, sequence);
  const double score2 = findBestSimScore(genome2, sequence);
  const double score3 = findBestSimScore(genome3, sequence);
  // Every genome whose score is not beaten is named, so three equal scores name all three.
  if (score1 >= score2 && score1 >= score3) {
    std::cout << "Genome 1 is the best match." << std::endl;
  }
  if (score2 >= score1 && score2 >= score3) {
    std::cout << "Genome 2 is the best match." << std::endl;
  }
  if (score3 >= score1 && score3 >= score2) {
    std::cout << "Genome 3 is the best match." << std::endl;
  }
}
