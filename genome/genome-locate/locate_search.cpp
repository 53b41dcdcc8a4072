#include "locate_search.hpp"

#include <algorithm>
#include <array>

#include "ordered_pool.hpp"
#include "window_scan.hpp"

namespace {

std::array<char, 256> makeComplements() {
  std::array<char, 256> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i] = static_cast<char>(i);
  }
  const char* const pairs[] = {"AT", "CG", "RY", "KM", "BV", "DH"};
  for (const char* pair : pairs) {
    for (const int lower : {0, 'a' - 'A'}) {
      const auto first = static_cast<unsigned char>(pair[0] + lower);
      const auto second = static_cast<unsigned char>(pair[1] + lower);
      table[first] = static_cast<char>(second);
      table[second] = static_cast<char>(first);
    }
  }
  return table;
}

// One unit of work: a chunk of window starts of one pattern on one strand.
struct Task {
  std::size_t pattern = 0;
  char strand = '+';
  Chunk chunk;
};

// The forms of a pattern that the scan compares with the record's plus strand: the pattern
// itself for plus-strand hits, its reverse complement for minus-strand hits.
struct SearchForms {
  std::string plus;
  std::string minus;
};

std::vector<SearchForms> prepare(const std::vector<Pattern>& patterns, bool ignoreCase) {
  std::vector<SearchForms> forms;
  forms.reserve(patterns.size());
  for (const Pattern& pattern : patterns) {
    std::string plus = ignoreCase ? upperCase(pattern.sequence) : pattern.sequence;
    std::string minus = reverseComplement(plus);
    forms.push_back({std::move(plus), std::move(minus)});
  }
  return forms;
}

// The tasks of a record in output order: for each pattern, the plus-strand chunks in start
// order, then the minus-strand chunks from the last to the first. Each task is computed from
// its index, so the plan holds a few numbers a pattern however many chunks there are.
class TaskPlan {
 public:
  TaskPlan(std::size_t length, const std::vector<Pattern>& patterns, const SearchSettings& settings)
      : length_(length), chunkSize_(settings.chunkSize), bothStrands_(settings.bothStrands) {
    offsets_.push_back(0);
    for (const Pattern& pattern : patterns) {
      lengths_.push_back(pattern.sequence.size());
      chunks_.push_back(chunkCount(length, pattern.sequence.size(), chunkSize_));
      offsets_.push_back(offsets_.back() + (bothStrands_ ? 2 : 1) * chunks_.back());
    }
  }

  std::size_t size() const { return offsets_.back(); }

  Task operator[](std::size_t index) const {
    const auto after = std::upper_bound(offsets_.begin(), offsets_.end(), index);
    const auto pattern = static_cast<std::size_t>(after - offsets_.begin()) - 1;
    const std::size_t local = index - offsets_[pattern];
    const std::size_t chunks = chunks_[pattern];
    const bool plus = local < chunks;
    const std::size_t chunk = plus ? local : chunks - 1 - (local - chunks);
    return {pattern, plus ? '+' : '-', chunkAt(length_, lengths_[pattern], chunkSize_, chunk)};
  }

 private:
  std::size_t length_;
  std::size_t chunkSize_;
  bool bothStrands_;
  std::vector<std::size_t> lengths_;  // each pattern's length
  std::vector<std::size_t> chunks_;   // each pattern's chunks on one strand
  std::vector<std::size_t> offsets_;  // each pattern's first task, then the number of tasks
};

// The text a task scans: the record's bytes under the chunk's windows, made capitals for -i.
class ChunkText {
 public:
  ChunkText(std::string_view record, const Chunk& chunk, std::size_t patternLength, bool ignoreCase)
      : view_(record.substr(chunk.first, chunk.end - chunk.first + patternLength - 1)) {
    if (ignoreCase) {
      folded_ = upperCase(view_);
      view_ = folded_;
    }
  }
  std::string_view view() const { return view_; }

 private:
  std::string_view view_;
  std::string folded_;
};

// Records above this many bytes times patterns are scanned by the pool; below it, starting
// threads costs more than it saves.
constexpr std::size_t kThreadedWork = std::size_t{1} << 20;

std::size_t threadsFor(std::string_view record, const std::vector<Pattern>& patterns,
                       const SearchSettings& settings) {
  return record.size() * patterns.size() < kThreadedWork ? 1 : settings.threads;
}

}  // namespace

char complementBase(char base) {
  static const std::array<char, 256> table = makeComplements();
  return table[static_cast<unsigned char>(base)];
}

std::string reverseComplement(std::string_view sequence) {
  std::string result(sequence.rbegin(), sequence.rend());
  for (char& base : result) {
    base = complementBase(base);
  }
  return result;
}

std::string upperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - ('a' - 'A'));
    }
  }
  return result;
}

std::size_t chunkCount(std::size_t length, std::size_t patternLength, std::size_t chunkSize) {
  if (patternLength == 0 || patternLength > length || chunkSize == 0) {
    return 0;
  }
  const std::size_t starts = length - patternLength + 1;
  return starts / chunkSize + (starts % chunkSize != 0 ? 1 : 0);
}

Chunk chunkAt(std::size_t length, std::size_t patternLength, std::size_t chunkSize,
              std::size_t index) {
  const std::size_t starts = length - patternLength + 1;
  const std::size_t first = index * chunkSize;
  return {first, first + std::min(chunkSize, starts - first)};
}

double similarityOf(std::size_t length, std::size_t mismatches) {
  return static_cast<double>(length - mismatches) / static_cast<double>(length);
}

bool locateInRecord(std::string_view record, const std::vector<Pattern>& patterns,
                    const SearchSettings& settings, const std::function<bool(HitBatch&)>& emit) {
  const std::vector<SearchForms> forms = prepare(patterns, settings.ignoreCase);
  const TaskPlan tasks(record.size(), patterns, settings);
  const std::function<HitBatch(std::size_t)> work = [&](std::size_t index) {
    const Task task = tasks[index];
    const SearchForms& form = forms[task.pattern];
    const std::string& sequence = task.strand == '+' ? form.plus : form.minus;
    const ChunkText text(record, task.chunk, sequence.size(), settings.ignoreCase);
    const std::vector<WindowHit> found =
        windowsWithin(text.view(), sequence, settings.maxMismatches);
    HitBatch batch;
    batch.pattern = task.pattern;
    batch.windows = task.chunk.end - task.chunk.first;
    batch.hits.reserve(found.size());
    for (const WindowHit& window : found) {
      batch.hits.push_back({task.chunk.first + window.start, window.mismatches, task.strand});
    }
    if (task.strand == '-') {
      std::reverse(batch.hits.begin(), batch.hits.end());
    }
    return batch;
  };
  return runInOrder<HitBatch>(tasks.size(), threadsFor(record, patterns, settings), work, emit);
}

std::vector<BestHits> bestInRecord(std::string_view record, const std::vector<Pattern>& patterns,
                                   const SearchSettings& settings, std::size_t maxShown,
                                   const std::function<void(std::size_t)>& progress) {
  const std::vector<SearchForms> forms = prepare(patterns, settings.ignoreCase);
  const TaskPlan tasks(record.size(), patterns, settings);
  auto sequenceOf = [&](const Task& task) -> const std::string& {
    return task.strand == '+' ? forms[task.pattern].plus : forms[task.pattern].minus;
  };
  const std::function<BestWindows(std::size_t)> work = [&](std::size_t index) {
    const Task task = tasks[index];
    const ChunkText text(record, task.chunk, sequenceOf(task).size(), settings.ignoreCase);
    return bestWindows(text.view(), sequenceOf(task), maxShown);
  };
  std::vector<BestWindows> found;
  found.reserve(tasks.size());
  const std::function<bool(BestWindows&)> keep = [&](BestWindows& best) {
    if (progress) {
      const Chunk chunk = tasks[found.size()].chunk;
      progress(chunk.end - chunk.first);
    }
    found.push_back(std::move(best));
    return true;
  };
  runInOrder<BestWindows>(tasks.size(), threadsFor(record, patterns, settings), work, keep);

  std::vector<BestHits> results(patterns.size());
  for (std::size_t t = 0; t < tasks.size(); ++t) {
    if (found[t].count == 0) {
      continue;
    }
    BestHits& result = results[tasks[t].pattern];
    if (result.count == 0 || found[t].mismatches < result.mismatches) {
      result.mismatches = found[t].mismatches;
      result.count = 0;
    }
    if (found[t].mismatches == result.mismatches) {
      result.count += found[t].count;
    }
  }
  // Tasks are in output order, so the rows are the first starts of the best chunks in turn;
  // a minus-strand chunk lists its starts backwards, and when bestWindows kept only the first
  // `maxShown` of them, the chunk is scanned again for all of its best windows.
  for (std::size_t t = 0; t < tasks.size(); ++t) {
    const Task task = tasks[t];
    BestHits& result = results[task.pattern];
    if (found[t].count == 0 || found[t].mismatches != result.mismatches ||
        result.shown.size() >= maxShown) {
      continue;
    }
    std::vector<std::size_t> starts = std::move(found[t].starts);
    if (task.strand == '-') {
      if (found[t].count > starts.size()) {
        const ChunkText text(record, task.chunk, sequenceOf(task).size(), settings.ignoreCase);
        starts.clear();
        for (const WindowHit& window :
             windowsWithin(text.view(), sequenceOf(task), result.mismatches)) {
          starts.push_back(window.start);
        }
      }
      std::reverse(starts.begin(), starts.end());
    }
    for (const std::size_t start : starts) {
      if (result.shown.size() >= maxShown) {
        break;
      }
      result.shown.push_back({task.chunk.first + start, result.mismatches, task.strand});
    }
  }
  return results;
}
