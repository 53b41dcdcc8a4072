/*
 * Runs whole runStress sessions on small programs in STAND_IN_DIR and checks their reports,
 * summaries, exit statuses, saved inputs and scratch file. Each test gets a fresh folder under the
 * test temp dir, removed afterwards. The fixture's short limits keep each timed-out run to 200 ms.
 */
#include "stress_run.hpp"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "stress_input.hpp"
#include "stress_options.hpp"

namespace {

namespace fs = std::filesystem;

// Runs stdin-stress sessions against the stand-ins in STAND_IN_DIR, with a fresh folder for what
// a test writes.
class RunStressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX in place, so pattern then names the folder it made.
    std::string pattern = ::testing::TempDir() + "stdin-stress-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    options_.count = 2;
    options_.timeoutMs = 200;
    options_.maxOutput = 100000;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // out_ and err_ keep growing across calls, so tests that run more than once reset out_ with
  // str("").
  int run(const std::string& standIn) {
    options_.program = std::string(STAND_IN_DIR) + "/" + standIn;
    return runStress(options_, out_, err_);
  }

  fs::path folder_;
  StressOptions options_;
  std::ostringstream out_;
  std::ostringstream err_;
};

// Every case must fail both inputs. Input 0 is the empty one, and the reproduce line and summary
// use the default seed 1 and two inputs.
TEST_F(RunStressTest, ReportsEachWayAProgramMisbehavesAsAFailure) {
  const struct {
    const char* standIn;
    const char* failure;
  } cases[] = {
      {"signal", "was killed by signal Aborted (6)"}, {"hang", "did not end within 200 ms"},
      {"closed", "did not end within 200 ms"},        {"flood", "wrote more than 100000 bytes"},
      {"status-3", "exited with status 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.standIn);
    out_.str("");
    EXPECT_EQ(run(c.standIn), 1);
    const std::string out = out_.str();
    EXPECT_NE(out.find(std::string("input 0 (0 bytes): the program ") + c.failure),
              std::string::npos)
        << out;
    // Searching from "input 1 (" makes sure the failure text is on the second input's report. If
    // that text is missing, both finds give npos and the check fails.
    EXPECT_NE(out.find("the program " + std::string(c.failure), out.find("input 1 (")),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("reproduce: stdin-stress --seed 1 --only 1 -- " + options_.program),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("2 inputs to " + options_.program + ", seed 1: 0 passed, 2 failed"),
              std::string::npos)
        << out;
  }
  // err_ is never reset, so this covers all five cases.
  EXPECT_EQ(err_.str(), "");
}

TEST_F(RunStressTest, PassesAProgramThatEndsWithTheExpectedStatus) {
  const struct {
    const char* standIn;
    int status;
  } cases[] = {{"pass", 0}, {"status-3", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.standIn);
    out_.str("");
    // Runs 20 inputs instead of 2, with --status set to the status each program is expected to
    // exit with.
    options_.count = 20;
    options_.status = c.status;
    EXPECT_EQ(run(c.standIn), 0);
    EXPECT_EQ(out_.str().find("the program"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find(": 20 passed, 0 failed"), std::string::npos) << out_.str();
  }
  EXPECT_EQ(err_.str(), "");
}

TEST_F(RunStressTest, SavesAFailingInputUnderFoldersItMakes) {
  // Three missing folder levels check that saveInput makes parents. onlyOne with index 5 runs just
  // input 5 of seed 42, whose saved bytes must equal makeInput(42, 5).
  const fs::path saveDir = folder_ / "build" / "stress-failures" / "signal";
  options_.saveDir = saveDir.string();
  options_.seed = 42;
  options_.onlyOne = true;
  options_.only = 5;
  EXPECT_EQ(run("signal"), 1);

  const fs::path saved = saveDir / "input-5";
  std::ifstream file(saved, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  EXPECT_EQ(bytes.str(), makeInput(42, 5));
  EXPECT_NE(out_.str().find("input 5 ("), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("  saved as " + saved.string() + "\n"), std::string::npos)
      << out_.str();
  EXPECT_NE(out_.str().find("1 inputs to"), std::string::npos) << out_.str();
  EXPECT_EQ(err_.str(), "");
}

TEST_F(RunStressTest, ReportsAFailingInputItCannotSave) {
  // A regular file where a folder is needed makes create_directories fail, so the failing input is
  // counted as not saved.
  std::ofstream(folder_ / "file") << "not a folder";
  options_.saveDir = (folder_ / "file" / "failures").string();
  options_.count = 1;
  EXPECT_NE(run("signal"), 0);
  EXPECT_EQ(out_.str().find("saved as"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("0 passed, 1 failed (1 not saved)"), std::string::npos) << out_.str();
  EXPECT_EQ(err_.str().rfind("stdin-stress: cannot save input 0 in " + options_.saveDir + ": ", 0),
            0U)
      << err_.str();
}

TEST_F(RunStressTest, MakesItsScratchFileInTmpdirAndLeavesNothingThere) {
  const char* saved = std::getenv("TMPDIR");
  const std::string previous = saved != nullptr ? saved : "";
  const fs::path missing = folder_ / "missing";
  // A TMPDIR that does not exist makes mkostemp fail before any run, which gives status 2.
  setenv("TMPDIR", missing.c_str(), 1);
  EXPECT_EQ(run("pass"), 2);
  EXPECT_NE(err_.str().find("cannot make a scratch file in " + missing.string()), std::string::npos)
      << err_.str();

  setenv("TMPDIR", folder_.c_str(), 1);
  EXPECT_EQ(run("pass"), 0);
  // The folder is empty after a passing session because the scratch file was unlinked as soon as
  // it was made.
  EXPECT_TRUE(fs::is_empty(folder_));
  // Restores TMPDIR so later tests see the environment as it was before.
  if (saved != nullptr) {
    setenv("TMPDIR", previous.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
}

TEST_F(RunStressTest, RefusesAProgramItCannotRun) {
  EXPECT_EQ(run("no-such-program"), 2);
  // access fails with ENOENT, and the text compared is the C library's message for it.
  EXPECT_NE(err_.str().find("cannot run " + options_.program + ": No such file"), std::string::npos)
      << err_.str();
  EXPECT_EQ(out_.str(), "");
}

}  // namespace
