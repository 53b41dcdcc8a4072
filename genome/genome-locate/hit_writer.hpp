#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "locate_search.hpp"

// Which columns the rows carry.
struct OutputFormat {
  bool bed = false;             // BED6 rows, no header
  bool hideMatched = false;     // no matched column
  bool showMismatches = false;  // a mismatches column
  bool similarity = false;      // a similarity column (--best)
};

// Returns the header line of the tab-separated output, newline included; empty for BED.
std::string headerLine(const OutputFormat& format);

// Appends one row for `hit` of `pattern` in the record `seqId` whose sequence is `record`:
// tab-separated columns, or BED6 (start 0-based, score 0). `matched` is the window read on the
// hit's strand, in the record's case.
void appendRow(std::string& line, const OutputFormat& format, std::string_view seqId,
               std::string_view record, const Pattern& pattern, const Hit& hit);

// Returns a double as the shortest text that reads back as the same value ("1", "0.95").
std::string formatDouble(double value);

// Writes rows to a C stream through a buffer, and keeps the first write error.
class HitWriter {
 public:
  HitWriter(std::FILE* out, OutputFormat format) : out_(out), format_(format) {}

  // Writes the header line (nothing for BED). Returns false once a write has failed.
  bool header();
  // Writes the row of one hit; see appendRow. Returns false once a write has failed.
  bool row(std::string_view seqId, std::string_view record, const Pattern& pattern, const Hit& hit);
  // Writes what the buffer holds and flushes the stream. Returns false once a write has failed.
  bool flush();
  // The errno of the first failed write, or 0.
  int error() const { return error_; }

 private:
  bool writeBuffer();

  std::FILE* out_;
  OutputFormat format_;
  std::string buffer_;
  int error_ = 0;
};
