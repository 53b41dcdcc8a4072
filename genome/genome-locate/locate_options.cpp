/*
 * Parses genome-locate's arguments with CLI11 into a CommandLine: the options, whether to run, the
 * text for standard output or error, and the exit status. Numeric options are taken as text and
 * converted afterwards by parseCount, so each error names its option and allowed range. Help and
 * version return early with their text, and every usage error sets status 2.
 */
#include "locate_options.hpp"

#include <algorithm>
#include <limits>

#include <CLI/CLI.hpp>

// The version text comes from the GENOME_LOCATE_VERSION macro set at build time; --version prints
// it after the program name.
const char kLocateVersion[] = GENOME_LOCATE_VERSION;

namespace {

const char kDescription[] =
    "Finds every window of each genome record that matches a pattern with at most K mismatches,\n"
    "on both strands, and writes one tab-separated row a hit.";

// The footer is printed after the option list by --help.
const char kFooter[] =
    "Output: a header, then seqID, patternName, pattern, strand, start, end (1-based, inclusive,\n"
    "on the plus strand) and matched (the window as read on the hit's strand), then mismatches\n"
    "(--show-mismatches) and similarity (--best). Rows come record by record, pattern by pattern\n"
    "(in the order given); plus-strand hits by ascending start, then minus-strand hits by\n"
    "descending start. --best writes, for each record and pattern, the windows that reach the\n"
    "highest similarity ((length - mismatches) / length, over both strands): the first\n"
    "--max-best of them in that order; when more windows tie, a note on standard error says how\n"
    "many were left out.\n"
    "\n"
    "Comparison is byte for byte: N matches only N, and case counts unless -i is given.\n"
    "\n"
    "Exit status: 0 done, 1 an input or output error, 2 a usage error.\n"
    "\n"
    "Examples:\n"
    "  $ genome-locate -m 2 -p ACGTTGCAAC -p GATTACA genome.fa.gz\n"
    "  $ genome-locate --best -f primers.fa reads.fq -\n";

// Returns the option's names as the error line shows them: "-m/--max-mismatch".
std::string optionName(const CLI::Option* option) {
  // Short names come first, then long names, each followed by a slash that pop_back removes from
  // the end. For -p,--pattern this gives "-p/--pattern"; an option with no dash names falls back
  // to get_name.
  std::string name;
  for (const std::string& letter : option->get_snames()) {
    name += "-" + letter + "/";
  }
  for (const std::string& word : option->get_lnames()) {
    name += "--" + word + "/";
  }
  if (!name.empty()) {
    name.pop_back();
  }
  return name.empty() ? option->get_name() : name;
}

}  // namespace

// Accepts only plain decimal digits, so empty text, signs, spaces and points all fail. value is
// written only on success, so a failure leaves the caller's value untouched.
bool parseCount(const std::string& text, std::size_t minimum, std::size_t& value) {
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  std::size_t result = 0;
  const std::size_t limit = std::numeric_limits<std::size_t>::max();
  for (const char c : text) {
    const auto digit = static_cast<std::size_t>(c - '0');
    // With integer division, result * 10 + digit fits in size_t exactly when result is at most
    // (limit - digit) / 10. The check therefore rejects the first digit that would overflow,
    // before the multiplication happens.
    if (result > (limit - digit) / 10) {
      return false;
    }
    result = result * 10 + digit;
  }
  // The minimum is checked once the whole number is known, so "0" passes the digit test but fails
  // here when the minimum is 1.
  if (result < minimum) {
    return false;
  }
  value = result;
  return true;
}

CommandLine parseCommandLine(const std::vector<std::string>& args, std::size_t defaultThreads) {
  CommandLine result;
  LocateOptions& options = result.options;
  // Clamping means a machine that reports 0 cores still gets one thread, and the -j text below
  // starts from the clamped value.
  options.threads = std::clamp<std::size_t>(defaultThreads, 1, kMaxThreads);

  CLI::App app{kDescription, "genome-locate"};
  app.footer(kFooter);
  app.set_version_flag("--version", std::string("genome-locate ") + kLocateVersion);
  // CLI11 only stores these as text; parseCount converts them after parsing. The defaults are the
  // LocateOptions values written as decimal strings.
  std::string maxMismatches = "0";
  std::string threads = std::to_string(options.threads);
  std::string maxBest = std::to_string(options.maxBest);
  std::string chunkSize = std::to_string(options.chunkSize);

  // allow_extra_args(false) makes each -p take exactly one value, so the next word goes to GENOME
  // instead.
  auto* pattern = app.add_option("-p,--pattern", options.patterns,
                                 "a pattern to search for (repeatable); it names itself")
                      ->allow_extra_args(false)
                      ->type_name("SEQ");
  auto* patternFile =
      app.add_option("-f,--pattern-file", options.patternFile,
                     "FASTA/FASTQ file of patterns, each named by its whole header line")
          ->type_name("FILE");
  // Giving both -p and -f is a parse error, reported with status 2 below.
  pattern->excludes(patternFile);
  app.add_option("-m,--max-mismatch", maxMismatches, "most mismatches a hit may have")
      ->type_name("K")
      ->default_str("0");
  app.add_flag("-P,--only-positive-strand", options.onlyPositiveStrand,
               "search the plus strand only");
  app.add_flag("-i,--ignore-case", options.ignoreCase,
               "compare letters regardless of case (matched keeps the file's case)");
  auto* bed = app.add_flag("--bed", options.bed,
                           "write BED6: seqID, start (0-based), end, patternName, 0, strand");
  app.add_flag("-M,--hide-matched", options.hideMatched, "leave out the matched column");
  auto* showMismatches = app.add_flag("--show-mismatches", options.showMismatches,
                                      "add a mismatches column: each hit's mismatch count");
  auto* best = app.add_flag("--best", options.best,
                            "only the best windows of each record and pattern, with a "
                            "similarity column");
  app.add_option("--max-best", maxBest, "rows --best writes per record and pattern at most")
      ->type_name("N")
      ->default_str(maxBest);
  app.add_option("-j,--threads", threads,
                 "threads that scan a record (default: the machine's cores)")
      ->type_name("N");
  app.add_option("--chunk-size", chunkSize, "window starts one thread scans at a time")
      ->type_name("N")
      ->default_str(chunkSize);
  app.add_flag("--quiet", options.quiet, "no progress or notes on standard error");
  app.add_option("GENOME", options.genomes, "FASTA/FASTQ files, plain or gzip; - is standard input")
      ->type_name("GENOME")
      ->required();
  // BED6 has fixed columns, so --best and --show-mismatches are each refused together with --bed.
  best->excludes(bed);
  showMismatches->excludes(bed);

  // CLI11's parse of a vector takes the arguments last first, so the list is reversed before the
  // call.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    result.out = app.help();
    return result;
  } catch (const CLI::CallForVersion&) {
    result.out = app.version() + "\n";
    return result;
  } catch (const CLI::ParseError& error) {
    result.status = 2;
    result.err = std::string("genome-locate: ") + error.what() + " (--help shows the usage)\n";
    return result;
  }

  // Threads beyond a few hundred only cost memory and may fail to start, so -j has a ceiling.
  constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();
  // The fields are references, so the loop checks each option's text and writes straight into
  // options. For example, "-j 0" fails its minimum and gives "'0' is not a whole number from 1 to
  // " followed by kMaxThreads. kAny means no upper bound, and the message then leaves out the "to"
  // part.
  const struct {
    const char* name;
    const std::string& text;
    std::size_t minimum;
    std::size_t maximum;
    std::size_t& value;
  } counts[] = {{"-m/--max-mismatch", maxMismatches, 0, kAny, options.maxMismatches},
                {"-j/--threads", threads, 1, kMaxThreads, options.threads},
                {"--max-best", maxBest, 1, kAny, options.maxBest},
                {"--chunk-size", chunkSize, 1, kAny, options.chunkSize}};
  for (const auto& count : counts) {
    // parseCount may already have stored a value above the maximum; the function then returns with
    // run unset, so that value is never used.
    if (!parseCount(count.text, count.minimum, count.value) || count.value > count.maximum) {
      result.status = 2;
      result.err = std::string("genome-locate: ") + count.name + ": '" + count.text +
                   "' is not a whole number from " + std::to_string(count.minimum) +
                   (count.maximum == kAny ? "" : " to " + std::to_string(count.maximum)) + "\n";
      return result;
    }
  }
  // CLI11 cannot require "one of -p or -f", so the check is done here.
  if (options.patterns.empty() && options.patternFile.empty()) {
    result.status = 2;
    result.err = "genome-locate: give patterns with -p/--pattern or -f/--pattern-file\n";
    return result;
  }
  // CLI11 accepts -p "" as a value, so empty patterns are refused here. Checks run in order, so
  // only the first problem is reported.
  for (const std::string& text : options.patterns) {
    if (text.empty()) {
      result.status = 2;
      result.err = "genome-locate: " + optionName(pattern) + ": a pattern is empty\n";
      return result;
    }
  }
  // run is set only after every check has passed.
  result.run = true;
  return result;
}
