#pragma once

#include <string>

// Returns the share of aligned positions at which `first` and `second` hold the same byte: a
// value from 0.0 to 1.0, k/n for n positions of which k are equal. Sequences of different
// lengths are never aligned and score 0.0, and so do two empty sequences. Comparison is exact
// (case-sensitive, byte for byte); the order of the arguments does not matter.
double calcSimScore(std::string first, std::string second);

// Returns the highest `calcSimScore` that any window of `genome` as long as `sequence` reaches
// against `sequence`, from 0.0 to 1.0. Returns 0.0 when `sequence` is empty or longer than
// `genome`.
double findBestSimScore(std::string genome, std::string sequence);

// Prints on standard output which of three genomes best matches `sequence` by
// `findBestSimScore`: "Genome 1 is the best match." (likewise 2 and 3) for every genome whose
// score no other genome beats, in genome order, so ties name all tied genomes. Prints only
// "Genomes or sequence is empty." when any of the four strings is empty, or else only
// "Lengths of genomes are different." when the genomes are not all of one length.
void findMatchedGenome(std::string genome1, std::string genome2, std::string genome3,
                       std::string sequence);
