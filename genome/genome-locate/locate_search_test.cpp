/*
 * Checks the strand search against simple references: reverseComplement on fixed strings and on
 * every byte value, chunk boundaries on small cases, locateInRecord against a byte-for-byte scan
 * over random records, chunk sizes and thread counts, the early stop when the consumer refuses,
 * and bestInRecord against findBestSimScore on both strands, with its tie order and cap. Random
 * inputs come from mt19937_64 generators with fixed seeds, so every run sees the same cases.
 */
#include "locate_search.hpp"

#include <cstddef>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "bits_of.hpp"
#include "similarity.hpp"

namespace {

TEST(ReverseComplementTest, ComplementsBasesAndIupacCodesInEitherCase) {
  // Reversed, the input reads UWSNHDVBMKYRTGCA; swapping each pair gives the expected text, while
  // N, S, W and U keep their bytes.
  EXPECT_EQ(reverseComplement("ACGTRYKMBVDHNSWU"), "UWSNDHBVKMRYACGT");
  // Lower case stays lower case, and bytes outside the pairs, such as '-' and 'x', only change
  // place.
  EXPECT_EQ(reverseComplement("aacgtN-x"), "x-Nacgtt");
  EXPECT_EQ(reverseComplement(""), "");
  // All 256 byte values must come back after two complements, which is what makes a window's
  // mismatches equal on either strand.
  for (int byte = 0; byte < 256; ++byte) {
    const char base = static_cast<char>(byte);
    EXPECT_EQ(complementBase(complementBase(base)), base) << byte;
  }
}

TEST(ChunkTest, CoversEveryWindowStartOnceInOrder) {
  // With length 10 and pattern 3 there are 8 window starts (0 to 7): chunk size 4 gives
  // {0,4},{4,8}, and any size from 8 up gives one chunk; a pattern as long as the record leaves
  // one start, an empty or longer one none.
  const struct {
    std::size_t length, patternLength, chunkSize;
    std::vector<std::pair<std::size_t, std::size_t>> chunks;
  } cases[] = {
      {10, 3, 4, {{0, 4}, {4, 8}}},
      {10, 3, 8, {{0, 8}}},
      {10, 3, 100, {{0, 8}}},
      {10, 10, 1, {{0, 1}}},
      {10, 11, 4, {}},
      {10, 0, 4, {}},
      {9, 1, 3, {{0, 3}, {3, 6}, {6, 9}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + "/" + std::to_string(c.patternLength) + "/" +
                 std::to_string(c.chunkSize));
    std::vector<std::pair<std::size_t, std::size_t>> chunks;
    const std::size_t count = chunkCount(c.length, c.patternLength, c.chunkSize);
    // Chunks are asked for by index, as a task would ask for them, and must join end to end.
    for (std::size_t i = 0; i < count; ++i) {
      const Chunk chunk = chunkAt(c.length, c.patternLength, c.chunkSize, i);
      chunks.emplace_back(chunk.first, chunk.end);
    }
    EXPECT_EQ(chunks, c.chunks);
  }
}

std::string randomText(std::mt19937_64& random, std::size_t length, const std::string& alphabet) {
  std::string text(length, ' ');
  for (char& c : text) {
    c = alphabet[random() % alphabet.size()];
  }
  return text;
}

using HitKey =
    std::tuple<std::size_t, char, std::size_t, std::size_t>;  // pattern, strand, start, mm

// Every hit, in output order, by comparing each window of each strand byte for byte.
std::vector<HitKey> plainHits(const std::string& record, const std::vector<Pattern>& patterns,
                              const SearchSettings& settings) {
  std::vector<HitKey> hits;
  // With ignoreCase, bytes are compared through upperCase of a one-byte string.
  auto fold = [&](char c) { return settings.ignoreCase ? upperCase(std::string(1, c))[0] : c; };
  for (std::size_t p = 0; p < patterns.size(); ++p) {
    const std::string& pattern = patterns[p].sequence;
    // A pattern longer than the record has no window on either strand.
    if (pattern.size() > record.size()) {
      continue;
    }
    for (const char strand : {'+', '-'}) {
      if (strand == '-' && !settings.bothStrands) {
        continue;
      }
      std::vector<HitKey> strandHits;
      // The bound is an addition, so no size subtraction can wrap below zero.
      for (std::size_t start = 0; start + pattern.size() <= record.size(); ++start) {
        std::string window = record.substr(start, pattern.size());
        if (strand == '-') {
          window = reverseComplement(window);
        }
        std::size_t mismatches = 0;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
          mismatches += fold(window[i]) != fold(pattern[i]) ? 1U : 0U;
        }
        if (mismatches <= settings.maxMismatches) {
          strandHits.emplace_back(p, strand, start, mismatches);
        }
      }
      // Minus-strand hits are found by ascending start and reversed into the descending output
      // order.
      if (strand == '-') {
        std::reverse(strandHits.begin(), strandHits.end());
      }
      hits.insert(hits.end(), strandHits.begin(), strandHits.end());
    }
  }
  return hits;
}

TEST(LocateInRecordTest, FindsWhatAPlainScanFindsInOutputOrderForAnyChunksAndThreads) {
  std::mt19937_64 random(7);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    // Every third round mixes lower case and N into record and patterns.
    const std::string alphabet = round % 3 == 0 ? "ACGTNacgt" : "ACGT";
    const std::string record = randomText(random, 1 + random() % 300, alphabet);
    std::vector<Pattern> patterns;
    for (int p = 0; p < 3; ++p) {
      std::string pattern = randomText(random, 1 + random() % 12, alphabet);
      // Pattern 0 is the reverse complement of a piece of the record, so the minus strand has at
      // least one exact hit.
      if (p == 0 && record.size() >= pattern.size()) {
        pattern = reverseComplement(
            record.substr(random() % (record.size() - pattern.size() + 1), pattern.size()));
      }
      patterns.push_back({"p" + std::to_string(p), pattern});
    }
    SearchSettings settings;
    settings.maxMismatches = random() % 4;
    // The plus strand alone is searched on rounds 1, 5, 9 and so on; case is ignored on rounds 0,
    // 5, 10 and so on.
    settings.bothStrands = round % 4 != 1;
    settings.ignoreCase = round % 5 == 0;
    const std::vector<HitKey> expected = plainHits(record, patterns, settings);
    // Size 1 makes one chunk per start, 7 runs on three threads, and 1000 holds any record here
    // (at most 300 bytes) in one chunk.
    for (const std::size_t chunkSize : {std::size_t{1}, std::size_t{7}, std::size_t{1000}}) {
      settings.chunkSize = chunkSize;
      settings.threads = chunkSize == 7 ? 3 : 1;
      std::vector<HitKey> found;
      // Hits are appended in the order the batches arrive, so the comparison checks order as well
      // as content.
      EXPECT_TRUE(locateInRecord(record, patterns, settings, [&](HitBatch& batch) {
        for (const Hit& hit : batch.hits) {
          found.emplace_back(batch.pattern, hit.strand, hit.start, hit.mismatches);
        }
        return true;
      }));
      EXPECT_EQ(found, expected) << "chunk size " << chunkSize;
    }
  }
}

TEST(LocateInRecordTest, StopsWhenTheConsumerRefuses) {
  const std::string record(5000, 'A');
  SearchSettings settings;
  settings.chunkSize = 10;
  settings.threads = 2;
  int batches = 0;
  EXPECT_FALSE(
      locateInRecord(record, {{"a", "AAA"}}, settings, [&](HitBatch&) { return ++batches < 3; }));
  EXPECT_EQ(batches, 3);
}

TEST(BestInRecordTest, ReachesFindBestSimScoreOverBothStrandsBitForBit) {
  std::mt19937_64 random(11);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    const std::string record = randomText(random, 1 + random() % 400, "ACGT");
    const std::string pattern = randomText(random, 1 + random() % 30, "ACGT");
    SearchSettings settings;
    settings.chunkSize = 1 + random() % 50;
    settings.threads = 2;
    const std::vector<BestHits> best = bestInRecord(record, {{"p", pattern}}, settings, 5);
    ASSERT_EQ(best.size(), 1U);
    // With no window there is no score, and the count must be 0.
    if (pattern.size() > record.size()) {
      EXPECT_EQ(best[0].count, 0U);
      continue;
    }
    // The best is the larger of the plus-strand score and the score against the
    // reverse-complemented pattern; comparing bits demands the very same double.
    const double expected = std::max(findBestSimScore(record, pattern),
                                     findBestSimScore(record, reverseComplement(pattern)));
    EXPECT_EQ(bitsOf(similarityOf(pattern.size(), best[0].mismatches)), bitsOf(expected));
    ASSERT_FALSE(best[0].shown.empty());
    // Each shown window, complemented back when on '-', must itself reach the best score.
    for (const Hit& hit : best[0].shown) {
      std::string window = record.substr(hit.start, pattern.size());
      if (hit.strand == '-') {
        window = reverseComplement(window);
      }
      EXPECT_EQ(bitsOf(findBestSimScore(window, pattern)), bitsOf(expected));
    }
  }
}

TEST(BestInRecordTest, ShowsTheFirstTiesInOutputOrderAndCountsThemAll) {
  // "ACA" lies at 0, 4 and 8 on the plus strand; its reverse complement "TGT" at 12 and 16.
  const std::string record = "ACAGACAGACAGTGTATGT";
  SearchSettings settings;
  settings.chunkSize = 3;
  // Each shown hit becomes its strand and start, such as "+0 ".
  const auto starts = [](const BestHits& best) {
    std::string text;
    for (const Hit& hit : best.shown) {
      text += hit.strand + std::to_string(hit.start) + " ";
    }
    return text;
  };
  const std::vector<BestHits> all = bestInRecord(record, {{"p", "ACA"}}, settings, 10);
  EXPECT_EQ(all[0].mismatches, 0U);
  EXPECT_EQ(all[0].count, 5U);
  // Plus ties by ascending start, then minus ties by descending start, so 16 precedes 12.
  EXPECT_EQ(starts(all[0]), "+0 +4 +8 -16 -12 ");
  // A cap of 4 drops the last tie shown, but the count still includes all five.
  const std::vector<BestHits> capped = bestInRecord(record, {{"p", "ACA"}}, settings, 4);
  EXPECT_EQ(capped[0].count, 5U);
  EXPECT_EQ(starts(capped[0]), "+0 +4 +8 -16 ");
  // The whole record now lies in one chunk, and the result must not change.
  settings.chunkSize = 100;
  EXPECT_EQ(starts(bestInRecord(record, {{"p", "ACA"}}, settings, 4)[0]), "+0 +4 +8 -16 ");
  // One chunk holds both minus-strand ties; the last start comes first.
  EXPECT_EQ(starts(bestInRecord("TGTATGT", {{"p", "ACA"}}, settings, 1)[0]), "-4 ");
  // On the plus strand alone only the three ACA ties count.
  settings.bothStrands = false;
  EXPECT_EQ(bestInRecord(record, {{"p", "ACA"}}, settings, 10)[0].count, 3U);
}

}  // namespace
