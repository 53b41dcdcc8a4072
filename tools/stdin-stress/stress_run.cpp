// A stdin-stress session: feeds a program its inputs one by one, reports the failing runs and
// saves their inputs.

#include "stress_run.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <system_error>

#include "run_program.hpp"
#include "stress_input.hpp"

// mkostemp replaces the XXXXXX in path in place and opens the file close-on-exec. On failure, fd_
// stays negative and error_ names the folder.
ScratchInput::ScratchInput() {
  const char* tmpdir = std::getenv("TMPDIR");
  // An empty TMPDIR is treated as unset.
  const std::string folder = tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
  std::string path = folder + "/stdin-stress-XXXXXX";
  fd_ = mkostemp(path.data(), O_CLOEXEC);
  if (fd_ < 0) {
    error_ = "cannot make a scratch file in " + folder + ": " + std::strerror(errno);
    return;
  }
  // The name is removed at once; the open descriptor keeps the file alive until the destructor
  // closes it.
  unlink(path.c_str());
}

ScratchInput::~ScratchInput() {
  if (fd_ >= 0) {
    close(fd_);
  }
}

std::string ScratchInput::write(const std::string& bytes) {
  // Truncating first stops a shorter input from keeping the tail of a longer earlier one; empty
  // bytes leave an empty file.
  if (ftruncate(fd_, 0) != 0) {
    return std::string("cannot empty the scratch file: ") + std::strerror(errno);
  }
  std::size_t done = 0;
  // pwrite at explicit offsets loops over partial writes and retries on EINTR. A zero-byte write
  // counts as failure, which would otherwise loop forever. It leaves the descriptor's own file
  // offset unchanged.
  while (done < bytes.size()) {
    const ssize_t n =
        pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return std::string("cannot write the scratch file: ") + std::strerror(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  return "";
}

std::string saveInput(const std::string& dir, const std::string& name, const std::string& bytes) {
  std::error_code error;
  // An existing folder is not an error, and the error_code form reports failure by value instead
  // of throwing.
  std::filesystem::create_directories(dir, error);
  if (error) {
    return error.message();
  }
  std::ofstream file(dir + "/" + name, std::ios::binary | std::ios::trunc);
  if (!file) {
    return std::strerror(errno);
  }
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Checking the stream after close also catches a flush that fails.
  file.close();
  if (!file) {
    return "write failed";
  }
  return "";
}

namespace {

// What a session has seen so far.
struct Tally {
  std::uint64_t runs = 0;
  std::uint64_t failures = 0;
  std::uint64_t unsaved = 0;
  std::uint64_t slowestMs = 0;
  std::uint64_t mostOutput = 0;
};

// Runs `program` once with `input` as its standard input, through the scratch file.
RunOutcome feed(const std::string& program, ScratchInput& scratch, const std::string& input,
                const RunLimits& limits) {
  // When the scratch write fails, the program is not run and run holds only that error.
  RunOutcome run;
  run.error = scratch.write(input);
  if (run.error.empty()) {
    run = runProgram(program, scratch.fd(), limits);
  }
  return run;
}

// Reports failing input `index`, saving it when the options say where. Returns false when the
// input could not be saved.
bool reportFailure(const StressOptions& options, std::uint64_t index, const std::string& input,
                   const std::string& failure, std::ostream& out, std::ostream& err) {
  out << "input " << index << " (" << input.size() << " bytes): the program " << failure << "\n";
  bool saved = true;
  if (!options.saveDir.empty()) {
    const std::string name = "input-" + std::to_string(index);
    const std::string why = saveInput(options.saveDir, name, input);
    if (why.empty()) {
      out << "  saved as " << options.saveDir << "/" << name << "\n";
    } else {
      err << "stdin-stress: cannot save input " << index << " in " << options.saveDir << ": " << why
          << "\n";
      saved = false;
    }
  }
  // The seed and index alone rebuild the input, since makeInput seeds a generator per index.
  out << "  reproduce: stdin-stress --seed " << options.seed << " --only " << index << " -- "
      << options.program << "\n";
  return saved;
}

}  // namespace

int runStress(const StressOptions& options, std::ostream& out, std::ostream& err) {
  // Checked before anything else, so an unrunnable program gives status 2 with nothing on out.
  if (access(options.program.c_str(), X_OK) != 0) {
    err << "stdin-stress: cannot run " << options.program << ": " << std::strerror(errno) << "\n";
    return 2;
  }
  ScratchInput scratch;
  if (!scratch.error().empty()) {
    err << "stdin-stress: " << scratch.error() << "\n";
    return 2;
  }
  const RunLimits limits{options.timeoutMs, options.maxOutput};
  // With --only, the range is just [only, only + 1); otherwise it is [0, count). A count of 0 runs
  // nothing, prints a summary of 0 inputs and returns 0.
  const std::uint64_t first = options.onlyOne ? options.only : 0;
  const std::uint64_t last = options.onlyOne ? options.only + 1 : options.count;

  Tally tally;
  for (std::uint64_t index = first; index < last; ++index) {
    const std::string input = makeInput(options.seed, index);
    const RunOutcome run = feed(options.program, scratch, input, limits);
    // Any run that could not be made stops the session with status 2 and no summary.
    if (!run.error.empty()) {
      err << "stdin-stress: input " << index << ": " << run.error << "\n";
      return 2;
    }
    ++tally.runs;
    tally.slowestMs = std::max(tally.slowestMs, run.millis);
    tally.mostOutput = std::max(tally.mostOutput, run.outputBytes);
    // A non-empty text from judgeRun is the failure, and it is printed after "the program".
    const std::string failure = judgeRun(run, limits, options.status);
    if (!failure.empty()) {
      ++tally.failures;
      if (!reportFailure(options, index, input, failure, out, err)) {
        ++tally.unsaved;
      }
    }
  }

  out << tally.runs << " inputs to " << options.program << ", seed " << options.seed << ": "
      << tally.runs - tally.failures << " passed, " << tally.failures << " failed";
  if (tally.unsaved != 0) {
    out << " (" << tally.unsaved << " not saved)";
  }
  out << "; slowest run " << tally.slowestMs << " ms, most output " << tally.mostOutput
      << " bytes\n";
  // An unsaved input always belongs to a failure, so failures alone decide when 1 is returned.
  return tally.failures == 0 ? 0 : 1;
}
