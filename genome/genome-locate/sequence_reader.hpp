#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// A file that cannot be read as sequences: the message names the file and what is wrong.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the records of a FASTA or FASTQ file, plain or gzip-compressed, one at a time, so that
// only the current record is held in memory. Lines may be wrapped; a record may be empty.
class SequenceReader {
 public:
  // Opens `path`; "-" is standard input. Throws InputError when the file is missing, unreadable
  // or a directory, or when its first byte other than white space begins neither a FASTA ('>')
  // nor a FASTQ ('@') record. An empty file has no records.
  explicit SequenceReader(const std::string& path);
  ~SequenceReader();
  SequenceReader(const SequenceReader&) = delete;
  SequenceReader& operator=(const SequenceReader&) = delete;

  // Reads the next record and returns true, or returns false at the end of the file. Throws
  // InputError on a truncated or corrupt gzip stream, a read error, or a FASTQ record whose
  // quality line is missing or of another length than its sequence.
  bool next();

  // The current record's identifier: its header up to the first white space.
  std::string_view id() const;
  // The current record's whole header line, without '>' or '@' (white space after the
  // identifier becomes one space).
  std::string header() const;
  // The current record's sequence, lines joined. Valid until the next call of next().
  std::string_view sequence() const;
  // The name of the file in messages: its path, or "standard input".
  const std::string& displayName() const { return name_; }

 private:
  struct State;
  std::unique_ptr<State> state_;
  std::string name_;
};
