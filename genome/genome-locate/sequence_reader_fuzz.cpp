// Reads arbitrary bytes as a sequence file, plain and (mode byte odd) gzip-compressed: the reader
// must end with records or an InputError, never crash, hang or read out of bounds, and the
// records of the plain and the compressed file must agree.
// Input: a mode byte, then the file's bytes.

#include "sequence_reader.hpp"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "fuzz_check.hpp"

namespace {

std::string scratchPath(const char* suffix) {
  return (std::filesystem::temp_directory_path() /
          ("genome-locate-fuzz-" + std::to_string(getpid()) + suffix))
      .string();
}

// Every record as "header\tsequence", then "error" when the file ended in an InputError.
std::vector<std::string> readRecords(const std::string& path) {
  std::vector<std::string> found;
  try {
    SequenceReader reader(path);
    while (reader.next()) {
      found.push_back(reader.header() + "\t" + std::string(reader.sequence()));
      FUZZ_CHECK(reader.id().find('\n') == std::string::npos);
    }
  } catch (const InputError&) {
    found.emplace_back("error");
  }
  return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) {
    return 0;
  }
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  static const std::string plain = scratchPath(".fa");
  static const std::string packed = scratchPath(".fa.gz");
  std::remove(plain.c_str());
  std::ofstream(plain, std::ios::binary) << bytes;
  const std::vector<std::string> records = readRecords(plain);
  if ((data[0] & 1) != 0) {
    std::remove(packed.c_str());
    gzFile out = gzopen(packed.c_str(), "wb");
    gzwrite(out, bytes.data(), static_cast<unsigned>(bytes.size()));
    gzclose(out);
    FUZZ_CHECK(readRecords(packed) == records);
  }
  return 0;
}
