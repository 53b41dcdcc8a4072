// RAII helpers for unit tests of functions that write to std::cout or read from std::cin.

#pragma once

#include <iostream>
#include <sstream>
#include <string>

// Captures everything written to std::cout while it lives.
//
//   CoutCapture capture;
//   printGrid(2);
//   EXPECT_EQ(capture.str(), "+--+--+\n...");
class CoutCapture {
 public:
  CoutCapture() : saved_(std::cout.rdbuf(buffer_.rdbuf())) {}
  ~CoutCapture() { std::cout.rdbuf(saved_); }
  CoutCapture(const CoutCapture&) = delete;
  CoutCapture& operator=(const CoutCapture&) = delete;

  // Returns what has been written so far.
  std::string str() const { return buffer_.str(); }

 private:
  std::ostringstream buffer_;
  std::streambuf* saved_;
};

// Makes std::cin read the given text while it lives, with a clean stream state, and restores
// both the buffer and the state afterwards.
class CinFeed {
 public:
  explicit CinFeed(const std::string& input)
      : buffer_(input), saved_(std::cin.rdbuf(buffer_.rdbuf())), state_(std::cin.rdstate()) {
    std::cin.clear();
  }
  ~CinFeed() {
    std::cin.rdbuf(saved_);
    std::cin.clear(state_);
  }
  CinFeed(const CinFeed&) = delete;
  CinFeed& operator=(const CinFeed&) = delete;

 private:
  std::istringstream buffer_;
  std::streambuf* saved_;
  std::ios_base::iostate state_;
};
