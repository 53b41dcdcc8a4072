/*
 * Formats hits as tab-separated or BED6 rows and writes them to a C stream through a string
 * buffer. headerLine and appendRow only build text. HitWriter appends that text to buffer_ and
 * writes it out once the buffer reaches kBufferBytes; flush writes whatever remains and then calls
 * fflush. The first failed write stores its errno in error_. After that, row and flush return
 * false without writing, while header still appends but reports the failure.
 */
#include "hit_writer.hpp"

#include <cerrno>
#include <charconv>

namespace {

constexpr std::size_t kBufferBytes = std::size_t{1} << 16;

}  // namespace

std::string headerLine(const OutputFormat& format) {
  if (format.bed) {
    return "";
  }
  std::string line = "seqID\tpatternName\tpattern\tstrand\tstart\tend";
  if (!format.hideMatched) {
    line += "\tmatched";
  }
  if (format.showMismatches) {
    line += "\tmismatches";
  }
  if (format.similarity) {
    line += "\tsimilarity";
  }
  return line + "\n";
}

std::string formatDouble(double value) {
  char text[64];
  // std::to_chars with no precision gives the shortest text that reads back as the same double,
  // and 64 bytes is enough for any double.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

void appendRow(std::string& line, const OutputFormat& format, std::string_view seqId,
               std::string_view record, const Pattern& pattern, const Hit& hit) {
  const std::size_t length = pattern.sequence.size();
  // end is both the exclusive 0-based end and the inclusive 1-based end. A 4-base hit at start 2
  // prints as 3 and 6 in the table and as 2 and 6 in BED.
  const std::size_t end = hit.start + length;
  line.append(seqId);
  line += '\t';
  if (format.bed) {
    line += std::to_string(hit.start) + '\t' + std::to_string(end) + '\t';
    line.append(pattern.name);
    line += "\t0\t";
    line += hit.strand;
    line += '\n';
    return;
  }
  line.append(pattern.name);
  line += '\t';
  line.append(pattern.sequence);
  line += '\t';
  line += hit.strand;
  line += '\t' + std::to_string(hit.start + 1) + '\t' + std::to_string(end);
  if (!format.hideMatched) {
    line += '\t';
    const std::string_view window = record.substr(hit.start, length);
    if (hit.strand == '+') {
      line.append(window);
    } else {
      // On the minus strand the window is reverse-complemented, so matched shows the bases as read
      // on that strand.
      line += reverseComplement(window);
    }
  }
  if (format.showMismatches) {
    line += '\t' + std::to_string(hit.mismatches);
  }
  if (format.similarity) {
    line += '\t' + formatDouble(similarityOf(length, hit.mismatches));
  }
  line += '\n';
}

bool HitWriter::header() {
  buffer_ += headerLine(format_);
  return error_ == 0;
}

bool HitWriter::row(std::string_view seqId, std::string_view record, const Pattern& pattern,
                    const Hit& hit) {
  if (error_ != 0) {
    return false;
  }
  appendRow(buffer_, format_, seqId, record, pattern, hit);
  // Rows stay in memory while the buffer is under kBufferBytes; once it reaches that size, the
  // whole buffer is written in one fwrite.
  return buffer_.size() < kBufferBytes || writeBuffer();
}

bool HitWriter::writeBuffer() {
  if (error_ != 0) {
    return false;
  }
  if (!buffer_.empty()) {
    // errno is cleared first so that a short write that sets no errno is recorded as EIO rather
    // than a stale code.
    errno = 0;
    const std::size_t written = std::fwrite(buffer_.data(), 1, buffer_.size(), out_);
    if (written != buffer_.size()) {
      error_ = errno != 0 ? errno : EIO;
      return false;
    }
    // The buffer is cleared only after a complete write; a failed write keeps its contents, but
    // error_ stops any retry.
    buffer_.clear();
  }
  return true;
}

bool HitWriter::flush() {
  if (!writeBuffer()) {
    return false;
  }
  errno = 0;
  if (std::fflush(out_) != 0) {
    error_ = errno != 0 ? errno : EIO;
    return false;
  }
  return true;
}
