/*
 * Walks both arrays by the same index and prints each entry whose rate lies from 70 to 190
 * inclusive.
 */
#include "heart_rates.hpp"

#include <iostream>
#include <string>

void printNormalHeartRates(std::string* names, int* rates, int count) {
  for (int i = 0; i < count; ++i) {
    if (rates[i] >= 70 && rates[i] <= 190) {
      std::cout << names[i] << " " << rates[i] << std::endl;
    }
  }
}
