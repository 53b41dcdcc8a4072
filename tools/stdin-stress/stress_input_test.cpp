/*
 * Checks that makeInput is a pure function of seed and index, and that 300 inputs of one seed
 * contain each kind of hard byte at least once.
 */
#include "stress_input.hpp"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(MakeInputTest, GivesTheSameBytesForTheSameSeedAndIndex) {
  EXPECT_EQ(makeInput(7, 0), "");
  EXPECT_EQ(makeInput(7, 3), makeInput(7, 3));
  EXPECT_NE(makeInput(7, 3), makeInput(7, 4));
  EXPECT_NE(makeInput(7, 3), makeInput(8, 3));
}

TEST(MakeInputTest, MixesTheKindsOfBytesThatTripUpAReader) {
  bool nul = false;
  bool crlf = false;
  bool longToken = false;
  bool intEdge = false;
  for (std::uint64_t index = 1; index <= 300; ++index) {
    const std::string input = makeInput(20261212, index);
    nul = nul || input.find('\0') != std::string::npos;
    crlf = crlf || input.find("\r\n") != std::string::npos;
    // An input can only pass 10000 bytes through a long token: 60 other tokens of at most 21
    // characters, each with a 2-byte separator, make 1380 bytes at most.
    longToken = longToken || input.size() > 10000;
    intEdge = intEdge || input.find("2147483648") != std::string::npos;
  }
  EXPECT_TRUE(nul);
  EXPECT_TRUE(crlf);
  EXPECT_TRUE(longToken);
  EXPECT_TRUE(intEdge);
}

}  // namespace
