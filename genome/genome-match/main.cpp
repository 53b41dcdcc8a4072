// Prints, for seven built-in sets of three genomes and a sequence, which genomes match the
// sequence best, or why the set cannot be compared. Reads no input.

#include "output_check.hpp"
#include "similarity.hpp"

int main() {
  checkOutputAtExit();
  findMatchedGenome("TC", "", "CT", "TA");
  findMatchedGenome("AB", "BA", "BABA", "AB");
  findMatchedGenome("BABA", "BABA", "BABA", "BA");
  findMatchedGenome("TCTCTCTC", "LMLMLMLM", "POPOPOPO", "TC");
  findMatchedGenome("YOYO", "BOBO", "COCO", "BO");
  findMatchedGenome("YOYO", "BOBO", "COCO", "");
  findMatchedGenome("YOYO", "BOBO", "COCO", "CO");
  return 0;
}
