// Fuzzes the reader record: builds a User from a fuzzed count over a source array fenced by
// guard values, then applies fuzzed setRatingAt and getRatingAt calls, checking each against a
// plain model. Traps when the record reads or writes outside its 50 ratings or the caller's
// values, or when setRatingAt accepts or refuses against its rule.

#include "user.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "fuzz_check.hpp"

namespace {

constexpr int kCapacity = 50;
constexpr int kGuardCount = 8;
constexpr int kGuard = 0x6A6A6A6A;
constexpr int kMaxOperations = 64;

// Reads the next 32-bit value from the input, or 0 once the input is used up.
int take(const std::uint8_t*& data, std::size_t& size) {
  std::int32_t value = 0;
  std::size_t n = size < sizeof value ? size : sizeof value;
  std::memcpy(&value, data, n);
  data += n;
  size -= n;
  return value;
}

// A User's storage between two guard fences that the record must never touch.
struct Fenced {
  int before[kGuardCount];
  alignas(User) unsigned char storage[sizeof(User)];
  int after[kGuardCount];
};

bool fencesIntact(const Fenced& fenced) {
  for (int i = 0; i < kGuardCount; ++i) {
    if (fenced.before[i] != kGuard || fenced.after[i] != kGuard) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int count = take(data, size);
  int supplied = count < 0 ? 0 : (count > kCapacity ? kCapacity : count);

  // The caller's values sit between guards; at most 50 are supplied whatever the count.
  std::vector<int> source(static_cast<std::size_t>(kGuardCount + supplied + kGuardCount), kGuard);
  int* given = source.data() + kGuardCount;
  for (int i = 0; i < supplied; ++i) {
    given[i] = take(data, size);
  }
  const std::vector<int> sourceBefore = source;

  Fenced fenced;
  for (int i = 0; i < kGuardCount; ++i) {
    fenced.before[i] = kGuard;
    fenced.after[i] = kGuard;
  }
  std::memset(fenced.storage, 0xA5, sizeof fenced.storage);
  User* user = new (fenced.storage) User("reader", given, count);

  int model[kCapacity];
  for (int i = 0; i < kCapacity; ++i) {
    model[i] = i < supplied ? given[i] : 0;
  }
  FUZZ_CHECK(source == sourceBefore);
  FUZZ_CHECK(fencesIntact(fenced));
  FUZZ_CHECK(user->getSize() == kCapacity);
  FUZZ_CHECK(user->getNumRatings() == count);

  for (int op = 0; op < kMaxOperations && size > 0; ++op) {
    int index = take(data, size);
    int value = take(data, size);
    bool inside = index >= 0 && index < kCapacity;
    bool accepted = inside && value >= 0 && value <= 5;
    FUZZ_CHECK(user->setRatingAt(index, value) == (accepted ? 1 : 0));
    if (accepted) {
      model[index] = value;
    }
    FUZZ_CHECK(user->getRatingAt(index) == (inside ? model[index] : -1));
    FUZZ_CHECK(fencesIntact(fenced));
  }

  for (int i = 0; i < kCapacity; ++i) {
    FUZZ_CHECK(user->getRatingAt(i) == model[i]);
  }
  FUZZ_CHECK(user->getRatingAt(-1) == -1 && user->getRatingAt(kCapacity) == -1);
  FUZZ_CHECK(user->getSize() == kCapacity);
  user->~User();
  return 0;
}
