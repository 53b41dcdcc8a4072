/*
 * Turns parsed options into a run: it loads the patterns, maps the options onto the writer's
 * format and the search settings, then scans each genome file record by record. A plain search
 * streams rows to the writer through a callback as batches arrive, while --best gathers each
 * record's per-pattern best hits and writes them after. A single `writing` flag carries the first
 * failed write through every loop so the run stops there. The first unreadable genome file ends
 * the run with status 1 once earlier rows are flushed. Progress is drawn from the window counts
 * each search reports.
 */
#include "locate_run.hpp"

#include <unistd.h>

#include <chrono>

#include "hit_writer.hpp"
#include "output_check.hpp"
#include "sequence_reader.hpp"

namespace {

// Shows on a terminal how far the search of the current record has got, once a run has lasted
// a second, at most five times a second, and clears the line at the end.
class Progress {
 public:
  // Drawing needs both the caller's consent and a terminal on `err`; start_ marks the run's start
  // so nothing shows in its first second.
  Progress(std::FILE* err, bool enabled)
      : err_(err), enabled_(enabled && isatty(fileno(err)) != 0), start_(Clock::now()) {}
  // Clears only a line that was drawn: "\r" returns to the line's start and "\033[K" erases it, so
  // later messages begin on a clean line.
  ~Progress() {
    if (shown_) {
      std::fputs("\r\033[K", err_);
    }
  }
  // Copies are barred so one object alone owns and clears the line.
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // Notes the record now searched and the window starts its search covers in all.
  void record(std::string_view id, std::size_t total) {
    id_ = id;
    total_ = total;
    // The count restarts for each record, so the percentage is of the current record only.
    done_ = 0;
  }

  // Adds `windows` finished window starts, and redraws the line when it is due.
  void advance(std::size_t windows) {
    done_ += windows;
    if (!enabled_) {
      return;
    }
    const Clock::time_point now = Clock::now();
    // last_ starts as a default time point, so the 200 ms gap does not hold back the first draw
    // once a second has passed.
    if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(200)) {
      return;
    }
    last_ = now;
    shown_ = true;
    // A record that no pattern fits has no window starts and shows 100% instead of dividing by
    // zero; 250 of 1000 done shows " 25.0%".
    const double share =
        total_ == 0 ? 1.0 : static_cast<double>(done_) / static_cast<double>(total_);
    std::fprintf(err_, "\rgenome-locate: %s %5.1f%%\033[K", id_.c_str(), 100.0 * share);
    std::fflush(err_);
  }

 private:
  using Clock = std::chrono::steady_clock;
  std::FILE* err_;
  bool enabled_;
  bool shown_ = false;
  Clock::time_point start_;
  Clock::time_point last_;
  std::string id_;
  std::size_t total_ = 0;
  std::size_t done_ = 0;
};

// Window starts a record's search covers over every pattern and strand, for progress.
std::size_t windowsToScan(std::size_t length, const std::vector<Pattern>& patterns,
                          bool bothStrands) {
  // For a 10-base record and patterns of 3 and 12 bases: 8 starts for the first, none for the
  // second, which cannot fit; 16 with both strands.
  std::size_t total = 0;
  for (const Pattern& pattern : patterns) {
    if (pattern.sequence.size() <= length) {
      total += length - pattern.sequence.size() + 1;
    }
  }
  return bothStrands ? 2 * total : total;
}

}  // namespace

std::vector<Pattern> loadPatterns(const LocateOptions& options) {
  // -p patterns come first, each named by its own text, then the file's records.
  std::vector<Pattern> patterns;
  for (const std::string& text : options.patterns) {
    patterns.push_back({text, text});
  }
  if (options.patternFile.empty()) {
    return patterns;
  }
  SequenceReader reader(options.patternFile);
  while (reader.next()) {
    if (reader.sequence().empty()) {
      throw InputError(reader.displayName() + ": pattern '" + reader.header() + "' is empty");
    }
    patterns.push_back({reader.header(), std::string(reader.sequence())});
  }
  // Reached only with no -p pattern and a file holding no records.
  if (patterns.empty()) {
    throw InputError(reader.displayName() + ": holds no patterns");
  }
  return patterns;
}

int runLocate(const LocateOptions& options, std::FILE* out, std::FILE* err) {
  std::vector<Pattern> patterns;
  try {
    // Patterns load before the header is written, so a bad pattern file leaves `out` empty.
    patterns = loadPatterns(options);
  } catch (const InputError& error) {
    std::fprintf(err, "genome-locate: %s\n", error.what());
    return 1;
  }

  OutputFormat format;
  format.bed = options.bed;
  format.hideMatched = options.hideMatched;
  format.showMismatches = options.showMismatches;
  format.similarity = options.best;
  HitWriter writer(out, format);
  SearchSettings settings;
  settings.maxMismatches = options.maxMismatches;
  settings.bothStrands = !options.onlyPositiveStrand;
  settings.ignoreCase = options.ignoreCase;
  settings.chunkSize = options.chunkSize;
  settings.threads = options.threads;

  int status = 0;
  // The header row comes first; if it fails, no genome is read.
  bool writing = writer.header();
  {
    // Scoped so the progress line is cleared before the final flush.
    Progress progress(err, !options.quiet);
    for (const std::string& path : options.genomes) {
      if (!writing) {
        break;
      }
      try {
        SequenceReader reader(path);
        // Testing `writing` before next() stops reading at the first failed row.
        while (writing && reader.next()) {
          const std::string_view id = reader.id();
          const std::string_view record = reader.sequence();
          // The total is set before either search reports windows, since advance divides by it.
          progress.record(id, windowsToScan(record.size(), patterns, settings.bothStrands));
          if (options.best) {
            const std::vector<BestHits> best =
                bestInRecord(record, patterns, settings, options.maxBest,
                             [&](std::size_t windows) { progress.advance(windows); });
            // `best` holds one entry per pattern in pattern order, so p also indexes `patterns`.
            for (std::size_t p = 0; p < best.size() && writing; ++p) {
              for (const Hit& hit : best[p].shown) {
                // Once a row fails, row is not called again while the loops run out.
                writing = writing && writer.row(id, record, patterns[p], hit);
              }
              // With 25 tied windows and --max-best 10, ten rows are written and the note reports
              // 25 and 10.
              if (best[p].count > best[p].shown.size() && !options.quiet) {
                std::fprintf(err,
                             "genome-locate: note: %s, pattern '%s': %zu windows tie for the "
                             "best similarity; the first %zu are shown (--max-best)\n",
                             std::string(id).c_str(), patterns[p].name.c_str(), best[p].count,
                             best[p].shown.size());
              }
            }
            continue;
          }
          // The callback returns false at the first failed row; locateInRecord's result becomes
          // `writing`.
          writing = locateInRecord(record, patterns, settings, [&](HitBatch& batch) {
            for (const Hit& hit : batch.hits) {
              if (!writer.row(id, record, patterns[batch.pattern], hit)) {
                return false;
              }
            }
            // Progress counts a batch only after all its rows are written.
            progress.advance(batch.windows);
            return true;
          });
        }
      } catch (const InputError& error) {
        // Rows found before the bad file are flushed first so they reach `out`; if that flush
        // fails, the message is dropped in favour of the write error.
        writing = writer.flush();
        if (writing) {
          std::fprintf(err, "genome-locate: %s\n", error.what());
        }
        status = 1;
        break;
      }
    }
  }
  if (writing) {
    // Skipped when writing already failed, including a failed flush after an input error.
    writing = writer.flush();
  }
  if (!writing) {
    // No message is written here; the error goes to noteOutputError for the exit check.
    noteOutputError(writer.error());
    return 1;
  }
  return status;
}
