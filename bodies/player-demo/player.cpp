/*
 * Defines the Player members: the constructors fill both fields, the getters return copies, and
 * the setters replace one field each with no check.
 */
#include "player.hpp"

#include <string>
#include <utility>

Player::Player() : points(0.0) {}

Player::Player(std::string newName, double newPoints)
    : name(std::move(newName)), points(newPoints) {}

std::string Player::getName() { return name; }

double Player::getPoints() { return points; }

void Player::setName(std::string newName) { name = std::move(newName); }

void Player::setPoints(double newPoints) { points = newPoints; }
