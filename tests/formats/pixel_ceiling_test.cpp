// The pixel ceiling: every reader asks before making a picture above it and makes nothing
// when told no; thumbnails never ask; the ceiling comes from "MaxMegapixels" unless overridden.
#include "formats/pixel_ceiling.h"

#include <gtest/gtest.h>

#include "bmp_fixtures.h"
#include "image/dib_image.h"

namespace {

using bmp_test::FormatsTest;

// The product sits one above a ceiling of 999 and exactly on one of 1000, so those two overrides
// test both sides of the comparison.
constexpr int kWidth = 40, kHeight = 25;  // 1000 pixels

// trueColor decides whether SetUp makes the source without a colour table or with a 256-entry gray
// one, which the GIF case uses.
struct CeilingCase {
  const char* name;
  FormatCode format;
  bool trueColor;
};

class CeilingRead : public FormatsTest, public ::testing::WithParamInterface<CeilingCase> {
 protected:
  void SetUp() override {
    path_ = folder_.File(std::string("picture.") + GetParam().name);
    DIBImage source;
    uint8_t gray[kColorTableBytes] = {};
    // Table entries are four bytes apart; the fourth byte of each stays 0.
    for (int i = 0; i < 256; ++i) gray[4 * i] = gray[4 * i + 1] = gray[4 * i + 2] = uint8_t(i);
    ASSERT_TRUE(source.CreateFilled(kWidth, kHeight, GetParam().trueColor,
                                    GetParam().trueColor ? nullptr : gray, 256, 7));
    source.SetFormatCode(GetParam().format);
    ASSERT_TRUE(source.SaveFile(path_));
    // Questions raised while the source was made and saved must not count towards those of the
    // read.
    host_.questions.clear();
  }
  // The override outlives a single test, so it is dropped here, which gtest also does after a
  // fatal assertion.
  void TearDown() override { OverridePixelCeiling(std::nullopt); }

  std::string path_;
};

TEST_P(CeilingRead, AboveItTheReaderAsksAndMakesNothingOnNo) {
  OverridePixelCeiling(999);
  host_.defaultAnswer = false;
  DIBImage image;
  EXPECT_FALSE(image.LoadFile(path_));
  EXPECT_FALSE(image.HasPicture());
  ASSERT_EQ(host_.questions.size(), 1u);
  EXPECT_EQ(host_.questions[0],
            "Picture too large:\n\n" + path_ +
                "\n\n40 x 25 is 1000 pixels, more than the limit of 999 pixels.\n\n"
                "Do you want to load it anyway ?");
  // A refusal by the user is not an error, so no message may follow it. The streamed element is
  // read just when the check fails, when there is one.
  EXPECT_TRUE(host_.messages.empty()) << host_.messages[0];
}

TEST_P(CeilingRead, AboveItYesLoads) {
  OverridePixelCeiling(999);
  DIBImage image;
  EXPECT_TRUE(image.LoadFile(path_));
  EXPECT_EQ(image.Width(), kWidth);
  EXPECT_EQ(host_.questions.size(), 1u);
}

TEST_P(CeilingRead, AtItNothingIsAsked) {
  OverridePixelCeiling(1000);
  DIBImage image;
  EXPECT_TRUE(image.LoadFile(path_));
  EXPECT_TRUE(host_.questions.empty());
}

TEST_P(CeilingRead, ThumbnailAboveItIsNotMadeAndNotAsked) {
  OverridePixelCeiling(999);
  DIBImage image;
  image.LoadThumbnail(path_, 10, 10);
  EXPECT_FALSE(image.HasPicture());
  EXPECT_TRUE(host_.questions.empty());
  // Loading the same file at 1000 shows that the ceiling stopped the first attempt. The size
  // compared is the source's 1000 pixels, not the 100 of the 10 x 10 box.
  OverridePixelCeiling(1000);
  image.LoadThumbnail(path_, 10, 10);
  EXPECT_TRUE(image.HasPicture());
}

INSTANTIATE_TEST_SUITE_P(Readers, CeilingRead,
                         ::testing::Values(CeilingCase{"bmp", FormatCode::WindowsBmp, true},
                                           CeilingCase{"gif", FormatCode::Gif, false},
                                           CeilingCase{"tga", FormatCode::Targa, true},
                                           CeilingCase{"jpg", FormatCode::Jpeg, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PixelCeilingValue, ComesFromTheSettingUnlessOverridden) {
  Settings saved = TheSettings();
  EXPECT_EQ(Settings{}.maxMegapixels, 512);
  TheSettings().maxMegapixels = 3;
  // A megapixel is 1,000,000 pixels here, not 1,048,576.
  EXPECT_EQ(PixelCeiling(), 3000000u);
  // An override of 0 is a value of its own; nullopt is what hands control back to the setting.
  OverridePixelCeiling(0);
  EXPECT_EQ(PixelCeiling(), 0u);
  OverridePixelCeiling(std::nullopt);
  EXPECT_EQ(PixelCeiling(), 3000000u);
  TheSettings() = saved;
}

TEST(PixelCeilingValue, ZeroMeansNoCeiling) {
  OverridePixelCeiling(0);
  DIBImage image;
  EXPECT_TRUE(PictureSizeAllowed(65535, 65535, image, true));
  OverridePixelCeiling(std::nullopt);
  // 65535 x 65535 is 4,294,836,225 pixels, far above the 512,000,000 that the default setting
  // allows.
  EXPECT_FALSE(PictureSizeAllowed(65535, 65535, image, true));
}

}  // namespace
