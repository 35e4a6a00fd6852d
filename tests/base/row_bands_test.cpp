// Row bands: every row in exactly one band, bands of nearly equal height, none empty.
#include <gtest/gtest.h>

#include <string>

#include "base/row_bands.h"

namespace {

// The field bands is the exact count expected: the smaller of rows and threads, where zero threads
// count as one and zero rows give no band.
struct SplitCase {
  const char* name;
  int rows, threads;
  size_t bands;
};

class SplitRowsCase : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitRowsCase, CoversEveryRowOnce) {
  const SplitCase& c = GetParam();
  std::vector<RowBand> bands = SplitRows(c.rows, c.threads);
  ASSERT_EQ(bands.size(), c.bands);
  // The starting values are the opposite extremes, so the first band replaces both. Each band must
  // begin where the previous one ended, which rules out gaps and overlaps alike.
  int next = 0, shortest = c.rows, tallest = 0;
  for (const RowBand& band : bands) {
    EXPECT_EQ(band.first, next);
    EXPECT_GT(band.end, band.first);
    shortest = std::min(shortest, band.end - band.first);
    tallest = std::max(tallest, band.end - band.first);
    next = band.end;
  }
  EXPECT_EQ(next, std::max(c.rows, 0));
  // Without bands shortest and tallest still hold their starting values, so there is nothing to
  // compare. For 601 rows on 15 threads the heights are fourteen times 40 and once 41.
  if (!bands.empty()) {
    EXPECT_LE(tallest - shortest, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SplitRowsCase,
    testing::Values(SplitCase{"NoRows", 0, 4, 0}, SplitCase{"OneRow", 1, 8, 1},
                    SplitCase{"FewerRowsThanThreads", 3, 15, 3},
                    SplitCase{"EvenSplit", 600, 15, 15}, SplitCase{"UnevenSplit", 601, 15, 15},
                    SplitCase{"OneThread", 4000, 1, 1}, SplitCase{"NoThreadCountsAsOne", 9, 0, 1}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(ForEachRowBand, WorksEveryRowOfALargePictureOnce) {
  const int rows = 4001;
  std::vector<int> visits(rows, 0);
  // Bands may run at the same time; the counters need no lock as long as no row belongs to two
  // bands. They are read right after the call, so every band must have ended by then.
  ForEachRowBand(rows, uint64_t(rows) * 18000, [&](int first, int end) {
    for (int y = first; y < end; ++y) ++visits[y];
  });
  for (int y = 0; y < rows; ++y) ASSERT_EQ(visits[y], 1) << "row " << y;
}

TEST(ThreadsFor, OneThreadForSmallWork) {
  EXPECT_EQ(ThreadsFor(0), 1);
  EXPECT_EQ(ThreadsFor(100 * 1024), 1);
}

}  // namespace
