// Compositing a text mask into a picture: the box turned for the vertical directions, the
// colours and indexes written, transparent and opaque stamps, and the refusals.
#include <gtest/gtest.h>

#include "image/dib_image.h"
#include "image/stamp_text.h"
#include "picture_fixtures.h"
#include "settings/settings.h"

namespace {

// A mask from rows of '#' (text) and '.' (not), top row first.
struct Mask {
  explicit Mask(std::vector<std::string> rows) {
    view.height = int(rows.size());
    view.width = int(rows[0].size());
    for (const std::string& row : rows)
      for (char c : row) bytes.push_back(c == '#' ? 200 : 0);
    view.pixels = bytes.data();
  }
  std::vector<uint8_t> bytes;
  TextMaskView view;
};

struct StampCase {
  const char* name;
  int direction;
  bool opaque;
  std::vector<std::string> mask;  // the box: target size, exchanged for directions 1 and 2
  const char* expected;           // the 3 x 2 target at (1, 1) of a 5 x 4 picture of index 9
};

class Stamps : public testing::TestWithParam<StampCase> {};

TEST_P(Stamps, CompositeTheMaskIntoTheTarget) {
  const StampCase& c = GetParam();
  DIBImage image;
  MakeIndexed(image, 5, 4, DistinctTable(10), 10, [](int, int) { return 9; });
  TextStyle style;
  style.direction = c.direction;
  style.opaque = c.opaque;
  style.indexFore = 1;
  style.indexBack = 2;
  Mask mask(c.mask);
  Rect target{1, 1, 3, 2};
  EXPECT_EQ(image.StampText(style, mask.view, &target), 0);
  EXPECT_EQ(Dump(image), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, Stamps,
    testing::Values(
        StampCase{"HorizontalTransparent", 0, false, {"#..", ".##"},
                  "9 9 9 9 9 \n9 1 9 9 9 \n9 9 1 1 9 \n9 9 9 9 9 \n"},
        StampCase{"HorizontalOpaque", 0, true, {"#..", ".##"},
                  "9 9 9 9 9 \n9 1 2 2 9 \n9 2 1 1 9 \n9 9 9 9 9 \n"},
        // Upwards: the mask's top-right corner at the target's top-left; target (x, y) reads
        // mask (1 - y, x) of the 2 x 3 box.
        StampCase{"UpwardsOpaque", 1, true, {"..", ".#", "##"},
                  "9 9 9 9 9 \n9 2 1 1 9 \n9 2 2 1 9 \n9 9 9 9 9 \n"},
        // Downwards: its bottom-left corner there; target (x, y) reads mask (y, 2 - x).
        StampCase{"DownwardsOpaque", 2, true, {"#.", "..", ".."},
                  "9 9 9 9 9 \n9 2 2 1 9 \n9 2 2 2 9 \n9 9 9 9 9 \n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StampText, BoxExchangesTheSidesForVerticalText) {
  EXPECT_EQ(TextBoxSize(0, 40, 100), (BoxSize{40, 100}));
  EXPECT_EQ(TextBoxSize(1, 40, 100), (BoxSize{100, 40}));
  EXPECT_EQ(TextBoxSize(2, 40, 100), (BoxSize{100, 40}));
}

TEST(StampText, TrueColourWritesTheColourReferencesAsBlueGreenRed) {
  DIBImage image;
  MakeTrueColor(image, 2, 1, [](int, int) { return 0x777777u; });
  TextStyle style;
  style.colorFore = MakeColorRef(0x11, 0x22, 0x33);  // red, green, blue
  style.colorBack = MakeColorRef(0x44, 0x55, 0x66);
  style.opaque = 1;
  Mask mask({"#."});
  ASSERT_EQ(image.StampText(style, mask.view, nullptr), 0);
  EXPECT_EQ(PixelColor(image, 0, 0), 0x112233u);
  EXPECT_EQ(PixelColor(image, 1, 0), 0x445566u);
}

struct IndexCase {
  const char* name;
  int indexFore, indexBack;
  const char* expected;  // a 2 x 1 picture of 4 colours, mask "#."
};

class StampIndexes : public testing::TestWithParam<IndexCase> {};

// An index at or past the colour count never reaches a pixel: the text falls back to 0, the
// background to the last colour.
TEST_P(StampIndexes, StayInsideThePalette) {
  const IndexCase& c = GetParam();
  DIBImage image;
  MakeIndexed(image, 2, 1, DistinctTable(4), 4, [](int, int) { return 1; });
  TextStyle style;
  style.opaque = 1;
  style.indexFore = c.indexFore;
  style.indexBack = c.indexBack;
  Mask mask({"#."});
  ASSERT_EQ(image.StampText(style, mask.view, nullptr), 0);
  EXPECT_EQ(Dump(image), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Indexes, StampIndexes,
                         testing::Values(IndexCase{"Inside", 2, 3, "2 3 \n"},
                                         IndexCase{"EqualToTheCount", 4, 4, "0 3 \n"},
                                         IndexCase{"AboveTheCount", 200, 9, "0 3 \n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StampText, ATargetReachingPastThePictureWritesOnlyThePartOverIt) {
  DIBImage image;
  MakeIndexed(image, 3, 2, DistinctTable(4), 4, [](int, int) { return 0; });
  TextStyle style;
  style.indexFore = 1;
  Mask mask({"####", "####", "####"});
  Rect target{1, 0, 4, 2};
  ASSERT_EQ(image.StampText(style, mask.view, &target), 0);
  EXPECT_EQ(Dump(image), "0 1 1 \n0 1 1 \n");
}

TEST(StampText, RefusesAMaskOfAnotherSizeAndAnEmptyPicture) {
  DIBImage image;
  MakeIndexed(image, 3, 2, DistinctTable(4), 4, [](int, int) { return 0; });
  TextStyle style;
  style.indexFore = 1;
  Mask wrong({"###", "###", "###"});
  EXPECT_EQ(image.StampText(style, wrong.view, nullptr), 1);
  EXPECT_EQ(Dump(image), "0 0 0 \n0 0 0 \n");
  DIBImage empty;
  Mask one({"#"});
  EXPECT_EQ(empty.StampText(style, one.view, nullptr), 1);
}

}  // namespace
