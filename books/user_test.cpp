/*
 * Tests User through its public accessors: a default user, bounded reads and writes of its fifty
 * rating slots, the name and count setters, and the constructor that copies a ratings array. The
 * helper allRatings takes a snapshot of all fifty slots, so each test compares the whole row at
 * once. The constructor fixture builds each User in storage filled with non-zero bytes, so a slot
 * the constructor leaves uncleared stays visible.
 */
#include "user.hpp"

#include <climits>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Reads slots 0 to 49 in order, so comparing the full vector catches a write that lands on the
// wrong index as well as a missing one.
std::vector<int> allRatings(User& user) {
  std::vector<int> row;
  row.reserve(50);
  for (int i = 0; i < 50; ++i) {
    row.push_back(user.getRatingAt(i));
  }
  return row;
}

TEST(UserTest, DefaultUserHasNoNameAndFiftyZeroRatings) {
  User user;
  EXPECT_EQ(user.getUsername(), "");
  EXPECT_EQ(user.getNumRatings(), 0);
  EXPECT_EQ(user.getSize(), 50);
  EXPECT_EQ(allRatings(user), std::vector<int>(50, 0));
}

TEST(UserTest, GetRatingAtOutsideTheRowIsMinusOne) {
  User user;
  for (int i = 0; i < 50; ++i) {
    ASSERT_EQ(user.setRatingAt(i, 5), 1);
  }
  // Every slot holds 5 here, so a -1 can only come from the bounds check, never from stored data.
  for (int index : {-1, 50, 51, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(user.getRatingAt(index), -1);
  }
}

TEST(UserTest, SetRatingAtStoresOnlyInsideItsBounds) {
  struct Case {
    int index;
    int value;
    int result;
  };
  // Each case gives an index, a value and the expected return, where 1 means stored and 0 means
  // rejected. Accepted values run 0 to 5 and indices 0 to 49, so {0, 6} and {50, 1} fail just past
  // each edge.
  const Case cases[] = {
      {0, 1, 1},  {49, 5, 1},      {3, 0, 1},       {50, 1, 0},       {-1, 1, 0},       {0, 6, 0},
      {0, -1, 0}, {INT_MAX, 1, 0}, {INT_MIN, 1, 0}, {10, INT_MAX, 0}, {10, INT_MIN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "setRatingAt(" << c.index << ", " << c.value << ")");
    // Every position starts at 2, so a stored 0 (book 3 marked unread) shows as a change.
    User user;
    for (int i = 0; i < 50; ++i) {
      user.setRatingAt(i, 2);
    }
    std::vector<int> expected = allRatings(user);
    if (c.result == 1) {
      // Only an accepted case changes the snapshot, at its own index. A rejected one must leave
      // all fifty slots as they were.
      expected[static_cast<std::size_t>(c.index)] = c.value;
    }
    EXPECT_EQ(user.setRatingAt(c.index, c.value), c.result);
    EXPECT_EQ(allRatings(user), expected);
  }
}

TEST(UserTest, SettersReplaceNameAndCountUnchecked) {
  User user;
  user.setUsername("User1");
  user.setNumRatings(-7);
  EXPECT_EQ(user.getUsername(), "User1");
  EXPECT_EQ(user.getNumRatings(), -7);
  EXPECT_EQ(user.getSize(), 50);

  // Editing the returned string must leave the stored name unchanged.
  std::string name = user.getUsername();
  name[0] = 'X';
  EXPECT_EQ(user.getUsername(), "User1");
}

// The constructor is run over storage full of non-zero bytes, so a position it forgets to clear
// shows up.
class UserConstructorTest : public ::testing::Test {
 protected:
  // Destroys any User left by an earlier call, refills the buffer and constructs in place, so
  // every call starts from the same non-zero bytes.
  User& build(std::string name, int* ratings, int count) {
    TearDown();
    std::memset(storage_, 0x5A, sizeof storage_);
    user_ = new (storage_) User(name, ratings, count);
    return *user_;
  }
  // Runs the destructor by hand because the object lives in storage_, not on the heap. Resetting
  // user_ keeps a later call from destroying it twice.
  void TearDown() override {
    if (user_ != nullptr) {
      user_->~User();
      user_ = nullptr;
    }
  }

 private:
  alignas(User) unsigned char storage_[sizeof(User)];
  User* user_ = nullptr;
};

TEST_F(UserConstructorTest, CopiesTheGivenRatingsAndClearsTheRest) {
  int given[3] = {4, 0, 7};
  User& user = build("Reader", given, 3);
  std::vector<int> expected(50, 0);
  expected[0] = 4;
  expected[2] = 7;  // copied as given, without the 0 to 5 check
  EXPECT_EQ(user.getUsername(), "Reader");
  EXPECT_EQ(user.getNumRatings(), 3);
  EXPECT_EQ(user.getSize(), 50);
  EXPECT_EQ(allRatings(user), expected);
}

TEST_F(UserConstructorTest, FullRowIsCopiedWhole) {
  std::vector<int> given(50);
  for (int i = 0; i < 50; ++i) {
    given[static_cast<std::size_t>(i)] = i % 6;
  }
  User& user = build("Reader", given.data(), 50);
  EXPECT_EQ(allRatings(user), given);
}

// Counts above 50 read only the first 50 values (the source below holds exactly 50, so a read
// beyond fails under the address sanitizer) and are recorded as given.
TEST_F(UserConstructorTest, CountAboveFiftyCopiesOnlyFifty) {
  for (int count : {51, 1000, INT_MAX}) {
    SCOPED_TRACE(count);
    std::vector<int> given(50, 3);
    User& user = build("Reader", given.data(), count);
    EXPECT_EQ(allRatings(user), given);
    EXPECT_EQ(user.getRatingAt(50), -1);
    EXPECT_EQ(user.getNumRatings(), count);
    EXPECT_EQ(user.getSize(), 50);
  }
}

TEST_F(UserConstructorTest, CountOfZeroOrLessReadsNothingAndClearsAll) {
  for (int count : {0, -1, INT_MIN}) {
    SCOPED_TRACE(count);
    // A null array is passed because a count of 0 or below must read no element at all.
    User& user = build("Reader", nullptr, count);
    EXPECT_EQ(allRatings(user), std::vector<int>(50, 0));
    EXPECT_EQ(user.getNumRatings(), count);
    EXPECT_EQ(user.getSize(), 50);
  }
}

}  // namespace
