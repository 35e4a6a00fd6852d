// The picture object's lifecycle, nested locks and header queries: the empty object, colour
// counts read from headers, save depths, and size arithmetic that must not overflow.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "image/background.h"
#include "image/codec_session.h"
#include "image/dib_image.h"
#include "picture_fixtures.h"
#include "support/recording_host.h"
#include "support/scratch_files.h"

namespace {

// Exercises the picture object from empty through creation, locking, size queries and block
// hand-over to the end of a load or save. A picture is one memory block with header, colour table
// and bottom-up rows, and pointers into it are valid only while it is locked. Saving may use a
// smaller depth than the 8 or 24 bits held in memory, so the save queries are checked apart from
// those on the stored block. Files and work buffers belong to a CodecSession, which has to exist
// before they are opened and cleans them up when it ends.
TEST(DIBImageEmpty, AnswersAsAbsentTrueColourPicture) {
  DIBImage image;
  int width = -1, height = -1;
  EXPECT_FALSE(image.GetSize(width, height));
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  EXPECT_EQ(image.GetColorCount(), 0);
  EXPECT_TRUE(image.IsTrueColor());
  EXPECT_FALSE(image.HasPicture());
  EXPECT_FALSE(image.Lock());
  EXPECT_FALSE(image.IsLocked());
  EXPECT_EQ(image.GetRect(), Rect{});
  EXPECT_EQ(image.GetRowStride(), 0u);
  EXPECT_EQ(image.GetSaveBitCount(), 0);
  EXPECT_EQ(image.GetSaveDibBytes(true), 0u);
  EXPECT_EQ(image.GetPalette(), nullptr);
  EXPECT_FALSE(image.CanUndo());
  EXPECT_FALSE(image.Undo());
  EXPECT_FALSE(image.Duplicate());
}

TEST(DIBImageLock, NestsAndOnlyTheOutermostSetsPointers) {
  DIBImage image;
  ASSERT_TRUE(image.Create(3, 2, false, nullptr, 16, 0));
  // No pointer is available before the first lock.
  EXPECT_EQ(image.GetBits(), nullptr);
  ASSERT_TRUE(image.Lock());
  uint8_t* block = image.GetBlock();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(image.GetHeader(), block);
  EXPECT_EQ(image.GetColorTable(), block + 40);
  // The table takes all 256 * 4 = 1024 bytes although the picture has 16 colours, so the rows
  // start at 40 + 1024 = 1064.
  EXPECT_EQ(image.GetBits(), block + 40 + 1024);
  // Bottom-up rows: the top row is stored last.
  EXPECT_EQ(image.RowPtr(1), block + 1064);
  // Three 8-bit pixels are padded to a 4-byte row, so the top row lies one stride after the bottom
  // one.
  EXPECT_EQ(image.RowPtr(0), block + 1064 + 4);

  ASSERT_TRUE(image.Lock());
  EXPECT_EQ(image.GetBlock(), block);
  // The inner unlock just lowers the count; clearing the pointers here would break the caller that
  // still holds the outer lock.
  image.Unlock();
  EXPECT_TRUE(image.IsLocked());
  EXPECT_EQ(image.GetBlock(), block);
  image.Unlock();
  EXPECT_FALSE(image.IsLocked());
  EXPECT_EQ(image.GetBlock(), nullptr);

  // The count never goes below 0: a stray Unlock does not eat the next Lock.
  image.Unlock();
  ASSERT_TRUE(image.Lock());
  EXPECT_TRUE(image.IsLocked());
  image.Lock();
  image.Lock();
  // Three locks are held at this point, and one UnlockAll drops them all.
  image.UnlockAll();
  EXPECT_FALSE(image.IsLocked());
  EXPECT_EQ(image.GetBits(), nullptr);
}

// Queries can be called with or without a lock held, so inside one they must neither release it
// nor move the pointers its holder is using.
TEST(DIBImageLock, QueriesInsideALockKeepThePointers) {
  DIBImage image;
  ASSERT_TRUE(image.Create(5, 5, true, nullptr, 0, 0));
  ASSERT_TRUE(image.Lock());
  uint8_t* bits = image.GetBits();
  EXPECT_EQ(image.Width(), 5);
  EXPECT_EQ(image.GetColorCount(), 0);
  EXPECT_EQ(image.GetBits(), bits);
  EXPECT_TRUE(image.IsLocked());
  image.Unlock();
  EXPECT_FALSE(image.IsLocked());
}

TEST(DIBImageLock, CompactTableMovesTheRowsUp) {
  DIBImage image;
  image.Attach(HeaderOnlyBlock(2, 2, 8, 3));
  // A compact table holds just the colours in use: three entries take 12 bytes and the rows start
  // at 52, not 1064. The setting has to be made before the lock that works out the pointers.
  image.SetCompactColorTable(true);
  ASSERT_TRUE(image.Lock());
  EXPECT_EQ(image.GetBits(), image.GetBlock() + 40 + 3 * 4);
  image.Unlock();
}

// A colour count of 0 stands for true colour throughout these tests.
struct HeaderCountCase {
  const char* name;
  int bits;
  uint32_t clrUsed;
  int colors;
};

class ColorCountFromHeader : public testing::TestWithParam<HeaderCountCase> {};

TEST_P(ColorCountFromHeader, FollowsClrUsedOrTheBitDepth) {
  const HeaderCountCase& c = GetParam();
  DIBImage image;
  image.Attach(HeaderOnlyBlock(4, 4, c.bits, c.clrUsed));
  EXPECT_EQ(image.GetColorCount(), c.colors);
  EXPECT_EQ(image.IsTrueColor(), c.colors == 0);
  // The flag chooses four-byte entries over three-byte ones: 17 colours take 68 or 51 bytes.
  EXPECT_EQ(image.ColorTableBytes(true), uint32_t(c.colors) * 4);
  EXPECT_EQ(image.ColorTableBytes(false), uint32_t(c.colors) * 3);
}

// A zero clrUsed means the full table for the depth, 2, 16 or 256 entries. At 24 bits the field is
// ignored, and a count larger than the table is cut to 256, which keeps table reads inside the
// block.
INSTANTIATE_TEST_SUITE_P(
    Headers, ColorCountFromHeader,
    testing::Values(HeaderCountCase{"EightBitsClrUsedZero", 8, 0, 256},
                    HeaderCountCase{"EightBitsClrUsed17", 8, 17, 17},
                    HeaderCountCase{"FourBitsClrUsedZero", 4, 0, 16},
                    HeaderCountCase{"OneBitClrUsedZero", 1, 0, 2},
                    HeaderCountCase{"TwentyFourBits", 24, 0, 0},
                    HeaderCountCase{"TwentyFourBitsWithClrUsed", 24, 5, 0},
                    HeaderCountCase{"ClrUsedPastTheTableIsCut", 8, 5000, 256}),
    [](const auto& info) { return std::string(info.param.name); });

// Pixels from other programs' files may use indexes past the colour table: what a writer
// stores covers them, black past the colour count.
struct SaveTableCase {
  const char* name;
  int colors;
  int index;  // one pixel's index
  int savedColors;
  int saveBits;
};

class SaveTable : public testing::TestWithParam<SaveTableCase> {};

TEST_P(SaveTable, CoversEveryIndexUsed) {
  const SaveTableCase& c = GetParam();
  DIBImage image;
  ASSERT_TRUE(image.Create(10, 3, false, nullptr, c.colors, 0));
  {
    ImageLock lock(image);
    // This is the last pixel of the bottom row, so the search for the highest index has to cover
    // the whole picture to find it.
    image.RowPtr(2)[9] = uint8_t(c.index);
    // The slots past the colour count are filled with 0xFF so that copying them by mistake would
    // show up as white where black is expected.
    std::memset(image.GetColorTable() + 4 * c.colors, 0xFF, 4 * (256 - c.colors));  // stale slots
  }
  EXPECT_EQ(image.GetSaveColorCount(), c.savedColors);
  EXPECT_EQ(image.GetSaveBitCount(), c.saveBits);
  std::vector<RgbQuad> table = image.GetSaveColorTable();
  // The size is asserted before the loop indexes the table.
  ASSERT_EQ(table.size(), size_t(c.savedColors));
  for (int i = 0; i < c.savedColors; ++i)
    EXPECT_EQ(table[size_t(i)], i < c.colors ? image.ColorAt(i) : RgbQuad{}) << "entry " << i;
}

// The saved count is the larger of the colour count and the highest index plus one: 2 colours with
// index 5 give 6, which need 4 bits. Index 16 on a 16-colour picture gives 17 and pushes the depth
// from 4 to 8 bits.
INSTANTIATE_TEST_SUITE_P(
    Indexes, SaveTable,
    testing::Values(SaveTableCase{"InsideTheTable", 3, 2, 3, 4},
                    SaveTableCase{"PastTwoColours", 2, 5, 6, 4},
                    SaveTableCase{"PastSixteen", 16, 16, 17, 8},
                    SaveTableCase{"LastSlotPast252", 252, 255, 256, 8}),
    [](const auto& info) { return std::string(info.param.name); });

// Depths of 1, 4, 8 and 24 bits occur, so three colours already need 4.
struct SaveDepthCase {
  const char* name;
  bool trueColor;
  int colors;
  int saveBits;
};

class SaveDepth : public testing::TestWithParam<SaveDepthCase> {};

TEST_P(SaveDepth, IsTheSmallestDepthHoldingTheColours) {
  const SaveDepthCase& c = GetParam();
  DIBImage image;
  ASSERT_TRUE(image.Create(10, 3, c.trueColor, nullptr, c.colors, 0));
  EXPECT_EQ(image.GetSaveBitCount(), c.saveBits);
  // Rows are padded to whole 32-bit units: ten pixels at 4 bits are 40 bits, (40 + 31) / 32 = 2
  // units, 8 bytes.
  uint32_t stride = ((10 * c.saveBits + 31) / 32) * 4;
  EXPECT_EQ(image.GetSaveRowStride(), stride);
  EXPECT_EQ(image.GetSaveImageBytes(), stride * 3u);
  // Header, table and rows add up: 17 colours give 40 + 68 + 36 = 144 bytes with four-byte entries
  // and 127 with three-byte ones.
  EXPECT_EQ(image.GetSaveDibBytes(true), 40u + c.colors * 4u + stride * 3u);
  EXPECT_EQ(image.GetSaveDibBytes(false), 40u + c.colors * 3u + stride * 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SaveDepth,
    testing::Values(SaveDepthCase{"OneColour", false, 1, 1}, SaveDepthCase{"TwoColours", false, 2, 1},
                    SaveDepthCase{"ThreeColours", false, 3, 4},
                    SaveDepthCase{"SixteenColours", false, 16, 4},
                    SaveDepthCase{"SeventeenColours", false, 17, 8},
                    SaveDepthCase{"FullPalette", false, 256, 8},
                    SaveDepthCase{"TrueColour", true, 0, 24}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DIBImageCreate, WritesTheHeaderAsTheWritersExpect) {
  DIBImage image;
  ASSERT_TRUE(image.Create(7, 3, false, nullptr, 20, 5));
  BitmapInfoHeader h = image.Header();
  EXPECT_EQ(h.biSize, 40u);
  EXPECT_EQ(h.biWidth, 7);
  // A positive height marks the rows as bottom-up, in line with the row pointers.
  EXPECT_EQ(h.biHeight, 3);
  EXPECT_EQ(h.biPlanes, 1);
  EXPECT_EQ(h.biBitCount, 8);
  EXPECT_EQ(h.biCompression, 0u);
  // Seven pixels are padded to 8 bytes a row, three rows in all.
  EXPECT_EQ(h.biSizeImage, 8u * 3);
  EXPECT_EQ(h.biClrUsed, 20u);
  EXPECT_EQ(h.biClrImportant, 20u);
  EXPECT_EQ(image.GetRowStride(), 8u);
  EXPECT_EQ(image.GetImageBytes(), 24u);
  EXPECT_EQ(image.GetBackgroundIndex(), 5);
  EXPECT_TRUE(image.HasPicture());
  // The rectangle is inclusive, so it ends at width - 1 and height - 1.
  EXPECT_EQ(image.GetRect(), (Rect{0, 0, 6, 2}));

  // Count 0 asks for the full palette.
  ASSERT_TRUE(image.Create(2, 2, false, nullptr, 0, 0));
  EXPECT_EQ(image.GetColorCount(), 256);
}

TEST(DIBImageCreate, RefusesBadSizesAndCountsLeavingTheObjectEmpty) {
  struct Bad {
    int width, height, count;
  };
  // Sides may be 1 to 65535 and a palette holds at most 256 colours; each entry breaks one of
  // these limits.
  for (Bad bad : {Bad{0, 5, 16}, Bad{5, 0, 16}, Bad{-1, 5, 16}, Bad{65536, 1, 16},
                  Bad{1, 65536, 16}, Bad{4, 4, 257}, Bad{4, 4, -1}}) {
    DIBImage image;
    // A valid picture is made first, so the checks below prove that a refused Create also discards
    // the old block and palette.
    ASSERT_TRUE(image.Create(4, 4, false, nullptr, 16, 0));
    EXPECT_FALSE(image.Create(bad.width, bad.height, false, nullptr, bad.count, 0))
        << bad.width << " x " << bad.height << ", " << bad.count << " colours";
    EXPECT_FALSE(image.Lock());
    EXPECT_EQ(image.GetPalette(), nullptr);
  }
}

TEST(DIBImageSizes, LargestSidesDoNotOverflow) {
  // Only the header is real here: the queries never touch the rows.
  DIBImage image;
  image.Attach(HeaderOnlyBlock(65535, 65535, 24, 0));
  EXPECT_EQ(image.GetRowStride(), 196608u);
  // 196608 * 65535 is about 12.9 thousand million and does not fit in 32 bits, so the
  // multiplication has to be done in 64 bits.
  EXPECT_EQ(image.GetImageBytes(), 196608ull * 65535);
  EXPECT_EQ(image.GetSaveDibBytes(true), 40 + 196608ull * 65535);

  DIBImage wide;
  // One row of the largest width is small enough to allocate for real.
  ASSERT_TRUE(wide.Create(65535, 1, true, nullptr, 0, 0));
  EXPECT_EQ(wide.GetImageBytes(), 196608u);
}

TEST(DIBImageLifecycle, DetachLeavesItEmptyAndAttachTakesTheBlock) {
  RecordingHost host;
  DIBImage image;
  ASSERT_TRUE(image.Create(4, 2, false, nullptr, 16, 0));
  SetPixelIndex(image, 1, 0, 9);
  image.Lock();
  // Detach is called with a lock still held: the count has to go with the block, or the empty
  // object would report itself locked.
  Block block = image.Detach();
  EXPECT_FALSE(image.IsLocked());
  EXPECT_FALSE(image.HasPicture());
  EXPECT_EQ(image.GetPalette(), nullptr);
  ASSERT_TRUE(block);

  int changesBefore = host.paletteChanges;
  DIBImage other;
  other.Attach(std::move(block));
  // Taking over a block rebuilds the palette from its header and table and tells the host once.
  EXPECT_EQ(host.paletteChanges, changesBefore + 1);
  EXPECT_EQ(other.GetColorCount(), 16);
  ASSERT_NE(other.GetPalette(), nullptr);
  EXPECT_EQ(other.GetPalette()->palNumEntries, 16);
  EXPECT_EQ(PixelIndex(other, 1, 0), 9);

  // Attaching an empty block is the way to clear the picture.
  other.Attach(Block{});
  EXPECT_FALSE(other.HasPicture());
}

TEST(DIBImageLifecycle, DuplicateIsAnIndependentCopyMadeUnderTheBusyCursor) {
  RecordingHost host;
  DIBImage image;
  ASSERT_TRUE(image.Create(3, 3, true, nullptr, 0, 0));
  SetPixelColor(image, 2, 2, 0x123456);
  Block copy = image.Duplicate();
  EXPECT_EQ(host.busyCalls, 1);
  EXPECT_EQ(host.busyDepth, 0);
  // The original is changed after the copy was made; a shared block would show 0 below.
  SetPixelColor(image, 2, 2, 0);
  DIBImage other;
  other.Attach(std::move(copy));
  EXPECT_EQ(PixelColor(other, 2, 2), 0x123456u);
}

TEST(DIBImageFlags, PictureCountsAsAbsentWhileLoadingOrComposed) {
  DIBImage image;
  ASSERT_TRUE(image.Create(2, 2, true, nullptr, 0, 0));
  {
    CodecSession session(image, IoMode::Loading);
    // While loading, the picture may be half filled, so it counts as absent although its block
    // exists. While saving it is complete and counts as present.
    EXPECT_FALSE(image.HasPicture());
    image.SetIoMode(IoMode::Saving);
    EXPECT_TRUE(image.HasPicture());
  }
  // The end of the session sets the mode back to idle, and the picture is visible again.
  EXPECT_TRUE(image.HasPicture());
  image.SetUnderConstruction(true);
  EXPECT_FALSE(image.HasPicture());
}

TEST(DIBImageWorkBuffer, IsOneZeroedRowOfTheRequestedDepth) {
  DIBImage image;
  CodecSession session(image, IoMode::Loading);
  ASSERT_TRUE(image.AllocWorkBuffer(5, true));
  uint8_t* row = image.GetWorkBuffer();
  ASSERT_NE(row, nullptr);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(row[i], 0) << i;  // RowStride(5, 24) = 16
  // A second request replaces the first buffer, so there is no need to free it in between.
  ASSERT_TRUE(image.AllocWorkBuffer(5, false));
  image.FreeWorkBuffer();
  EXPECT_EQ(image.GetWorkBuffer(), nullptr);
}

// Counts the process's open files through the Linux /proc directory. Listing it opens a descriptor
// too, but that adds the same to both counts, so they can still be compared.
size_t OpenDescriptors() {
  return size_t(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                              std::filesystem::directory_iterator()));
}

// Whatever a codec leaves behind goes with its session: the picture is idle again, the
// stream closed, the uncommitted output removed with the target untouched.
TEST(CodecSessionEnd, TakesTheCodecStateWithIt) {
  test_support::ScratchDir scratch;
  std::string target = scratch.File("target.bin");
  test_support::WriteBytes(target, {1, 2, 3});
  DIBImage image;
  image.SetFileName(target);
  // Counted before the session starts, so a stream left open by it would raise the second count.
  size_t descriptors = OpenDescriptors();
  {
    CodecSession session(image, IoMode::Saving);
    ASSERT_TRUE(image.CreateForWrite(false));
    // The four bytes are never committed, so the target must still hold its old three.
    ASSERT_TRUE(image.Output().Write("half", 4));
    // The target can be opened for reading while output is pending, because that output does not
    // replace it until it is committed.
    ASSERT_TRUE(image.OpenForRead(false));
    ASSERT_TRUE(image.AllocWorkBuffer(8, true));
    image.AbortIo();
    EXPECT_TRUE(image.IsIoCancelled());
  }
  EXPECT_EQ(image.GetIoMode(), IoMode::Idle);
  // The cancel flag ends with the session too; otherwise one aborted save would leave the picture
  // marked as cancelled.
  EXPECT_FALSE(image.IsIoCancelled());
  EXPECT_EQ(OpenDescriptors(), descriptors);
  EXPECT_EQ(test_support::ReadBytes(target), std::vector<uint8_t>({1, 2, 3}));
  // One entry, the target itself, shows that no temporary file is left in the directory.
  EXPECT_EQ(scratch.EntryCount(), 1u);
}

// A picture with no load or save running holds no codec state to carry along or to lose.
TEST(CodecSessionEnd, PictureWithoutOneCannotOpenOrCreate) {
  test_support::ScratchDir scratch;
  std::string target = scratch.File("target.bin");
  test_support::WriteBytes(target, {1});
  DIBImage image;
  image.SetFileName(target);
  // The file exists and could be read, so the refusal comes from the lack of a session and not
  // from the disk.
  EXPECT_FALSE(image.OpenForRead(false));
  EXPECT_FALSE(image.CreateForWrite(false));
  EXPECT_FALSE(image.AllocWorkBuffer(8, true));
  // With nothing running there is nothing to cancel, and the request is not remembered.
  image.AbortIo();
  EXPECT_FALSE(image.IsIoCancelled());
}

}  // namespace
