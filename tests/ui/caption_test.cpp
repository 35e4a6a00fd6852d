// Caption texts: the picture caption for true-colour and palette pictures, the progress
// caption's two-digit percentages, and display names taken from paths.
#include <gtest/gtest.h>

#include "shell/caption.h"

namespace {

// Checks the caption functions as plain text functions, with no window or fixture. The picture
// captions run from a table of cases; the other functions are compared directly with literal
// texts.
struct CaptionCase {
  const char* name;
  const char* display;
  // A colour count of 0 means true colour and is written as "16.7 million"; other counts are
  // written as numbers.
  int width, height, colours;
  const char* caption;
};

class PictureCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(PictureCaptionTest, FillsThePattern) {
  const CaptionCase& c = GetParam();
  EXPECT_EQ(PictureCaption(c.display, c.width, c.height, c.colours), c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureCaptionTest,
    ::testing::Values(
        CaptionCase{"TrueColour", "cat.jpg", 640, 480, 0, "cat.jpg (640x480x16.7 million) - Ombrix 1.6"},
        CaptionCase{"Palette", "dog.gif", 320, 200, 256, "dog.gif (320x200x256) - Ombrix 1.6"},
        CaptionCase{"TwoColours", "Line Art.BMP", 1, 65535, 2, "Line Art.BMP (1x65535x2) - Ombrix 1.6"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressCaption, PercentagesHaveTwoDigitsAtLeast) {
  EXPECT_EQ(ProgressCaption("cat.jpg", 7), "cat.jpg-07%");
  EXPECT_EQ(ProgressCaption("cat.jpg", 0), "cat.jpg-00%");
  // Two digits are a minimum, not a limit: 7 is padded to 07, while 100 keeps its three digits.
  EXPECT_EQ(ProgressCaption("cat.jpg", 100), "cat.jpg-100%");
}

TEST(DisplayName, IsTheLastPartOfThePathAsWritten) {
  EXPECT_EQ(DisplayNameOf("/home/ann/Pics/CAT.JPG"), "CAT.JPG");
  EXPECT_EQ(DisplayNameOf("cat.jpg"), "cat.jpg");
  // Nothing follows the last slash, so the name is empty.
  EXPECT_EQ(DisplayNameOf("/"), "");
}

TEST(Untitled, IsComparedWithoutCase) {
  EXPECT_TRUE(IsUntitled("UNTITLED"));
  EXPECT_TRUE(IsUntitled("untitled"));
  // The whole string is compared, so a real file that happens to have this name in a folder is not
  // untitled.
  EXPECT_FALSE(IsUntitled("/tmp/UNTITLED"));
}

}  // namespace
