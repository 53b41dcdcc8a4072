/*
 * Tests that a player starts with an empty name and 0.0 points and keeps names and points exactly
 * as given, negative fractions included.
 */
#include "player.hpp"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(PlayerTest, DefaultPlayerHasNoNameAndZeroPoints) {
  Player player;
  EXPECT_EQ(player.getName(), "");
  EXPECT_EQ(player.getPoints(), 0.0);
}

TEST(PlayerTest, StoresNameAndPointsAsGiven) {
  Player player("Tobbie", 55.0);
  EXPECT_EQ(player.getName(), "Tobbie");
  EXPECT_EQ(player.getPoints(), 55.0);

  player.setName("Homeboy");
  player.setPoints(55.5);
  EXPECT_EQ(player.getName(), "Homeboy");
  EXPECT_EQ(player.getPoints(), 55.5);
  player.setPoints(-0.1);
  EXPECT_EQ(player.getPoints(), -0.1);

  // Changing the returned string must leave the stored name alone, so getName hands back a copy.
  std::string name = player.getName();
  name[0] = 'X';
  EXPECT_EQ(player.getName(), "Homeboy");
}

}  // namespace
