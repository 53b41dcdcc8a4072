// Rates an animal for hire from two weighted attributes, behind a numbered menu.

#pragma once

// Writes the six menu lines (a heading, "=== menu ===", the three animals and "4. Quit"), then
// reads one int from standard input and returns it unchecked. When no int can be read, the
// value is the one extraction leaves (0, or the int limit for an out-of-range number) and
// std::cin is left failed; callers check the stream.
int printMenu();

// Returns the hire score of animal `option` (1 Fox, 2 Bunny, 3 Sloth) from its two attributes
// in the order they are asked: Fox agility and strength, Bunny agility and speed, Sloth strength
// and speed. Each attribute is multiplied by its weight (agility 1.8, strength 2.16, speed 3.24)
// and the products are added in that order. Returns 0 for any other option.
double calcHireScore(int option, double first, double second);

// Rates animal `option` (1 to 3): writes the prompts of its two attributes, reads them and
// writes "Hire Score: " and the score. Returns false, before writing any score, when an
// attribute cannot be read (end of input, a token that is not a number, or a number beyond the
// range of double); returns true otherwise. Other options write nothing and return true.
bool rateAnimal(int option);
