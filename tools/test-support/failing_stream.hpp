// An input stream whose reading fails partway, as a file's does on a read error, for the file
// readers' unit tests.

#pragma once

#include <ios>
#include <istream>
#include <streambuf>
#include <string>
#include <utility>

// Serves the bytes of `contents` and then fails: the read after them throws, as the file buffer
// does on a read error, and the stream sets badbit. With no contents, the first read fails.
class FailingStream : public std::istream {
 public:
  explicit FailingStream(std::string contents)
      : std::istream(nullptr), buffer_(std::move(contents)) {
    rdbuf(&buffer_);
  }

 private:
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(std::string contents) : contents_(std::move(contents)) {}

   protected:
    int_type underflow() override {
      if (served_ || contents_.empty()) {
        throw std::ios_base::failure("read error");
      }
      served_ = true;
      setg(&contents_[0], &contents_[0], &contents_[0] + contents_.size());
      return traits_type::to_int_type(contents_[0]);
    }

   private:
    std::string contents_;
    bool served_ = false;
  };

  Buffer buffer_;
};
