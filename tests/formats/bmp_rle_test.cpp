// The BMP run-length decoder on hand-made code streams: runs, literals and their padding, the
// escapes, and every way coded data can try to leave the picture or end too soon.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "formats/bmp_rle.h"

namespace {

// No code stream below contains this value, so an expected U proves that the decoder never wrote
// that pixel, not that it wrote the same colour.
constexpr uint8_t kUntouched = 0xEE;

class BytesSource : public BmpRleSource {
 public:
  explicit BytesSource(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  // Delivers all of the bytes asked for or none: a short read returns false, copies nothing and
  // leaves at_ where it was. Since at_ never passes the size, the unsigned subtraction cannot
  // wrap.
  bool Read(uint8_t* out, size_t count) override {
    if (bytes_.size() - at_ < count) return false;
    std::memcpy(out, bytes_.data() + at_, count);
    at_ += count;
    return true;
  }
  // Notes every report and answers false once the count reaches stopAt, which the decoder must
  // turn into Cancelled. The default of 1 << 30 lies far above these pictures' heights, so the
  // table cases run on to their own end.
  bool RowsDone(int rows) override {
    reported.push_back(rows);
    return rows < stopAt;
  }
  std::vector<int> reported;
  int stopAt = 1 << 30;

 private:
  std::vector<uint8_t> bytes_;
  size_t at_ = 0;
};

struct RleCase {
  const char* name;
  int bits;
  int width;
  int height;
  std::vector<uint8_t> data;
  BmpRleResult result;
  std::vector<uint8_t> rows;  // bottom row first, one byte per pixel
};

class BmpRle : public ::testing::TestWithParam<RleCase> {};

TEST_P(BmpRle, DecodesIntoTheRowsAndNowhereElse) {
  const RleCase& c = GetParam();
  // A guard row above the picture catches writes past its top.
  std::vector<uint8_t> memory(size_t(c.width) * (c.height + 1), kUntouched);
  BytesSource source(c.data);
  // The rows lie one after another with no gap, so the memory compares directly with the expected
  // pixels and a run past a row's end would show up in the next row.
  BmpRleRows rows{memory.data(), uint64_t(c.width), c.width, c.height};
  EXPECT_EQ(DecodeBmpRle(source, c.bits, rows), c.result);
  std::vector<uint8_t> picture(memory.begin(), memory.end() - c.width);
  std::vector<uint8_t> guard(memory.end() - c.width, memory.end());
  EXPECT_EQ(picture, c.rows);
  EXPECT_EQ(guard, std::vector<uint8_t>(size_t(c.width), kUntouched));
  // Extra end-of-line codes must not push the count past the picture: one case sends four of them
  // to a picture of height 1.
  for (int rows : source.reported) EXPECT_LE(rows, c.height);
}

constexpr uint8_t U = kUntouched;
using R = BmpRleResult;

// Data is read as pairs. In the first case 3,7 writes three 7s, 0,0 goes up a row, 2,9 writes two
// 9s and 0,1 ends the picture, leaving its last pixel U. In DeltaSkipsPixels the position after
// 1,1 is column 1 of row 0; 0,2,1,1 moves it to column 2 of row 1, which is index 5. A run or
// literal that is cut short or does not fit leaves its row unchanged, even where part of it would
// have fitted.
INSTANTIATE_TEST_SUITE_P(
    Codes, BmpRle,
    ::testing::Values(
        RleCase{"Rle8RunsAndEndOfLine", 8, 3, 2, {3, 7, 0, 0, 2, 9, 0, 1}, R::Complete,
                {7, 7, 7, 9, 9, U}},
        RleCase{"Rle8LiteralPaddedToAnEvenLength", 8, 4, 2,
                {0, 3, 1, 2, 3, 0, 1, 5, 0, 0, 4, 6, 0, 1}, R::Complete,
                {1, 2, 3, 5, 6, 6, 6, 6}},
        RleCase{"Rle4RunTakesTheNibblesByTurns", 4, 5, 1, {5, 0x12, 0, 1}, R::Complete,
                {1, 2, 1, 2, 1}},
        RleCase{"Rle4LiteralPaddedToAnEvenLength", 4, 6, 1,
                {0, 5, 0x12, 0x34, 0x50, 0, 1, 0x66, 0, 1}, R::Complete, {1, 2, 3, 4, 5, 6}},
        RleCase{"DeltaSkipsPixels", 8, 3, 3, {1, 1, 0, 2, 1, 1, 1, 2, 0, 1}, R::Complete,
                {1, U, U, U, U, 2, U, U, U}},
        RleCase{"DeltaMayStopAtTheTopRightCorner", 8, 2, 1, {0, 2, 2, 1, 0, 1}, R::Complete,
                {U, U}},
        RleCase{"EndOfBitmapLeavesTheRest", 8, 2, 2, {2, 4, 0, 1, 2, 5}, R::Complete,
                {4, 4, U, U}},
        RleCase{"DataEndsWithTheLastRowFull", 8, 2, 2, {2, 1, 0, 0, 2, 2}, R::Complete,
                {1, 1, 2, 2}},
        RleCase{"DataEndsAfterTheLastEndOfLine", 8, 1, 1, {1, 3, 0, 0}, R::Complete, {3}},
        RleCase{"EndsOfLineAboveThePictureGoNowhere", 8, 1, 1,
                {1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, R::Complete, {3}},
        RleCase{"DataEndsBeforeThePicture", 8, 2, 2, {2, 1, 0, 0}, R::DataEnded, {1, 1, U, U}},
        RleCase{"DeltaCut", 8, 2, 1, {0, 2, 1}, R::DataEnded, {U, U}},
        RleCase{"LiteralCut", 8, 4, 1, {0, 4, 1, 2, 3}, R::DataEnded, {U, U, U, U}},
        RleCase{"LiteralPaddingCut", 8, 4, 1, {0, 3, 1, 2, 3}, R::DataEnded, {U, U, U, U}},
        RleCase{"Rle8RunPastTheRow", 8, 2, 2, {3, 1}, R::OutsidePicture, {U, U, U, U}},
        RleCase{"Rle4RunPastTheRow", 4, 3, 1, {4, 0x11}, R::OutsidePicture, {U, U, U}},
        RleCase{"LiteralPastTheRow", 8, 2, 2, {0, 3, 1, 2, 3, 0}, R::OutsidePicture,
                {U, U, U, U}},
        RleCase{"RunContinuingPastTheRow", 8, 3, 2, {2, 1, 2, 2}, R::OutsidePicture,
                {1, 1, U, U, U, U}},
        RleCase{"RunAboveThePicture", 8, 1, 1, {1, 1, 0, 0, 1, 2}, R::OutsidePicture, {1}},
        RleCase{"DeltaPastTheRow", 8, 2, 1, {0, 2, 3, 0}, R::OutsidePicture, {U, U}},
        RleCase{"DeltaAboveThePicture", 8, 2, 1, {0, 2, 0, 2}, R::OutsidePicture, {U, U}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BmpRleProgress, ReportsRowsBehindAndStopsWhenAsked) {
  std::vector<uint8_t> memory(3, kUntouched);
  // Three rows of one pixel: 1,1 fills row 0, 0,0 reports 1, 1,2 fills row 1, and the delta
  // 0,2,0,1 reports 2 and is stopped there. The closing 1,3 must leave no trace, so the last byte
  // stays untouched.
  BytesSource source({1, 1, 0, 0, 1, 2, 0, 2, 0, 1, 1, 3});
  source.stopAt = 2;  // at the delta up to the last row
  EXPECT_EQ(DecodeBmpRle(source, 8, {memory.data(), 1, 1, 3}), BmpRleResult::Cancelled);
  EXPECT_EQ(source.reported, (std::vector<int>{1, 2}));
  EXPECT_EQ(memory, (std::vector<uint8_t>{1, 2, kUntouched}));
}

}  // namespace
