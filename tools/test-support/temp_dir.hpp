// A temporary directory for unit tests that read or write files.

#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// Creates a fresh, empty directory under the system's temporary directory and removes it, with
// everything in it, when destroyed.
class TempDir {
 public:
  TempDir() {
    static int made = 0;
    made++;
    path_ = std::filesystem::temp_directory_path() /
            ("unit-test-" + std::to_string(getpid()) + "-" + std::to_string(made));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directory(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Writes `contents` byte for byte into the file `name` of the directory and returns its path.
  std::string write(const std::string& name, const std::string& contents) {
    std::string file = path(name);
    std::ofstream(file, std::ios::binary) << contents;
    return file;
  }

  // Returns the path of the file `name` in the directory, whether or not it exists.
  std::string path(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};
