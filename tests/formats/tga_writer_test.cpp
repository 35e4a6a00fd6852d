// The Targa writer: exact bytes of a palette and a true-colour file (type 1 with a 24-bit map,
// type 2, top row first, no padding), round trips, and a cancelled save that keeps the old file.
#include <gtest/gtest.h>

#include "formats/tga_codec.h"
#include "gif_tga_test_util.h"
#include "support/recording_host.h"

namespace {

using namespace codec_test;

class TgaWriterTest : public testing::Test {
 protected:
  std::vector<uint8_t> Save(DIBImage& picture) {
    EXPECT_TRUE(WriteFile(picture, path_, TgaWrite));
    return ReadBytes(path_);
  }

  SettingsScope settings_;
  RecordingHost host_;
  ScratchDir dir_;
  std::string path_ = dir_.File("out.tga");
  DIBImage picture_;
  DIBImage loaded_;
};

TEST_F(TgaWriterTest, PalettePictureIsTypeOneWithA24BitMap) {
  uint8_t table[1024] = {};
  for (int i = 0; i < 10; ++i) table[4 * i] = uint8_t(10 + i), table[4 * i + 2] = uint8_t(i);
  ASSERT_TRUE(picture_.Create(3, 2, false, table, 10, 0));
  {
    ImageLock lock(picture_);
    uint8_t top[3] = {1, 2, 3}, bottom[3] = {7, 8, 9};
    std::copy(top, top + 3, picture_.RowPtr(0));
    std::copy(bottom, bottom + 3, picture_.RowPtr(1));
  }
  std::vector<uint8_t> expected = {
      0,           // ID length
      1,           // colour map type
      1,           // colour-mapped
      0, 0,        // first map index
      10, 0,       // map length
      24,          // map entry size
      0, 0, 0, 0,  // origin
      3, 0, 2, 0,  // 3 x 2
      8,           // pixel depth
      0x20};       // top row first
  for (int i = 0; i < 10; ++i) expected.insert(expected.end(), {uint8_t(10 + i), 0, uint8_t(i)});
  expected.insert(expected.end(), {1, 2, 3, 7, 8, 9});  // rows from the top, no padding
  EXPECT_EQ(Save(picture_), expected);
}

TEST_F(TgaWriterTest, TrueColourPictureIsTypeTwoAt24Bits) {
  ASSERT_TRUE(picture_.Create(1, 2, true, nullptr, 0, 0));
  {
    ImageLock lock(picture_);
    uint8_t top[3] = {1, 2, 3}, bottom[3] = {4, 5, 6};
    std::copy(top, top + 3, picture_.RowPtr(0));
    std::copy(bottom, bottom + 3, picture_.RowPtr(1));
  }
  std::vector<uint8_t> expected = {0, 0, 2,           // no ID, no map, true colour
                                   0, 0, 0, 0, 0,     // no map
                                   0, 0, 0, 0,        // origin
                                   1, 0, 2, 0,        // 1 x 2
                                   24, 0x20,          // depth, top row first
                                   1, 2, 3, 4, 5, 6};  // blue, green, red from the top
  EXPECT_EQ(Save(picture_), expected);
}

TEST_F(TgaWriterTest, RoundTripsGiveThePixelsBack) {
  ASSERT_TRUE(picture_.Create(37, 11, true, nullptr, 0, 0));
  {
    ImageLock lock(picture_);
    for (int y = 0; y < 11; ++y)
      for (int x = 0; x < 37; ++x) {
        uint8_t* p = picture_.RowPtr(y) + 3 * x;
        p[0] = uint8_t(x * 7), p[1] = uint8_t(y * 20), p[2] = uint8_t(x + y);
      }
  }
  Save(picture_);
  ASSERT_TRUE(ReadFile(loaded_, path_, TgaRead));
  EXPECT_TRUE(SamePixels(loaded_, picture_));

  uint8_t table[1024] = {};
  for (int i = 0; i < 256; ++i) table[4 * i + 1] = uint8_t(i);
  ASSERT_TRUE(picture_.Create(13, 5, false, table, 256, 0));
  {
    ImageLock lock(picture_);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 13; ++x) picture_.RowPtr(y)[x] = uint8_t(x * 19 + y);
  }
  Save(picture_);
  ASSERT_TRUE(ReadFile(loaded_, path_, TgaRead));
  EXPECT_EQ(loaded_.GetColorCount(), 256);
  EXPECT_TRUE(SamePixels(loaded_, picture_));
}

TEST_F(TgaWriterTest, CancelledSaveLeavesTheExistingFileIntact) {
  WriteBytes(path_, {'o', 'l', 'd'});
  ASSERT_TRUE(picture_.Create(4, 50, true, nullptr, 0, 0));
  host_.cancelAfterPumps = 5;
  EXPECT_FALSE(WriteFile(picture_, path_, TgaWrite));
  EXPECT_EQ(ReadBytes(path_), (std::vector<uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(dir_.EntryCount(), 1u) << "the temporary is gone";
}

}  // namespace
