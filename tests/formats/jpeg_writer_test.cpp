// The JPEG writer: quality and entropy optimisation, grayscale saving, 8-bit pictures through
// their palette, captions and progress, and failed or cancelled saves that leave the old file.
#include <gtest/gtest.h>

#include <cstring>

#include "jpeg_test_util.h"

namespace {

using namespace jpeg_test;

// Flat 16 x 16 blocks of colour (one 4:2:0 unit each), so a good-quality JPEG keeps them
// nearly exactly.
constexpr RgbQuad kBlockColors[] = {
    {200, 40, 30, 0}, {20, 180, 60, 0}, {240, 240, 240, 0}, {10, 20, 150, 0}};

// Numbers the blocks along diagonals: pixel (40, 20) lies in block column 2, row 1, so it takes
// colour 3. Stepping one block right or down changes the colour, so neighbours sharing an edge
// differ.
uint8_t BlockIndex(int x, int y) { return uint8_t(((x / 16) + (y / 16)) % 4); }

// Returns void because ASSERT_TRUE leaves the enclosing function with a bare return.
void MakeTrueColor(DIBImage& image, int width, int height) {
  ASSERT_TRUE(image.Create(width, height, true, nullptr, 0, 0));
  ImageLock lock(image);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const RgbQuad& c = kBlockColors[BlockIndex(x, y)];
      uint8_t* p = image.RowPtr(y) + 3 * x;
      // Samples lie in DIB order, blue first, three bytes to a pixel.
      p[0] = c.blue, p[1] = c.green, p[2] = c.red;
    }
}

// Busy texture, where the quality setting shows in the file size.
void MakeTexture(DIBImage& image, int width, int height) {
  ASSERT_TRUE(image.Create(width, height, true, nullptr, 0, 0));
  ImageLock lock(image);
  // Walks bytes rather than pixels, so the three components of a pixel vary on their own. The cast
  // keeps the low eight bits: byte 10 of row 3 is (70 + 39) ^ 30 = 115.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width * 3; ++x) image.RowPtr(y)[x] = uint8_t((x * 7 + y * 13) ^ (x * y));
}

// Holds the same picture as MakeTrueColor for equal sizes, but stores the block number as the
// pixel and leaves the colours to the four-entry table.
void MakePalette(DIBImage& image, int width, int height) {
  ASSERT_TRUE(
      image.Create(width, height, false, reinterpret_cast<const uint8_t*>(kBlockColors), 4, 0));
  ImageLock lock(image);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.RowPtr(y)[x] = BlockIndex(x, y);
}

class JpegWriter : public ::testing::Test {
 protected:
  // Hands back SaveFile's result unchecked, because some tests expect the save to fail.
  bool Save(DIBImage& image, const std::string& name) {
    image.SetFormatCode(FormatCode::Jpeg);
    return image.SaveFile(dir.File(name));
  }

  SettingsScope settings;
  CaptionHost host;
  ScratchDir dir;
};

TEST_F(JpegWriter, RoundTripKeepsSizeAndColours) {
  // High quality keeps the quantizing loss of the flat blocks within the tolerance of 6 used
  // below.
  TheSettings().jpegQuality = 95;
  DIBImage picture;
  MakeTrueColor(picture, 64, 48);
  ASSERT_TRUE(Save(picture, "out.jpg"));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(FrameComponents(ReadBytes(dir.File("out.jpg"))), 3);

  DIBImage back;
  ASSERT_TRUE(back.LoadFile(dir.File("out.jpg")));
  ASSERT_EQ(back.Width(), 64);
  ASSERT_EQ(back.Height(), 48);
  // Block centres; near the edges the subsampled colour is blended across blocks.
  ImageLock a(picture), b(back);
  // One sample from the middle of each of the 4 x 3 blocks: columns 8, 24, 40 and 56 in rows 8, 24
  // and 40.
  for (int y = 8; y < 48; y += 16)
    for (int x = 8; x < 64; x += 16)
      for (int c = 0; c < 3; ++c)
        ASSERT_NEAR(back.RowPtr(y)[3 * x + c], picture.RowPtr(y)[3 * x + c], 6)
            << "column " << x << ", row " << y;
}

TEST_F(JpegWriter, GrayscaleSavingWritesOneComponent) {
  TheSettings().saveJpegGS = 1;
  DIBImage picture;
  MakeTrueColor(picture, 64, 48);
  ASSERT_TRUE(Save(picture, "gray.jpg"));
  EXPECT_EQ(FrameComponents(ReadBytes(dir.File("gray.jpg"))), 1);
}

// Both pictures come from the same block pattern, so once the palette is looked up the compressor
// gets equal pixels under equal settings and must write equal bytes.
TEST_F(JpegWriter, PalettePicturesAreWrittenThroughTheirColours) {
  DIBImage palette, trueColor;
  MakePalette(palette, 64, 48);
  MakeTrueColor(trueColor, 64, 48);
  ASSERT_TRUE(Save(palette, "palette.jpg"));
  ASSERT_TRUE(Save(trueColor, "truecolor.jpg"));
  std::vector<uint8_t> fromPalette = ReadBytes(dir.File("palette.jpg"));
  // Two empty results would also compare equal, so this has to be ruled out first.
  EXPECT_FALSE(fromPalette.empty());
  EXPECT_EQ(fromPalette, ReadBytes(dir.File("truecolor.jpg")));
}

TEST_F(JpegWriter, QualityAndEntropyOptimisationReachTheLibrary) {
  DIBImage picture;
  MakeTexture(picture, 64, 48);
  TheSettings().jpegQuality = 95;
  TheSettings().jpegEntOpt = 0;
  ASSERT_TRUE(Save(picture, "q95.jpg"));
  TheSettings().jpegEntOpt = 1;
  ASSERT_TRUE(Save(picture, "q95opt.jpg"));
  // Entropy optimisation stays on from the save before. Each neighbouring pair of files thus
  // differs in one setting only, and each size comparison below tests that setting alone.
  TheSettings().jpegQuality = 20;
  ASSERT_TRUE(Save(picture, "q20opt.jpg"));

  size_t plain = ReadBytes(dir.File("q95.jpg")).size();
  size_t optimised = ReadBytes(dir.File("q95opt.jpg")).size();
  size_t coarse = ReadBytes(dir.File("q20opt.jpg")).size();
  EXPECT_LT(optimised, plain);
  EXPECT_LT(coarse, optimised);
  // Optimised Huffman tables change only the coding, never the pixels.
  DIBImage a, b;
  ASSERT_TRUE(a.LoadFile(dir.File("q95.jpg")));
  ASSERT_TRUE(b.LoadFile(dir.File("q95opt.jpg")));
  ImageLock la(a), lb(b);
  // Rows of 64 pixels take 192 bytes, a multiple of four, so no padding takes part in the
  // comparison.
  EXPECT_EQ(0, std::memcmp(a.GetBits(), b.GetBits(), a.GetImageBytes()));
}

TEST_F(JpegWriter, CaptionsAndProgressEvery32Rows) {
  DIBImage picture;
  MakeTrueColor(picture, 16, 100);
  ASSERT_TRUE(Save(picture, "out.jpg"));
  EXPECT_EQ(host.captions,
            (std::vector<std::string>{"starting compression...", "finishing compression..."}));
  // Progress comes after each full 32 rows; the last 4 of the 100 rows give no report of their
  // own.
  EXPECT_EQ(host.progress, (std::vector<int>{32, 64, 96}));
  EXPECT_EQ(host.captionRestores, 1);
}

TEST_F(JpegWriter, CancelLeavesTheExistingFileIntact) {
  WriteBytes(dir.File("keep.jpg"), {'o', 'l', 'd'});
  host.cancelAfterPumps = 1;
  DIBImage picture;
  MakeTrueColor(picture, 16, 100);
  EXPECT_FALSE(Save(picture, "keep.jpg"));
  // The first pump lets the save go on and the second one cancels it.
  EXPECT_EQ(host.pumps, 2);
  EXPECT_EQ(ReadBytes(dir.File("keep.jpg")), (std::vector<uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(dir.EntryCount(), 1u) << "no temporary file is left behind";
  EXPECT_EQ(host.captionRestores, 1);
  // A cancelled save must also bring the picture back to idle.
  EXPECT_EQ(picture.GetIoMode(), IoMode::Idle);
}

TEST(JpegWriterAbort, AbortRoutineEndsTheSaveAtTheNextRow) {
  SettingsScope settings;
  ScratchDir dir;
  DIBImage picture;
  // The host keeps a reference to the picture, so the picture is declared first and outlives it.
  AbortingHost host(picture, 1);
  MakeTrueColor(picture, 16, 100);
  picture.SetFormatCode(FormatCode::Jpeg);
  EXPECT_FALSE(picture.SaveFile(dir.File("out.jpg")));
  // The only pump returned true, so the save ended through AbortIo and not through the pump's
  // answer; a second pump would mean that it had gone on.
  EXPECT_EQ(host.pumps, 1);
  EXPECT_EQ(dir.EntryCount(), 0u);
}

// The width of 65535 passes Create but is over the library's limit of 65500, so the error arises
// inside the save. Its text must reach the host unchanged, and the old file must survive.
TEST_F(JpegWriter, LibraryErrorIsShownAndLeavesTheExistingFileIntact) {
  WriteBytes(dir.File("keep.jpg"), {'o', 'l', 'd'});
  DIBImage picture;
  ASSERT_TRUE(picture.Create(65535, 1, true, nullptr, 0, 0));  // wider than JPEG allows
  EXPECT_FALSE(Save(picture, "keep.jpg"));
  EXPECT_EQ(host.messages,
            (std::vector<std::string>{"Maximum supported image dimension is 65500 pixels"}));
  EXPECT_EQ(ReadBytes(dir.File("keep.jpg")), (std::vector<uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(dir.EntryCount(), 1u);
}

}  // namespace
