#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Returns the complement of one base: A and T, C and G, and the IUPAC codes R and Y, K and M,
// B and V, D and H swap, in either case; every other byte (N, S, W, U, anything) stays. Applied
// twice it gives the byte back, so a window's mismatches against a pattern are the same as
// those of its complement against the pattern's complement.
char complementBase(char base);

// Returns `sequence` reverse-complemented: the other strand, read 5' to 3'.
std::string reverseComplement(std::string_view sequence);

// Returns `text` with the letters a to z made capitals.
std::string upperCase(std::string_view text);

// A run of window starts, [first, end), that one task scans. Its text runs from `first` to
// end + patternLength - 1: the overlap with the next chunk is one pattern less one byte.
struct Chunk {
  std::size_t first = 0;
  std::size_t end = 0;
};

// Returns how many chunks of `chunkSize` window starts cover the windows of a record of `length`
// bytes against a pattern of `patternLength` bytes: none when the pattern is empty or longer
// than the record.
std::size_t chunkCount(std::size_t length, std::size_t patternLength, std::size_t chunkSize);

// Returns chunk `index` (from 0, below chunkCount) of those chunks, in start order; the last may
// be shorter. Chunks are computed when needed, so a small chunk size costs no memory.
Chunk chunkAt(std::size_t length, std::size_t patternLength, std::size_t chunkSize,
              std::size_t index);

// A pattern as the output names it, with the forms the search compares.
struct Pattern {
  std::string name;      // the -p text, or the whole header of a pattern file's record
  std::string sequence;  // as given
};

// One window found: its start on the plus strand (0-based), its mismatches against the pattern
// read on `strand`, and that strand ('+' or '-').
struct Hit {
  std::size_t start = 0;
  std::size_t mismatches = 0;
  char strand = '+';
};

// How a record is searched.
struct SearchSettings {
  std::size_t maxMismatches = 0;
  bool bothStrands = true;
  bool ignoreCase = false;
  std::size_t chunkSize = 1000000;
  std::size_t threads = 1;
};

// The hits of one pattern in one chunk of a record, in output order.
struct HitBatch {
  std::size_t pattern = 0;  // index in the pattern list
  std::vector<Hit> hits;    // plus strand: ascending starts; minus strand: descending
  std::size_t windows = 0;  // window starts this batch covered, for progress
};

// Finds every window of `record` with at most settings.maxMismatches mismatches against each
// pattern, on the plus strand and (settings.bothStrands) on the minus strand, where the pattern
// is compared with the reverse complement of the window. Hands the hits to `emit` on the calling
// thread in output order: pattern by pattern, plus-strand hits by ascending start, then
// minus-strand hits by descending start; the order and the hits are the same for any number of
// threads and any chunk size. When `emit` returns false the search stops and returns false.
bool locateInRecord(std::string_view record, const std::vector<Pattern>& patterns,
                    const SearchSettings& settings, const std::function<bool(HitBatch&)>& emit);

// The best windows of one pattern in one record, over the strands searched.
struct BestHits {
  std::size_t mismatches = 0;  // the fewest mismatches of any window on any strand searched
  std::size_t count = 0;       // windows that have that many, both strands (0: no window)
  std::vector<Hit> shown;      // the first `maxShown` of them in output order
};

// Returns, for each pattern, the windows of `record` with the fewest mismatches over the
// strands searched (settings.maxMismatches is not used), with the first `maxShown` of them in
// output order: plus strand by ascending start, then minus strand by descending start.
// `progress`, when given, is called on the calling thread with the window starts of each chunk
// scanned.
std::vector<BestHits> bestInRecord(std::string_view record, const std::vector<Pattern>& patterns,
                                   const SearchSettings& settings, std::size_t maxShown,
                                   const std::function<void(std::size_t)>& progress = {});

// Returns the similarity of a window with `mismatches` mismatches against a pattern of `length`
// bytes: (length - mismatches) / length, computed as findBestSimScore computes it.
double similarityOf(std::size_t length, std::size_t mismatches);
