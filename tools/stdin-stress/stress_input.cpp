// The random standard inputs stdin-stress feeds a program.

#include "stress_input.hpp"

#include <array>
#include <cstddef>
#include <random>

namespace {

// One token of the kinds a person or a careless script might type at a prompt.
std::string randomToken(std::mt19937_64& rng) {
  // Returns a uniform value from 0 to n - 1, and every caller here passes an n of at least 2. All
  // draws share the one generator, so the sequence of picks alone fixes the bytes for a given seed
  // and index.
  auto pick = [&rng](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
  };
  static const std::array<const char*, 24> kNumbers = {"2147483647",
                                                       "-2147483648",
                                                       "2147483648",
                                                       "-2147483649",
                                                       "4294967296",
                                                       "99999999999999999999",
                                                       "-12345678901234567890",
                                                       "nan",
                                                       "NaN",
                                                       "inf",
                                                       "-inf",
                                                       "1e400",
                                                       "-1e400",
                                                       "1e-400",
                                                       "1e6",
                                                       "0x1A",
                                                       "+5",
                                                       "-0",
                                                       "3.5",
                                                       "-",
                                                       "+",
                                                       ".",
                                                       "1e",
                                                       "00004"};
  static const std::string kPunctuation = "!@#$%^&*()-+=.,;:'\"?/\\|<>[]{}`~";

  // There are eight equal ways. Cases 0 to 2 all give a menu digit, so digits make up 3 in 8 of
  // the tokens; cases 3 to 6 are 1 in 8 each, and 7 falls to default.
  switch (pick(8)) {
    case 0:
    case 1:
    case 2:  // menu choices, the most common answer, so runs go deep into the programs
      return std::to_string(pick(10));
    case 3:
      return kNumbers[pick(kNumbers.size())];
    case 4: {  // a word
      std::string word(1 + pick(12), 'a');
      for (char& c : word) {
        c = static_cast<char>((pick(2) != 0 ? 'a' : 'A') + pick(26));
      }
      return word;
    }
    case 5: {
      // Gives 1 to 4 marks; the '!' fill is a placeholder, since every character is overwritten.
      std::string marks(1 + pick(4), '!');
      for (char& c : marks) {
        c = kPunctuation[pick(kPunctuation.size())];
      }
      return marks;
    }
    case 6: {  // raw bytes, NUL included
      // Gives 1 to 16 bytes of any value from 0 to 255. The string's explicit length keeps
      // embedded NULs, which a C-string copy would cut off.
      std::string bytes(1 + pick(16), '\0');
      for (char& c : bytes) {
        c = static_cast<char>(pick(256));
      }
      return bytes;
    }
    default: {  // now and then a very long token: 10 to 100 KB of letters or digits
      // Only 1 in 8 default draws builds the long token, so about 1 token in 64 is long; the other
      // draws give a number from 0 to 99999.
      if (pick(8) != 0) {
        return std::to_string(pick(100000));
      }
      // The length is 10000 plus 0 to 90000, so 10000 to 100000 characters.
      std::string big(10000 + pick(90001), 'A');
      const bool digits = pick(2) != 0;
      for (char& c : big) {
        c = static_cast<char>((digits ? '0' + pick(10) : 'A' + pick(4)));
      }
      return big;
    }
  }
}

}  // namespace

// Index 0 returns before any generator is made, so the first input of every seed is empty and the
// program meets end of file at once.
std::string makeInput(std::uint64_t seed, std::uint64_t index) {
  if (index == 0) {
    return "";
  }
  std::mt19937_64 rng(seed * 1000003u + index);
  static const std::array<const char*, 5> kSeparators = {" ", "\n", "\r\n", "\t", ""};
  std::string input;
  const auto tokens = std::uniform_int_distribution<int>(1, 60)(rng);
  for (int i = 0; i < tokens; ++i) {
    input += randomToken(rng);
    // A separator follows every token, the last one included. The empty separator glues the next
    // token on, so "12" then "nan" becomes "12nan".
    input += kSeparators[std::uniform_int_distribution<std::size_t>(0, 4)(rng)];
  }
  return input;
}
