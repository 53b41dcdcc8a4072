#pragma once

#include <string>

#include "user.hpp"

// Returns a copy of `s` in which the letters A to Z are lowered to a to z; every other byte,
// including those above 127, is kept. The result is as long as `s`.
std::string to_lower(std::string s);

// Finds the reader among users[0] to users[numUsers - 1] whose name equals `name` ignoring the
// case of A to Z (the last such reader in array order when several match) and returns how many
// of that reader's first `numBooks` ratings are above 0. Positions from 50 on are never counted,
// and a negative `numBooks` counts nothing. Returns -3 when `numBooks` is 0 or no reader matches.
int getCountReadBooks(std::string name, User* users, int numUsers, int numBooks);
