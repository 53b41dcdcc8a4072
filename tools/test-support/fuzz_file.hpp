// What the file readers' fuzz targets share: a scratch file for each input, and the plain
// readings of its lines, whole or cut short by a read error, that the readers are checked
// against.

#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ios>
#include <stdexcept>
#include <string>
#include <vector>

// Writes `contents` byte for byte into this process's scratch file and returns the file's path.
// The file is made afresh for each input (rewriting one in place makes some file systems flush
// it to disk, which slows fuzzing down a hundredfold) and removed when the process ends.
inline std::string writeFuzzFile(const std::string& contents) {
  struct File {
    std::string path;
    ~File() { std::remove(path.c_str()); }
  };
  static const File file{
      (std::filesystem::temp_directory_path() / ("fuzz-input-" + std::to_string(getpid()) + ".txt"))
          .string()};
  std::remove(file.path.c_str());
  std::ofstream(file.path, std::ios::binary) << contents;
  return file.path;
}

// Returns the non-empty lines of `contents`, the last one counted without a final newline.
inline std::vector<std::string> nonEmptyLines(const std::string& contents) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < contents.size()) {
    std::size_t end = contents.find('\n', start);
    if (end == std::string::npos) {
      end = contents.size();
    }
    if (end > start) {
      lines.push_back(contents.substr(start, end - start));
    }
    start = end + 1;
  }
  return lines;
}

// How a reading ended: normally, by one of the two conversion errors, or by a read error.
enum class Outcome { kDone, kInvalid, kOutOfRange, kReadError };

// Runs `read` and returns how it ended; any other exception passes on, and fails the fuzz run.
template <typename Read>
Outcome outcomeOf(Read read) {
  try {
    read();
  } catch (const std::invalid_argument&) {
    return Outcome::kInvalid;
  } catch (const std::out_of_range&) {
    return Outcome::kOutOfRange;
  } catch (const std::ios_base::failure&) {
    return Outcome::kReadError;
  }
  return Outcome::kDone;
}

// The plain reading the file readers are held against: converts the non-empty lines of
// `contents` with `convert`, appending each value to `values`, until `limit` values are there or
// a line fails to convert, and returns how it ended.
template <typename Value, typename Convert>
Outcome readPlainly(const std::string& contents, int limit, Convert convert,
                    std::vector<Value>& values) {
  for (const std::string& line : nonEmptyLines(contents)) {
    if (static_cast<int>(values.size()) >= limit) {
      break;
    }
    const Outcome outcome = outcomeOf([&] { values.push_back(convert(line)); });
    if (outcome != Outcome::kDone) {
      return outcome;
    }
  }
  return Outcome::kDone;
}

// The reading the file readers are held against on a stream that serves `served` and then fails
// (and serves something: a first read that fails is for the caller to check). Each read takes
// one line that ends within `served`; it converts the non-empty ones with `convert`, appending
// each value to `values`, and once `limit` values are there reads one more line and stops. Ends
// in a read error as soon as a read needs a byte past `served`, or in a conversion error.
template <typename Value, typename Convert>
Outcome readUntilFailure(const std::string& served, int limit, Convert convert,
                         std::vector<Value>& values) {
  std::size_t start = 0;
  while (true) {
    const std::size_t end = served.find('\n', start);
    if (end == std::string::npos) {
      return Outcome::kReadError;
    }
    if (static_cast<int>(values.size()) >= limit) {
      return Outcome::kDone;
    }
    if (end > start) {
      const Outcome outcome =
          outcomeOf([&] { values.push_back(convert(served.substr(start, end - start))); });
      if (outcome != Outcome::kDone) {
        return outcome;
      }
    }
    start = end + 1;
  }
}
