#include "sequence_reader.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include <zlib.h>

namespace {

// The stream kseq reads: zlib's reader, with its failures kept so that they are never taken for
// the end of the file.
struct Source {
  gzFile file = nullptr;
  bool failed = false;
};

// Reads up to `size` bytes; returns 0 at the end of the stream and on an error, noting it.
int readSource(Source* source, void* buffer, unsigned size) {
  const int got = gzread(source->file, buffer, size);
  if (got < 0) {
    source->failed = true;
    return 0;
  }
  return got;
}

}  // namespace

// kseq's expansion is C written for C compilers; only its warnings are silenced here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#ifdef __clang__
#pragma GCC diagnostic ignored "-Wshorten-64-to-32"
#endif
#include <htslib/kseq.h>
KSEQ_INIT(Source*, readSource)
#pragma GCC diagnostic pop

struct SequenceReader::State {
  Source source;
  kseq_t* records = nullptr;
  ~State() {
    if (records != nullptr) {
      kseq_destroy(records);
    }
    if (source.file != nullptr) {
      gzclose(source.file);
    }
  }
};

namespace {

// Throws when zlib has met an error: a corrupt or truncated gzip stream, or a read error.
void checkStream(gzFile file, bool failed, const std::string& name) {
  int code = Z_OK;
  const char* message = gzerror(file, &code);
  if (code == Z_ERRNO) {
    throw InputError(name + ": read error: " + std::strerror(errno));
  }
  if (code != Z_OK || failed) {
    // zlib's message begins with the path it was opened with ("genome.fa.gz: "), or "<fd:0>: ".
    std::string reason = message != nullptr && *message != '\0' ? message : "read failed";
    const std::size_t colon = reason.rfind(": ");
    if (colon != std::string::npos) {
      reason.erase(0, colon + 2);
    }
    throw InputError(name + ": truncated or corrupt gzip stream (" + reason + ")");
  }
}

}  // namespace

SequenceReader::SequenceReader(const std::string& path)
    : state_(std::make_unique<State>()), name_(path == "-" ? "standard input" : path) {
  if (path == "-") {
    const int descriptor = dup(STDIN_FILENO);
    if (descriptor < 0) {
      throw InputError(name_ + ": " + std::strerror(errno));
    }
    state_->source.file = gzdopen(descriptor, "rb");
    if (state_->source.file == nullptr) {
      close(descriptor);
    }
  } else {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
      throw InputError(name_ + ": " + std::strerror(errno));
    }
    if (S_ISDIR(info.st_mode)) {
      throw InputError(name_ + ": is a directory");
    }
    errno = 0;
    state_->source.file = gzopen(path.c_str(), "rb");
  }
  if (state_->source.file == nullptr) {
    throw InputError(name_ + ": " + (errno != 0 ? std::strerror(errno) : "cannot open"));
  }
  gzbuffer(state_->source.file, 1 << 17);

  int first = gzgetc(state_->source.file);
  while (first == ' ' || first == '\t' || first == '\r' || first == '\n') {
    first = gzgetc(state_->source.file);
  }
  if (first == -1) {
    checkStream(state_->source.file, false, name_);
  } else {
    if (first != '>' && first != '@') {
      throw InputError(name_ +
                       ": neither FASTA nor FASTQ (the first record must begin with '>' "
                       "or '@')");
    }
    gzungetc(first, state_->source.file);
  }
  state_->records = kseq_init(&state_->source);
}

SequenceReader::~SequenceReader() = default;

bool SequenceReader::next() {
  // kseq returns a record's length as an int, so a record of 2^31 bytes or more could come back
  // as a negative code, even as -1, the end of the file. The length it keeps is a size_t: reset
  // before the call, it tells such a record apart, and the reader refuses it rather than lose it.
  state_->records->seq.l = 0;
  const int length = kseq_read(state_->records);
  checkStream(state_->source.file, state_->source.failed, name_);
  if (state_->records->seq.l > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw InputError(name_ + ": record '" + std::string(id()) +
                     "' is too long (2^31 bytes or more)");
  }
  if (length == -1) {
    return false;
  }
  if (length == -2) {
    throw InputError(name_ + ": FASTQ record '" + std::string(id()) +
                     "' has no quality line of its sequence's length");
  }
  if (length < 0) {
    throw InputError(name_ + ": record '" + std::string(id()) + "' is too long");
  }
  return true;
}

std::string_view SequenceReader::id() const {
  return {state_->records->name.s != nullptr ? state_->records->name.s : "",
          state_->records->name.l};
}

std::string SequenceReader::header() const {
  std::string text(id());
  if (state_->records->comment.l > 0) {
    text += ' ';
    text.append(state_->records->comment.s, state_->records->comment.l);
  }
  return text;
}

std::string_view SequenceReader::sequence() const {
  return {state_->records->seq.s != nullptr ? state_->records->seq.s : "", state_->records->seq.l};
}
