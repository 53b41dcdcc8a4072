/*
 * Runs runLocate end to end on files written into a per-test temporary directory, capturing both
 * streams through temporary files. One case compares the bytes written by one and two threads over
 * many chunks, with and without --best. Others check that rows of earlier genome files precede a
 * later file's error and that pattern records keep their whole header. The remaining cases check
 * that empty or record-less pattern files fail before any output, and that a write error returns 1
 * silently.
 */
#include "locate_run.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "sequence_reader.hpp"

namespace {

// Runs genome-locate and returns what it wrote on standard output and standard error.
struct Outcome {
  int status = 0;
  std::string out;
  std::string err;
};

// Rewinds because runLocate leaves the position at the end; the file is closed, so each stream is
// read once.
std::string readStream(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, got);
  }
  std::fclose(file);
  return text;
}

Outcome run(const LocateOptions& options) {
  // Temporary files are not terminals, so Progress never draws and `err` holds messages only.
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  Outcome result;
  result.status = runLocate(options, out, err);
  result.out = readStream(out);
  result.err = readStream(err);
  return result;
}

class LocateRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the test, so tests never share files; TearDown removes it.
    dir_ = std::filesystem::temp_directory_path() /
           ("genome-locate-run-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& bytes) const {
    std::string file = (dir_ / name).string();
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  std::filesystem::path dir_;
};

TEST_F(LocateRunTest, WritesTheSameBytesForOneAndTwoThreadsOverManyChunks) {
  // A fixed seed makes the genome the same on every run.
  std::mt19937_64 random(3);
  std::string genome;
  for (int record = 0; record < 3; ++record) {
    genome += ">r" + std::to_string(record) + "\n";
    // 400000 bases with chunkSize 5000 give 80 chunks per pattern and strand: 399995 starts for
    // the 6-base pattern and 399993 for the 8-base one.
    for (int i = 0; i < 400000; ++i) {
      genome += "ACGT"[random() % 4];
    }
    genome += "\n";
  }
  LocateOptions options;
  options.patterns = {"ACGTAC", "GGGCCCAA"};
  options.maxMismatches = 1;
  options.showMismatches = true;
  options.chunkSize = 5000;
  options.genomes = {write("g.fa", genome)};
  options.threads = 1;
  const Outcome one = run(options);
  options.threads = 2;
  const Outcome two = run(options);
  EXPECT_EQ(one.status, 0);
  // Makes sure enough rows were found for the comparison to mean something.
  EXPECT_GT(one.out.size(), 100000U);
  EXPECT_TRUE(one.out == two.out);
  // Repeats the comparison for --best, whose rows come from its own per-chunk merging.
  options.best = true;
  options.threads = 1;
  const Outcome bestOne = run(options);
  options.threads = 2;
  EXPECT_TRUE(bestOne.out == run(options).out);
}

TEST_F(LocateRunTest, WritesTheHitsOfEarlierFilesBeforeTheErrorOfALaterOne) {
  LocateOptions options;
  options.patterns = {"ACG"};
  // In TACGT, ACG sits at 2..4; its reverse complement CGT also occurs, at 3..5, so -P keeps the
  // expected output to one row.
  options.onlyPositiveStrand = true;
  options.genomes = {write("good.fa", ">a\nTACGT\n"), (dir_ / "missing.fa").string(),
                     write("never.fa", ">b\nACG\n")};
  const Outcome result = run(options);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out,
            "seqID\tpatternName\tpattern\tstrand\tstart\tend\tmatched\n"
            "a\tACG\tACG\t+\t2\t4\tACG\n");
  EXPECT_EQ(result.err, "genome-locate: " + options.genomes[1] + ": No such file or directory\n");
}

TEST_F(LocateRunTest, NamesPatternsByTheirWholeHeaderAndRejectsEmptyOnes) {
  LocateOptions options;
  // The header has spaces, and the row must carry all of it as the pattern name.
  options.patternFile = write("p.fa", ">p1 first one\nAC\n");
  options.genomes = {write("g.fa", ">a\nAC\n")};
  options.onlyPositiveStrand = true;
  EXPECT_EQ(run(options).out,
            "seqID\tpatternName\tpattern\tstrand\tstart\tend\tmatched\n"
            "a\tp1 first one\tAC\t+\t1\t2\tAC\n");
  // One file has no records; the other has an empty record, p2, between good ones.
  for (const char* patterns : {"", ">p1\nAC\n>p2\n>p3\nGG\n"}) {
    options.patternFile = write("bad.fa", patterns);
    const Outcome result = run(options);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    // rfind from position 0 is a prefix test.
    EXPECT_EQ(result.err.rfind("genome-locate: " + options.patternFile + ": ", 0), 0U);
  }
}

// The message is left to the exit check of checkOutputAtExit, which genome-locate registers.
TEST_F(LocateRunTest, FailsQuietlyOnAWriteError) {
  // Every write to /dev/full fails, so the header's write error is certain.
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) {
    GTEST_SKIP() << "no /dev/full";
  }
  std::FILE* err = std::tmpfile();
  LocateOptions options;
  options.patterns = {"A"};
  options.genomes = {write("g.fa", ">a\nAAAA\n")};
  EXPECT_EQ(runLocate(options, full, err), 1);
  std::fclose(full);
  // The write error leaves `err` empty.
  EXPECT_EQ(readStream(err), "");
}

}  // namespace
