#include "read_book_count.hpp"

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "user.hpp"

namespace {

TEST(ToLowerTest, LowersOnlyAToZ) {
  struct Case {
    std::string input;
    std::string expected;
  };
  const Case cases[] = {
      {"", ""},
      {"User1", "user1"},
      {"AZaz@[`{09 ", "azaz@[`{09 "},
      {std::string("\0A\0Z", 4), std::string("\0a\0z", 4)},
      // Bytes above 127 stay as they are (and must not reach tolower as negative values).
      {"\xC3\x84\xC3\x96X\x80\xFF", "\xC3\x84\xC3\x96x\x80\xFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(to_lower(c.input), c.expected);
  }
}

// Readers: "User1" has read books 0 and 1, "Reader" has read 0 of the first 50 and book 49,
// "reader" (later, same name in another case) has read books 0, 2 and 4.
class GetCountReadBooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    users_[0].setUsername("User1");
    users_[0].setRatingAt(0, 2);
    users_[0].setRatingAt(1, 5);
    users_[0].setRatingAt(2, 0);
    users_[1].setUsername("Reader");
    users_[1].setRatingAt(49, 1);
    users_[2].setUsername("reader");
    users_[2].setRatingAt(0, 1);
    users_[2].setRatingAt(2, 3);
    users_[2].setRatingAt(4, 4);
  }
  User users_[3];
};

TEST_F(GetCountReadBooksTest, CountsRatedBooksOfTheNamedReader) {
  struct Case {
    std::string name;
    int numUsers;
    int numBooks;
    int expected;
  };
  const Case cases[] = {
      {"User1", 3, 6, 2},     // books 0 and 1; a rating of 0 is not a read book
      {"uSER1", 3, 6, 2},     // the name is matched ignoring case
      {"User1 ", 3, 6, -3},   // but not trimmed
      {"User", 3, 6, -3},     // nor matched by prefix
      {"User1", 3, 1, 1},     // only the first numBooks positions count
      {"User1", 3, 0, -3},    // no books
      {"User1", 3, -1, 0},    // a negative number of books counts nothing
      {"Nobody", 3, -1, -3},  // but an unknown name is still -3
      {"User1", 0, 6, -3},    // no readers
      {"User1", -2, 6, -3},   // a negative number of readers
      {"READER", 3, 6, 3},    // two readers match: the later one is counted
      {"READER", 2, 6, 0},    // users[2] lies beyond numUsers: users[1] is counted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.name << ", " << c.numUsers << ", " << c.numBooks);
    EXPECT_EQ(getCountReadBooks(c.name, users_, c.numUsers, c.numBooks), c.expected);
  }
}

TEST_F(GetCountReadBooksTest, BookCountsAboveFiftyStopAtPositionFortyNine) {
  for (int i = 0; i < 50; ++i) {
    users_[0].setRatingAt(i, 1);
  }
  for (int numBooks : {50, 51, 1000, INT_MAX}) {
    SCOPED_TRACE(numBooks);
    EXPECT_EQ(getCountReadBooks("user1", users_, 3, numBooks), 50);
  }
  EXPECT_EQ(getCountReadBooks("Reader", users_, 2, 49), 0);
  EXPECT_EQ(getCountReadBooks("Reader", users_, 2, 50), 1);
}

}  // namespace
