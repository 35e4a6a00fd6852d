// JPEG without a full decode: the header reader behind ReadFileInfo, the thumbnail reader with
// its scale choice, and the decoder's progress rule.
#include <gtest/gtest.h>

#include "colour/quantizer.h"
#include "formats/jpeg_codec.h"
#include "formats/jpeg_params.h"
#include "jpeg_test_util.h"

namespace {

using namespace jpeg_test;

// Checks the ways of reading a JPEG that stop short of a normal load: header only, thumbnail, and
// the quiet reader on an open stream. The fixture tests point a DIBImage at a stored or freshly
// written file, run one reader, and then look both at the image and at what CaptionHost recorded,
// so silence is tested along with the result. Options go through TheSettings() and must be set
// before the read they are meant for. The scale and progress rules are plain functions of
// integers, so they run from tables of cases without a host or a file.
class JpegInfo : public ::testing::Test {
 protected:
  SettingsScope settings;
  CaptionHost host;
  ScratchDir dir;
};

TEST_F(JpegInfo, HeaderReaderGivesTheFileSize) {
  DIBImage image;
  int width = 0, height = 0;
  EXPECT_EQ(image.ReadFileInfo(JpegFixture("gradient_1600x1200.jpg"), width, height),
            FormatCode::Jpeg);
  EXPECT_EQ(width, 1600);
  EXPECT_EQ(height, 1200);
  EXPECT_FALSE(image.HasPicture());
}

TEST_F(JpegInfo, HeaderReaderAnswersBadHeadersAndMissingFilesSilently) {
  DIBImage image;
  int width = 0, height = 0;
  std::string bad = dir.File("bad.jpg");
  WriteBytes(bad, {0xFF, 0xD8, 0xFF, 0xD9});  // SOI, EOI: no frame
  // JpegHeaderReader takes no path: it reads the name held by the image, which must be set before
  // each call.
  image.SetFileName(bad);
  EXPECT_EQ(JpegHeaderReader(image, width, height), FormatCode::NotSupported);
  image.SetFileName(dir.File("missing.jpg"));
  EXPECT_EQ(JpegHeaderReader(image, width, height), FormatCode::CannotOpen);
  // The returned code is the only sign of either failure; nothing may reach the user.
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.questions.empty());
}

TEST_F(JpegInfo, ThumbnailIsFittedIntoTheBoxAndRemembersTheFileSize) {
  DIBImage image;
  image.LoadThumbnail(JpegFixture("gradient_1600x1200.jpg"), 100, 100);
  ASSERT_TRUE(image.HasPicture());
  // The wider side decides: 1600 / 100 = 16, so the height becomes 1200 / 16 = 75.
  EXPECT_EQ(image.Width(), 100);
  EXPECT_EQ(image.Height(), 75);
  EXPECT_EQ(image.GetNaturalWidth(), 1600);
  EXPECT_EQ(image.GetNaturalHeight(), 1200);
  EXPECT_TRUE(host.captions.empty());
  EXPECT_TRUE(host.progress.empty());
  EXPECT_EQ(host.pumps, 0);
}

TEST_F(JpegInfo, ThumbnailGrayOrColourFollowsThePreviewSetting) {
  DIBImage image;
  TheSettings().imagePreviewGray = 0;
  image.LoadThumbnail(JpegFixture("colour_64x48.jpg"), 64, 48);
  ASSERT_TRUE(image.HasPicture());
  {
    // The inner block ends this lock before the same image is loaded again below.
    ImageLock lock(image);
    const uint8_t* p = image.RowPtr(10) + 3 * 2;  // a dark green-blue part of the gradient
    EXPECT_FALSE(p[0] == p[1] && p[1] == p[2]);
  }

  TheSettings().imagePreviewGray = 1;
  image.LoadThumbnail(JpegFixture("colour_64x48.jpg"), 64, 48);
  ImageLock lock(image);
  const uint8_t* p = image.RowPtr(10) + 3 * 2;
  EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]);
}

TEST_F(JpegInfo, ThumbnailWithFixedColoursUsesTheWindows16Table) {
  TheSettings().needQuantizeRead = 1;
  TheSettings().useSysPalette = 1;
  TheSettings().imagePreviewGray = 0;
  DIBImage image;
  image.LoadThumbnail(JpegFixture("colour_64x48.jpg"), 64, 48);
  ASSERT_TRUE(image.HasPicture());
  ASSERT_EQ(image.GetColorCount(), 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(image.ColorAt(i), Windows16Table[i]) << "entry " << i;
}

TEST_F(JpegInfo, QuietReaderGoesOnPastWarningsAndShowsNothing) {
  DIBImage image;
  image.SetFileName(JpegFixture("truncated_64x48.jpg"));
  FILE* stream = std::fopen(image.GetFileName().c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  // The same file makes a full load ask questions; here the read must succeed without any. The
  // stream stays the caller's, which closes it afterwards.
  EXPECT_TRUE(JpegQuietReader(image, stream, 64, 48));
  std::fclose(stream);
  EXPECT_TRUE(image.HasPicture());
  EXPECT_TRUE(host.questions.empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(JpegInfo, QuietReaderLeavesNoPictureForOtherFiles) {
  std::string path = dir.File("not.jpg");
  WriteBytes(path, {'G', 'I', 'F', '8', '9', 'a'});
  DIBImage image;
  image.SetFileName(path);
  FILE* stream = std::fopen(path.c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  EXPECT_FALSE(JpegQuietReader(image, stream, 64, 48));
  std::fclose(stream);
  EXPECT_FALSE(image.HasPicture());
  EXPECT_TRUE(host.messages.empty());
}

// ---- The thumbnail scale ----

struct ScaleCase {
  const char* name;
  int width, height, boxWidth, boxHeight;
  int denominator;
};

class ThumbnailScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ThumbnailScale, PicksTheDenominator) {
  const ScaleCase& c = GetParam();
  EXPECT_EQ(ThumbnailScaleDenominator(c.width, c.height, c.boxWidth, c.boxHeight), c.denominator);
}

// The larger of the two side-to-box ratios counts, rounded up to 1, 2, 4 or 8 and held at 8. So
// 400 / 100 gives 4, 401 / 100 already gives 8, and 100 x 250 gives 4 because its height ratio is
// 2.5. An empty box has no ratio and takes 8.
INSTANTIATE_TEST_SUITE_P(Ratios, ThumbnailScale,
                         ::testing::Values(ScaleCase{"Ratio30", 3000, 2000, 100, 100, 8},
                                           ScaleCase{"RatioJustOver4", 401, 100, 100, 100, 8},
                                           ScaleCase{"Ratio4", 400, 100, 100, 100, 4},
                                           ScaleCase{"TallerSideDecides", 100, 250, 100, 100, 4},
                                           ScaleCase{"Ratio2", 200, 200, 100, 100, 2},
                                           ScaleCase{"RatioJustOver1", 101, 50, 100, 100, 2},
                                           ScaleCase{"FitsTheBox", 100, 100, 100, 100, 1},
                                           ScaleCase{"EmptyBox", 100, 100, 0, 0, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The decoder's progress rule ----

struct ProgressCase {
  const char* name;
  int percent, lastPercent;
  JpegProgressAction action;
};

class ProgressRule : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressRule, ReportsPumpsOrWaits) {
  EXPECT_EQ(JpegProgressRule(GetParam().percent, GetParam().lastPercent), GetParam().action);
}

// A rise of more than 16 points reports: 0 to 17 does, 0 to 16 does not. Short of that, an
// unchanged percentage or a multiple of 4 pumps, even when the value falls from 40 to 32. A step
// such as 40 to 45 does nothing, and so does the first call at 0, although 0 divides by 4.
INSTANTIATE_TEST_SUITE_P(
    Steps, ProgressRule,
    ::testing::Values(ProgressCase{"FirstCallAtZero", 0, -1, JpegProgressAction::Nothing},
                      ProgressCase{"Over16Reports", 17, 0, JpegProgressAction::Report},
                      ProgressCase{"Exactly16Pumps", 16, 0, JpegProgressAction::Pump},
                      ProgressCase{"NoChangePumps", 40, 40, JpegProgressAction::Pump},
                      ProgressCase{"MultipleOf4Pumps", 48, 40, JpegProgressAction::Pump},
                      ProgressCase{"OtherStepWaits", 45, 40, JpegProgressAction::Nothing},
                      ProgressCase{"BackwardsMultipleOf4Pumps", 32, 40, JpegProgressAction::Pump}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
