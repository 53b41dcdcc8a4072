/*
 * Runs SequenceReader on files written to a scratch directory per test: wrapped FASTA plain and
 * gzip, FASTQ ids, empty and blank files, and each kind of InputError. Every error message must
 * begin with the path and then name the fault.
 */
#include "sequence_reader.hpp"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// A scratch directory removed with everything in it at the end of the test.
class ScratchDir {
 public:
  // The run's random seed and the test's name make each test's directory its own.
  ScratchDir()
      : path_(std::filesystem::temp_directory_path() /
              ("genome-locate-test-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Leftovers from an earlier run with the same seed are removed before the directory is made.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    // The error_code overload keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string write(const std::string& name, const std::string& bytes) const {
    std::string file = (path_ / name).string();
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  std::string writeGzip(const std::string& name, const std::string& bytes) const {
    std::string file = (path_ / name).string();
    gzFile out = gzopen(file.c_str(), "wb");
    gzwrite(out, bytes.data(), static_cast<unsigned>(bytes.size()));
    gzclose(out);
    return file;
  }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

std::string readFile(const std::string& path) {
  // Sized from file_size and filled in one binary read, so every byte, zeros included, comes back.
  std::string bytes(std::filesystem::file_size(path), '\0');
  std::ifstream(path, std::ios::binary)
      .read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// Every record of the file as "header=sequence".
std::vector<std::string> records(const std::string& path) {
  std::vector<std::string> found;
  SequenceReader reader(path);
  while (reader.next()) {
    found.push_back(reader.header() + "=" + std::string(reader.sequence()));
  }
  return found;
}

// A leading blank line, a record wrapped with a CRLF line end and a blank line, an empty record,
// and a header with a tab and two spaces: lines join without the carriage return, case is kept,
// the tab becomes one space and the inner spaces stay.
const char kFasta[] = "\n>chr1 first record\nACGT\nacgtN\r\n\n>chr2\n>chr3\tx  y\nGG\n";
const std::vector<std::string> kFastaRecords = {"chr1 first record=ACGTacgtN",
                                                "chr2=", "chr3 x  y=GG"};

TEST(SequenceReaderTest, ReadsWrappedFastaPlainAndGzip) {
  ScratchDir dir;
  EXPECT_EQ(records(dir.write("g.fa", kFasta)), kFastaRecords);
  EXPECT_EQ(records(dir.writeGzip("g.fa.gz", kFasta)), kFastaRecords);
}

TEST(SequenceReaderTest, ReadsFastqAndTheIdUpToWhiteSpace) {
  ScratchDir dir;
  SequenceReader reader(
      dir.write("r.fq", "@read1 lane 2\nACGT\n+\nIIII\n@read2\nGA\n+read2\nII\n"));
  ASSERT_TRUE(reader.next());
  EXPECT_EQ(reader.id(), "read1");
  EXPECT_EQ(reader.sequence(), "ACGT");
  ASSERT_TRUE(reader.next());
  EXPECT_EQ(reader.id(), "read2");
  EXPECT_EQ(reader.sequence(), "GA");
  EXPECT_FALSE(reader.next());
}

TEST(SequenceReaderTest, AnEmptyFileHasNoRecords) {
  ScratchDir dir;
  EXPECT_TRUE(records(dir.write("empty.fa", "")).empty());
  EXPECT_TRUE(records(dir.write("blank.fa", " \n\n")).empty());
  EXPECT_TRUE(records(dir.writeGzip("empty.fa.gz", "")).empty());
}

TEST(SequenceReaderTest, ThrowsAnInputErrorNamingTheFileAndTheFault) {
  ScratchDir dir;
  // Two copies make the stream long enough that the cut and the altered byte fall among compressed
  // data.
  const std::string gzip = readFile(dir.writeGzip("whole.gz", std::string(kFasta) + kFasta));
  std::string corrupt = gzip;
  // XOR with 0x55 changes the byte in the middle of the stream.
  corrupt[corrupt.size() / 2] = static_cast<char>(corrupt[corrupt.size() / 2] ^ 0x55);
  const struct {
    std::string path;
    std::string fault;
  } cases[] = {
      {dir.path() + "/missing.fa", "No such file or directory"},
      {dir.path(), "is a directory"},
      {dir.write("text.txt", "hello\n>chr1\nACGT\n"), "neither FASTA nor FASTQ"},
      {dir.write("cut.gz", gzip.substr(0, gzip.size() - 12)), "truncated or corrupt gzip"},
      {dir.write("corrupt.gz", corrupt), "truncated or corrupt gzip"},
      {dir.write("short.fq", "@r1\nACGT\n+\nII\n"), "FASTQ record 'r1'"},
      {dir.write("noqual.fq", "@r1\nACGT\n+"), "FASTQ record 'r1'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      records(c.path);
      ADD_FAILURE() << "no error";
    } catch (const InputError& error) {
      const std::string message = error.what();
      // rfind with position 0 is a prefix test: the message must start with the path and ": ".
      EXPECT_EQ(message.rfind(c.path + ": ", 0), 0U) << message;
      EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    }
  }
}

}  // namespace
