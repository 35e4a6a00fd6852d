// The GIF writer: the exact bytes of small files, the table and code-size rule, round trips
// (also through the clear-block path), true-colour pictures written as their 256-colour
// reduction and left untouched, and a cancelled save that leaves the existing file as it was.
#include <gtest/gtest.h>

#include <random>

#include "formats/gif_codec.h"
#include "gif_tga_test_util.h"
#include "support/recording_host.h"

namespace {

using namespace codec_test;

// A palette picture of `colors` colours (entry i = red i, green 2i, blue 3i) whose pixels
// come from `index`(x, y).
template <typename Index>
void MakePalettePicture(DIBImage& image, int width, int height, int colors, Index index) {
  uint8_t table[1024] = {};
  for (int i = 0; i < colors; ++i) {
    table[4 * i + 0] = uint8_t(3 * i);
    table[4 * i + 1] = uint8_t(2 * i);
    table[4 * i + 2] = uint8_t(i);
  }
  ASSERT_TRUE(image.Create(width, height, false, table, colors, 0));
  ImageLock lock(image);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.RowPtr(y)[x] = uint8_t(index(x, y));
}

class GifWriterTest : public testing::Test {
 protected:
  std::vector<uint8_t> Save(DIBImage& picture) {
    EXPECT_TRUE(WriteFile(picture, path_, GifWrite));
    return ReadBytes(path_);
  }
  void Reload() { ASSERT_TRUE(ReadFile(loaded_, path_, GifRead)); }

  SettingsScope settings_;
  RecordingHost host_;
  ScratchDir dir_;
  std::string path_ = dir_.File("out.gif");
  DIBImage picture_;
  DIBImage loaded_;
};

TEST_F(GifWriterTest, TwoColourPictureGivesTheseExactBytes) {
  MakePalettePicture(picture_, 4, 1, 2, [](int, int) { return 0; });
  std::vector<uint8_t> expected = {
      'G', 'I', 'F', '8', '7', 'a',  // signature
      4, 0, 1, 0,                    // screen 4 x 1
      0x80,                          // global table of 2 entries
      0, 0,                          // background, aspect
      0, 0, 0,                       // entry 0
      1, 2, 3,                       // entry 1 (red, green, blue)
      ',', 0, 0, 0, 0, 4, 0, 1, 0,   // image at (0, 0), 4 x 1
      0x00,                          // no local table, not interlaced
      2,                             // code size 2 for a 2-colour table
      2, 0x84, 0x51,                 // clear 0 6 0 end (see the LZW tests)
      0,                             // end of the data
      ';'};
  EXPECT_EQ(Save(picture_), expected);
}

struct TableCase {
  const char* name;
  int colors;
  uint8_t flags;
  int codeSize;
};

class GifWriterTable : public GifWriterTest, public testing::WithParamInterface<TableCase> {};

TEST_P(GifWriterTable, FlagsTableAndCodeSizeFollowTheColourCount) {
  const TableCase& c = GetParam();
  MakePalettePicture(picture_, 3, 2, c.colors, [&](int x, int y) { return (x + y) % c.colors; });
  std::vector<uint8_t> bytes = Save(picture_);
  EXPECT_EQ(bytes[10], c.flags);
  int entries = 2 << (c.flags & 7);
  size_t descriptor = 13 + 3 * size_t(entries);
  ASSERT_GT(bytes.size(), descriptor + 10);
  EXPECT_EQ(bytes[descriptor], ',');
  EXPECT_EQ(bytes[descriptor + 10], c.codeSize);
  for (int i = c.colors; i < entries; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(bytes[13 + 3 * i + k], 0) << "entry " << i << " is black";
  Reload();
  EXPECT_TRUE(SamePixels(loaded_, picture_));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, GifWriterTable,
    testing::Values(TableCase{"TwoColours", 2, 0x80, 2}, TableCase{"ThreeColours", 3, 0x91, 2},
                    TableCase{"FiveColours", 5, 0xA2, 3}, TableCase{"AllColours", 256, 0xF7, 8}),
    [](const testing::TestParamInfo<TableCase>& info) { return info.param.name; });

TEST_F(GifWriterTest, RandomPaletteRoundTripsIncludingOddWidths) {
  std::mt19937 random(5);
  MakePalettePicture(picture_, 101, 67, 256, [&](int, int) { return random() & 0xFF; });
  Save(picture_);
  Reload();
  EXPECT_EQ(loaded_.GetColorCount(), 256);
  EXPECT_TRUE(SamePixels(loaded_, picture_));
}

TEST_F(GifWriterTest, LongRunOfOneColourRoundTripsThroughTheClearBlock) {
  MakePalettePicture(picture_, 4000, 2500, 16, [](int, int) { return 9; });
  Save(picture_);
  Reload();
  EXPECT_EQ(IndexAt(loaded_, 0, 0), 9);
  EXPECT_EQ(IndexAt(loaded_, 3999, 2499), 9);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(GifWriterTest, TrueColourPictureIsWrittenFromA256ColourCopy) {
  ASSERT_TRUE(picture_.Create(16, 16, true, nullptr, 0, 0));
  {
    ImageLock lock(picture_);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        uint8_t* p = picture_.RowPtr(y) + 3 * x;
        p[0] = uint8_t(16 * x), p[1] = uint8_t(16 * y), p[2] = 200;
      }
  }
  std::vector<uint8_t> before(picture_.GetImageBytes());
  {
    ImageLock lock(picture_);
    std::copy(picture_.GetBits(), picture_.GetBits() + before.size(), before.begin());
  }
  std::vector<uint8_t> bytes = Save(picture_);
  EXPECT_EQ(bytes[10], 0xF7) << "a 256-entry table";
  EXPECT_TRUE(picture_.IsTrueColor());
  {
    ImageLock lock(picture_);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), picture_.GetBits()));
  }
  Reload();
  EXPECT_EQ(loaded_.GetColorCount(), 256);
  RgbQuad corner = PixelAt(loaded_, 15, 15);
  EXPECT_NEAR(corner.blue, 240, 16);
  EXPECT_NEAR(corner.red, 200, 16);
}

// A true-colour picture of far more than 256 colours, so that dithering shows.
void MakeColourfulPicture(DIBImage& image) {
  ASSERT_TRUE(image.Create(48, 32, true, nullptr, 0, 0));
  ImageLock lock(image);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 48; ++x) {
      uint8_t* p = image.RowPtr(y) + 3 * x;
      p[0] = uint8_t(5 * x + 3 * y), p[1] = uint8_t(8 * y), p[2] = uint8_t(255 - 5 * x);
    }
}

class GifTrueColourTest : public GifWriterTest, public testing::WithParamInterface<int> {};

// The file holds what the Color Depth command makes of the picture at 256 colours: the same
// median cut, and the same dithering, row order included, as "UseDithering" asks.
TEST_P(GifTrueColourTest, FileMatchesTheColourDepthReduction) {
  TheSettings().useDithering = GetParam();
  MakeColourfulPicture(picture_);
  DIBImage reduced;
  MakeColourfulPicture(reduced);
  ASSERT_TRUE(reduced.ConvertDepth(256, GetParam() != 0, false));
  Save(picture_);
  Reload();
  EXPECT_TRUE(SamePixels(loaded_, reduced));
}

INSTANTIATE_TEST_SUITE_P(Dithering, GifTrueColourTest, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(info.param ? "Dithered" : "Plain");
                         });

TEST_F(GifWriterTest, CancelledSaveLeavesTheExistingFileIntact) {
  WriteBytes(path_, {'o', 'l', 'd'});
  MakePalettePicture(picture_, 8, 100, 4, [](int x, int) { return x % 4; });
  host_.cancelAfterPumps = 3;
  EXPECT_FALSE(WriteFile(picture_, path_, GifWrite));
  EXPECT_EQ(ReadBytes(path_), (std::vector<uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(dir_.EntryCount(), 1u) << "the temporary is gone";
}

TEST_F(GifWriterTest, NoOutputMeansNothingIsWritten) {
  MakePalettePicture(picture_, 2, 2, 2, [](int, int) { return 1; });
  picture_.SetIoMode(IoMode::Saving);
  EXPECT_FALSE(GifWrite(picture_));
  EXPECT_EQ(dir_.EntryCount(), 0u);
}

// A true-colour picture big enough for the two-thread save: smooth bands and noise, far more
// than 256 colours.
void MakeBigColourfulPicture(DIBImage& image) {
  constexpr int kWidth = 640, kHeight = 400;
  ASSERT_TRUE(image.Create(kWidth, kHeight, true, nullptr, 0, 0));
  std::mt19937 random(5);
  ImageLock lock(image);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* p = image.RowPtr(y) + 3 * x;
      p[0] = uint8_t(x / 3 + random() % 24), p[1] = uint8_t(y / 2), p[2] = uint8_t(x ^ y);
    }
}

// Turns the second thread of quantizing saves on or off for one test.
class SaveThreadsScope {
 public:
  explicit SaveThreadsScope(bool on) { SetGifSaveTwoThreads(on); }
  ~SaveThreadsScope() { SetGifSaveTwoThreads(true); }
};

class GifSaveThreadsTest : public GifWriterTest, public testing::WithParamInterface<int> {};

// Dithered (mapped before encoding) and plain (mapped on the second thread as the encoder goes).
TEST_P(GifSaveThreadsTest, TwoThreadsWriteTheBytesOfOne) {
  TheSettings().useDithering = GetParam();
  MakeBigColourfulPicture(picture_);
  std::vector<uint8_t> oneThread;
  {
    SaveThreadsScope threads(false);
    oneThread = Save(picture_);
  }
  EXPECT_EQ(Save(picture_), oneThread);
  DIBImage reduced;
  MakeBigColourfulPicture(reduced);
  ASSERT_TRUE(reduced.ConvertDepth(256, GetParam() != 0, false));
  Reload();
  EXPECT_TRUE(SamePixels(loaded_, reduced));
}

INSTANTIATE_TEST_SUITE_P(Dithering, GifSaveThreadsTest, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(info.param ? "Dithered" : "Plain");
                         });

TEST_F(GifWriterTest, CancelWhileTheSecondThreadMapsLeavesTheExistingFileIntact) {
  TheSettings().useDithering = 0;
  WriteBytes(path_, {'o', 'l', 'd'});
  MakeBigColourfulPicture(picture_);
  host_.cancelAfterPumps = 20;
  EXPECT_FALSE(WriteFile(picture_, path_, GifWrite));
  EXPECT_EQ(ReadBytes(path_), (std::vector<uint8_t>{'o', 'l', 'd'}));
  EXPECT_TRUE(picture_.IsTrueColor());
}

}  // namespace
