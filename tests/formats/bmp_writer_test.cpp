// The BMP writer: exact bytes for small pictures in both variants, the depth chosen from the
// colour count, and round trips through the reader at every depth.
#include <gtest/gtest.h>

#include <algorithm>

#include "bmp_fixtures.h"
#include "formats/bmp_codec.h"
#include "image/dib_image.h"

namespace {

using bmp_test::FormatsTest;
using bmp_test::Le16;
using bmp_test::Le32;
using bmp_test::ReadFile;

class BmpWrite_ : public FormatsTest {
 protected:
  // Saves through the dispatch and returns the file's bytes.
  std::vector<uint8_t> Save(DIBImage& picture, FormatCode code) {
    std::string path = folder_.File("out.bmp");
    picture.SetFormatCode(code);
    EXPECT_TRUE(picture.SaveFile(path));
    return ReadFile(path);
  }
  // A 3 x 2 picture with the given colours: slot i is blue 0x10 + i, green 0x20, red 0x30.
  static void SmallPalettePicture(DIBImage& picture, int count, const int (&top)[3],
                                  const int (&bottom)[3]) {
    std::vector<uint8_t> table(kColorTableBytes, 0);
    for (int i = 0; i < count; ++i) {
      table[i * 4] = uint8_t(0x10 + i);
      table[i * 4 + 1] = 0x20;
      table[i * 4 + 2] = 0x30;
    }
    ASSERT_TRUE(picture.Create(3, 2, false, table.data(), count, 0));
    ImageLock lock(picture);
    for (int x = 0; x < 3; ++x) {
      picture.RowPtr(0)[x] = uint8_t(top[x]);
      picture.RowPtr(1)[x] = uint8_t(bottom[x]);
    }
  }
};

TEST_F(BmpWrite_, TwoColoursAsOneBitWindowsBytes) {
  DIBImage picture;
  SmallPalettePicture(picture, 2, {0, 1, 1}, {1, 0, 0});
  const std::vector<uint8_t> expected = {
      'B', 'M', 70, 0, 0, 0,   // type, file size 14 + 40 + 8 + 8
      0, 0, 0, 0,              // reserved
      62, 0, 0, 0,             // pixel offset
      40, 0, 0, 0,             // header size
      3, 0, 0, 0, 2, 0, 0, 0,  // width 3, height 2
      1, 0, 1, 0,              // planes 1, 1 bit
      0, 0, 0, 0,              // no compression
      8, 0, 0, 0,              // image size: two rows of 4 bytes
      0, 0, 0, 0, 0, 0, 0, 0,  // resolutions
      2, 0, 0, 0, 2, 0, 0, 0,  // colours used and important
      0x10, 0x20, 0x30, 0,     // colour 0
      0x11, 0x20, 0x30, 0,     // colour 1
      0x80, 0, 0, 0,           // bottom row 1 0 0
      0x60, 0, 0, 0,           // top row 0 1 1
  };
  EXPECT_EQ(Save(picture, FormatCode::WindowsBmp), expected);
}

// The core header has no colours-used field: readers take 2^depth entries, so the table is
// padded with black to 16.
TEST_F(BmpWrite_, ThreeColoursAsFourBitOs2Bytes) {
  DIBImage picture;
  SmallPalettePicture(picture, 3, {1, 2, 2}, {2, 0, 1});
  std::vector<uint8_t> expected = {
      'B', 'M', 82, 0, 0, 0,  // type, file size 14 + 12 + 48 + 8
      0, 0, 0, 0,             // reserved
      74, 0, 0, 0,            // pixel offset
      12, 0, 0, 0,            // core header size
      3, 0, 2, 0,             // width 3, height 2
      1, 0, 4, 0,             // planes 1, 4 bits
      0x10, 0x20, 0x30,       // colours as blue, green, red
      0x11, 0x20, 0x30,       //
      0x12, 0x20, 0x30,       //
  };
  expected.insert(expected.end(), 13 * 3, 0);  // entries 3..15 black
  expected.insert(expected.end(), {
      0x20, 0x10, 0, 0,       // bottom row 2 0 1
      0x12, 0x20, 0, 0,       // top row 1 2 2
  });
  EXPECT_EQ(Save(picture, FormatCode::Os2Bmp), expected);
}

TEST_F(BmpWrite_, TrueColourWindowsBytes) {
  DIBImage picture;
  ASSERT_TRUE(picture.Create(2, 1, true, nullptr, 0, 0));
  {
    ImageLock lock(picture);
    const uint8_t pixels[6] = {1, 2, 3, 4, 5, 6};
    std::copy(pixels, pixels + 6, picture.RowPtr(0));
  }
  const std::vector<uint8_t> expected = {
      'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header: size 62, offset 54
      40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0,             // header size, width 2, height 1
      1, 0, 24, 0, 0, 0, 0, 0,                         // planes, 24 bits, no compression
      8, 0, 0, 0,                                      // image size: one row of 8 bytes
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // resolutions, no colours
      1, 2, 3, 4, 5, 6, 0, 0,                          // the row, padded
  };
  EXPECT_EQ(Save(picture, FormatCode::WindowsBmp), expected);
}

// ---- Round trips ----

struct RoundTripCase {
  const char* name;
  FormatCode code;
  int colors;  // 0: true colour
  int depth;   // expected in the file
};

class BmpRoundTrip : public BmpWrite_, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(BmpRoundTrip, WritesTheDepthAndReadsBackTheSamePicture) {
  const RoundTripCase& c = GetParam();
  const int width = 37, height = 5;  // odd width: every depth pads its rows
  DIBImage picture;
  if (c.colors == 0)
    bmp_test::MakeTrueColorPicture(picture, width, height);
  else
    bmp_test::MakePalettePicture(picture, width, height, c.colors,
                                 [&](int x, int y) { return (x * 7 + y) % c.colors; });
  Block before = picture.Duplicate();
  std::vector<uint8_t> file = Save(picture, c.code);

  bool os2 = c.code == FormatCode::Os2Bmp;
  uint32_t headerSize = os2 ? 12 : 40;
  uint64_t stride = RowStride(width, c.depth);
  // An OS/2 table always holds 2^depth entries.
  int entries = os2 && c.colors > 0 ? 1 << c.depth : c.colors;
  uint32_t tableBytes = uint32_t(entries) * (os2 ? 3 : 4);
  ASSERT_EQ(file.size(), 14 + headerSize + tableBytes + stride * height);
  EXPECT_EQ(Le32(file, 2), file.size());
  EXPECT_EQ(Le32(file, 10), 14 + headerSize + tableBytes);
  EXPECT_EQ(Le32(file, 14), headerSize);
  EXPECT_EQ(Le16(file, os2 ? 24 : 28), c.depth);
  if (!os2) {
    EXPECT_EQ(Le32(file, 46), uint32_t(c.colors));
  }
  // The writer leaves the picture as it was.
  Block after = picture.Duplicate();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_TRUE(std::equal(before.data(), before.data() + before.size(), after.data()));

  DIBImage back;
  ASSERT_TRUE(back.LoadFile(folder_.File("out.bmp")));
  EXPECT_EQ(back.GetFormatCode(), c.code);
  EXPECT_EQ(back.GetColorCount(), entries);
  ImageLock a(picture), b(back);
  for (int y = 0; y < height; ++y) {
    size_t rowBytes = size_t(c.colors == 0 ? width * 3 : width);
    EXPECT_TRUE(std::equal(picture.RowPtr(y), picture.RowPtr(y) + rowBytes, back.RowPtr(y)))
        << "row " << y;
  }
  EXPECT_TRUE(std::equal(picture.GetColorTable(), picture.GetColorTable() + c.colors * 4,
                         back.GetColorTable()));
  const uint8_t* padding = back.GetColorTable() + c.colors * 4;
  EXPECT_TRUE(std::all_of(padding, padding + (entries - c.colors) * 4,
                          [](uint8_t b) { return b == 0; }))
      << "entries past the colour count are black";
}

INSTANTIATE_TEST_SUITE_P(
    Depths, BmpRoundTrip,
    ::testing::Values(RoundTripCase{"WindowsTwoColours", FormatCode::WindowsBmp, 2, 1},
                      RoundTripCase{"WindowsOneColour", FormatCode::WindowsBmp, 1, 1},
                      RoundTripCase{"WindowsSixteen", FormatCode::WindowsBmp, 16, 4},
                      RoundTripCase{"WindowsSeventeen", FormatCode::WindowsBmp, 17, 8},
                      RoundTripCase{"Windows256", FormatCode::WindowsBmp, 256, 8},
                      RoundTripCase{"WindowsTrueColour", FormatCode::WindowsBmp, 0, 24},
                      RoundTripCase{"Os2TwoColours", FormatCode::Os2Bmp, 2, 1},
                      RoundTripCase{"Os2Five", FormatCode::Os2Bmp, 5, 4},
                      RoundTripCase{"Os2Sixteen", FormatCode::Os2Bmp, 16, 4},
                      RoundTripCase{"Os2Seventeen", FormatCode::Os2Bmp, 17, 8},
                      RoundTripCase{"Os2TrueColour", FormatCode::Os2Bmp, 0, 24}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BmpWrite_, PackedRowsReportProgressPerRow) {
  DIBImage picture;
  bmp_test::MakePalettePicture(picture, 10, 50, 16, [](int x, int y) { return x; });
  Save(picture, FormatCode::WindowsBmp);
  EXPECT_EQ(host_.pumps, 50);
  EXPECT_EQ(host_.progress.front(), 0);
  EXPECT_EQ(host_.progress.back(), 98);
  EXPECT_EQ(host_.captionRestores, 1);
  EXPECT_EQ(picture.GetWorkBuffer(), nullptr);
}

TEST_F(BmpWrite_, LoadedOneBitFileIsWrittenAsOneBitAgain) {
  std::string path = folder_.File("one.bmp");
  bmp_test::WriteFile(path, bmp_test::BuildBmp({.width = 9, .height = 2, .bits = 1,
                                                .palette = {0, 0xFFFFFF},
                                                .pixels = {0xAA, 0x80, 0, 0, 0x55, 0, 0, 0}}));
  DIBImage image;
  ASSERT_TRUE(image.LoadFile(path));
  std::vector<uint8_t> original = ReadFile(path);
  ASSERT_TRUE(image.SaveFile(path));
  std::vector<uint8_t> saved = ReadFile(path);
  ASSERT_EQ(saved.size(), original.size());
  EXPECT_EQ(Le16(saved, 28), 1);        // 1 bit
  EXPECT_EQ(Le32(saved, 46), 2u);       // 2 colours, now stated
  EXPECT_TRUE(std::equal(saved.begin() + 54, saved.end(), original.begin() + 54));
}

}  // namespace
