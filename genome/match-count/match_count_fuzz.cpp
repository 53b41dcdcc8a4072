// Holds countMatches against its plain reference form, which copies a substring at every position,
// on small texts and patterns. Input: a mode byte, a pattern byte, then the text's bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "../similarity_reference.hpp"
#include "match_count.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 || size > 2 + 4096) return 0;
  // Small alphabets make overlapping occurrences common; 256 keeps every byte value possible.
  const unsigned alphabets[] = {1, 2, 3, 4, 256, 256, 256, 256};
  const unsigned alphabet = alphabets[data[0] & 7];
  std::string text;
  for (std::size_t i = 2; i < size; ++i) text += static_cast<char>('a' + data[i] % alphabet);

  // The pattern: up to 31 bytes cut from the text (so that it occurs), or its first bytes changed.
  const std::size_t length = data[1] & 31;
  std::string pattern = text.substr(text.empty() ? 0 : (data[0] >> 3) % text.size(), length);
  if ((data[1] & 32) != 0 && !pattern.empty()) pattern[0] = static_cast<char>(pattern[0] + 1);
  if ((data[1] & 64) != 0) pattern += text;

  if (countMatches(text, pattern) != referenceCountMatches(text, pattern)) __builtin_trap();
  return 0;
}
