// Flips, quarter turns and Redimension on palette and true-colour pictures, in place and with
// the undo snapshot they keep.
#include <gtest/gtest.h>

#include "image/dib_image.h"
#include "picture_fixtures.h"
#include "support/recording_host.h"

namespace {

// Pixel (x, y) numbered 10 * y + x: as an index, or as a colour with that value in all three
// bytes' worth of distinct bits, so a swapped byte shows.
void MakeNumbered(DIBImage& image, bool trueColor, int width, int height) {
  if (trueColor)
    MakeTrueColor(image, width, height, [](int x, int y) {
      // Pixel (2, 1) gets n = 12, stored as blue 12, green 13, red 14, or 0x0E0D0C. Numbers stay
      // unique only up to 10 columns, and n must stay below 100 to be a valid index in the palette
      // version.
      uint32_t n = uint32_t(10 * y + x);
      return n | (n + 1) << 8 | (n + 2) << 16;
    });
  else
    MakeIndexed(image, width, height, DistinctTable(100), 100,
                [](int x, int y) { return 10 * y + x; });
}

// The picture as numbers 10 * y + x of the pixel each one came from.
std::string Numbers(const DIBImage& image) {
  std::string out;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      // Blue, the low byte, holds n itself; the next check confirms that green and red still
      // belong to the same pixel.
      int n = image.IsTrueColor() ? int(PixelColor(image, x, y) & 0xFF) : PixelIndex(image, x, y);
      if (image.IsTrueColor() && PixelColor(image, x, y) != (uint32_t(n) | (n + 1) << 8 | (n + 2) << 16))
        n = -1;  // bytes of different pixels mixed
      out += std::to_string(n) + " ";
    }
    out += "\n";
  }
  return out;
}

enum class Shape { FlipH, FlipV, Right, Left };

bool Apply(DIBImage& image, Shape shape) {
  switch (shape) {
    case Shape::FlipH:
      return image.FlipHorizontal();
    case Shape::FlipV:
      return image.FlipVertical();
    case Shape::Right:
      return image.Rotate(true);
    case Shape::Left:
      return image.Rotate(false);
  }
  // Reached only with a value outside the enum, since each case returns.
  return false;
}

struct ShapeCase {
  const char* name;
  Shape shape;
  // The size before the change; a quarter turn swaps the two.
  int width, height;
  // The changed picture in the format of Numbers, with a space after each number and a newline
  // after each row.
  const char* expected;
};

// Each row runs on both kinds of picture, with undo on (a new block) and off (in place).
struct ShapeRun {
  ShapeCase shapeCase;
  bool trueColor;
  bool undo;
};

class Shapes : public testing::TestWithParam<ShapeRun> {};

TEST_P(Shapes, MovesEveryPixelWhereTheShapeSays) {
  const ShapeRun& run = GetParam();
  RecordingHost host;
  DIBImage image;
  MakeNumbered(image, run.trueColor, run.shapeCase.width, run.shapeCase.height);
  // Set after the picture is built and before the change, because it decides whether the change
  // keeps a snapshot.
  image.EnableUndo(run.undo);
  ASSERT_TRUE(Apply(image, run.shapeCase.shape));
  EXPECT_EQ(Numbers(image), run.shapeCase.expected);
  EXPECT_EQ(image.IsTrueColor(), run.trueColor);
  EXPECT_FALSE(image.IsLocked());
  // Zero means that each busy start the host saw was matched by an end.
  EXPECT_EQ(host.busyDepth, 0);
}

// Before the change a 3 by 2 picture reads "0 1 2" over "10 11 12". Odd sizes have a middle column
// or row that must stay put, and sizes of 1 make a flip change nothing. ShapeUndo picks entries 0,
// 3, 6 and 7 by position, so inserting or reordering rows here changes what it runs.
const ShapeCase kShapeCases[] = {
    {"FlipHorizontal3x2", Shape::FlipH, 3, 2, "2 1 0 \n12 11 10 \n"},
    {"FlipHorizontalEvenWidth", Shape::FlipH, 4, 1, "3 2 1 0 \n"},
    {"FlipHorizontalWidth1", Shape::FlipH, 1, 3, "0 \n10 \n20 \n"},
    {"FlipVertical3x3", Shape::FlipV, 3, 3, "20 21 22 \n10 11 12 \n0 1 2 \n"},
    {"FlipVerticalEvenHeight", Shape::FlipV, 2, 2, "10 11 \n0 1 \n"},
    {"FlipVerticalHeight1", Shape::FlipV, 3, 1, "0 1 2 \n"},
    // The old bottom-left pixel lands at the new top-left.
    {"RotateRight3x2", Shape::Right, 3, 2, "10 0 \n11 1 \n12 2 \n"},
    // The old top-right pixel lands there.
    {"RotateLeft3x2", Shape::Left, 3, 2, "2 12 \n1 11 \n0 10 \n"},
    {"RotateRightRow", Shape::Right, 3, 1, "0 \n1 \n2 \n"},
    {"RotateLeftColumn", Shape::Left, 1, 3, "0 10 20 \n"},
};

std::vector<ShapeRun> ShapeRuns() {
  // Ten cases, two pixel formats and two undo settings make 40 runs.
  std::vector<ShapeRun> runs;
  for (const ShapeCase& c : kShapeCases)
    for (bool trueColor : {false, true})
      for (bool undo : {true, false}) runs.push_back({c, trueColor, undo});
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Geometry, Shapes, testing::ValuesIn(ShapeRuns()),
                         [](const auto& info) {
                           // Test names must be unique, so the format and undo setting are
                           // appended, as in "RotateLeft3x2_8bit_InPlace".
                           return std::string(info.param.shapeCase.name) +
                                  (info.param.trueColor ? "_24bit" : "_8bit") +
                                  (info.param.undo ? "_Undo" : "_InPlace");
                         });

// A turn of a picture larger than the blocks the turn copies in both directions, against the
// turn written pixel by pixel: new rows with padding (21 pixels) and without (20), where a
// pixel written past the row's end would land in the next row.
struct TurnCase {
  const char* name;
  bool trueColor;
  bool clockwise;
};

class LargeTurns : public testing::TestWithParam<TurnCase> {};

TEST_P(LargeTurns, MatchesThePixelByPixelTurn) {
  const TurnCase& c = GetParam();
  // The old height becomes the new row length. At 21 pixels a 24-bit row has 63 bytes padded to 64
  // and an 8-bit row 21 padded to 24; at 20 pixels the rows are 60 and 20 bytes and need no
  // padding.
  for (int height : {21, 20}) {
    SCOPED_TRACE(height);
    const int width = 1100;
    // The palette version keeps only the low byte of this value, so it needs the full 256-entry
    // table.
    auto value = [](int x, int y) { return uint32_t(x * 7 + y * 131) & 0xFFFFFF; };
    DIBImage image;
    if (c.trueColor)
      MakeTrueColor(image, width, height, value);
    else
      MakeIndexed(image, width, height, DistinctTable(256), 256,
                  [&](int x, int y) { return int(value(x, y) & 0xFF); });
    ASSERT_TRUE(image.Rotate(c.clockwise));
    ASSERT_EQ(image.Width(), height);
    ASSERT_EQ(image.Height(), width);
    // The turned picture is `height` wide and `width` tall, hence the swapped loop bounds.
    for (int y = 0; y < width; ++y) {
      for (int x = 0; x < height; ++x) {
        // Maps a new position back to its source. With height 21, the new top-left pixel comes
        // from old (0, 20), the bottom-left, when turning clockwise, and from old (1099, 0), the
        // top-right, otherwise.
        int oldX = c.clockwise ? y : width - 1 - y;
        int oldY = c.clockwise ? height - 1 - x : x;
        uint32_t expected = c.trueColor ? value(oldX, oldY) : value(oldX, oldY) & 0xFF;
        uint32_t got = c.trueColor ? PixelColor(image, x, y) : uint32_t(PixelIndex(image, x, y));
        ASSERT_EQ(got, expected) << "at " << x << ", " << y;
      }
    }
    // The stored size has to follow the new row length: for the 24-bit picture of height 21 it
    // goes from 3300 * 21 = 69300 bytes to 64 * 1100 = 70400.
    EXPECT_EQ(image.Header().biSizeImage, image.GetImageBytes());
  }
}

INSTANTIATE_TEST_SUITE_P(Geometry, LargeTurns,
                         testing::Values(TurnCase{"Right24", true, true},
                                         TurnCase{"Left24", true, false},
                                         TurnCase{"Right8", false, true},
                                         TurnCase{"Left8", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Mirrors of rows long enough for the wide steps, with every remainder the steps leave, in
// place and into a new block, against the mirror written pixel by pixel.
TEST(Geometry, LongRowsMirrorPixelByPixel) {
  // One step in x adds 3 to blue, 2 to green and 1 to red, so neighbouring pixels differ in each
  // channel and bytes taken from the wrong pixel show up.
  auto value = [](int x, int y) { return uint32_t(x * 0x10203 + y * 0x301) & 0xFFFFFF; };
  for (bool trueColor : {false, true}) {
    for (bool undo : {false, true}) {
      // The run from 6 to 11 varies what is left over once whole steps are done, and 1001 gives a
      // long row with an odd end.
      for (int width : {6, 7, 8, 9, 10, 11, 16, 17, 1001}) {
        SCOPED_TRACE(testing::Message() << (trueColor ? "24" : "8") << "-bit, width " << width
                                        << (undo ? ", undo" : ", in place"));
        DIBImage image;
        if (trueColor)
          MakeTrueColor(image, width, 3, value);
        else
          MakeIndexed(image, width, 3, DistinctTable(256), 256,
                      [&](int x, int y) { return int(value(x, y) & 0xFF); });
        image.EnableUndo(undo);
        ASSERT_TRUE(image.FlipHorizontal());
        for (int y = 0; y < 3; ++y)
          for (int x = 0; x < width; ++x) {
            // In an odd width the middle pixel maps to itself: at width 7, x = 3 reads from 7 - 1
            // - 3 = 3.
            uint32_t expected = value(width - 1 - x, y) & (trueColor ? 0xFFFFFF : 0xFF);
            uint32_t got = trueColor ? PixelColor(image, x, y) : uint32_t(PixelIndex(image, x, y));
            ASSERT_EQ(got, expected) << "at " << x << ", " << y;
          }
      }
    }
  }
}

TEST(Geometry, FourTurnsOrTwoFlipsRestoreThePicture) {
  for (bool trueColor : {false, true}) {
    DIBImage original;
    MakeNumbered(original, trueColor, 5, 3);
    // Each shape starts from a freshly built picture, so a fault in one cannot carry over into the
    // next.
    for (Shape shape : {Shape::Right, Shape::Left, Shape::FlipH, Shape::FlipV}) {
      DIBImage image;
      MakeNumbered(image, trueColor, 5, 3);
      // Four quarter turns make a full circle, passing through 3 by 5 on the way, while a flip is
      // its own inverse.
      int times = shape == Shape::Right || shape == Shape::Left ? 4 : 2;
      for (int i = 0; i < times; ++i) ASSERT_TRUE(Apply(image, shape));
      EXPECT_EQ(Dump(image), Dump(original));
    }
  }
}

TEST(Geometry, ATurnKeepsThePaletteAndItsColourCount) {
  DIBImage image;
  // The pixels only reach index 3 + 1 = 4, so entries 5 and 6 are unused and must survive the turn
  // as well.
  MakeIndexed(image, 4, 2, DistinctTable(7), 7, [](int x, int y) { return (x + y) % 7; });
  ASSERT_TRUE(image.Rotate(true));
  EXPECT_EQ(image.GetColorCount(), 7);
  // DistinctTable gives slot i a green of 2i, so this shows that the entries kept both their
  // values and their order.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(image.ColorAt(i).green, uint8_t(2 * i));
  ASSERT_NE(image.GetPalette(), nullptr);
  EXPECT_EQ(image.GetPalette()->palNumEntries, 7);
}

// Undo after a flip or a turn gives the picture before it; a second Undo the changed one.
class ShapeUndo : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeUndo, UndoGivesThePictureBeforeTheChange) {
  DIBImage image;
  // Undo is not switched on here: the test relies on a new picture having it enabled.
  MakeNumbered(image, true, 3, 2);
  std::string before = Numbers(image);
  ASSERT_TRUE(Apply(image, GetParam().shape));
  std::string after = Numbers(image);
  ASSERT_TRUE(image.CanUndo());
  // Undo swaps the picture with its snapshot, which is why the second call below brings the
  // changed version back. For turns the size swaps too, and the row breaks in Numbers reveal that.
  ASSERT_TRUE(image.Undo());
  EXPECT_EQ(Numbers(image), before);
  ASSERT_TRUE(image.Undo());
  EXPECT_EQ(Numbers(image), after);
}

// Only the name and shape of these entries are used. The picture is 3 by 2 in each run, even for
// the one named FlipVertical3x3, and the expected text is ignored.
INSTANTIATE_TEST_SUITE_P(Geometry, ShapeUndo,
                         testing::Values(kShapeCases[0], kShapeCases[3], kShapeCases[6],
                                         kShapeCases[7]),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Geometry, WithoutUndoAFlipKeepsNoSnapshot) {
  DIBImage image;
  MakeNumbered(image, false, 3, 2);
  // Must come before the flip, which then works in place and leaves nothing to go back to.
  image.EnableUndo(false);
  ASSERT_TRUE(image.FlipVertical());
  EXPECT_FALSE(image.CanUndo());
}

TEST(Geometry, ShapesOfAnEmptyPictureFail) {
  // Never given a size, so it has no pixels: each operation, and Lock as well, has to report
  // failure.
  DIBImage image;
  for (Shape shape : {Shape::FlipH, Shape::FlipV, Shape::Right, Shape::Left})
    EXPECT_FALSE(Apply(image, shape));
  EXPECT_FALSE(image.Redimension(10, 10));
  EXPECT_FALSE(image.Lock());
}

// ---- Redimension ----

TEST(Redimension, KeepsTheTopLeftPartAndZeroesTheRest) {
  for (bool trueColor : {false, true}) {
    SCOPED_TRACE(trueColor ? "24-bit" : "8-bit");
    DIBImage image;
    // The base 0x010101 keeps each pixel nonzero, so kept pixels cannot be mistaken for zeroed
    // ones. The sum reaches at most 99 + 49 = 148, which does not carry out of the blue byte.
    if (trueColor)
      MakeTrueColor(image, 100, 50, [](int x, int y) { return 0x010101u + uint32_t(x + y); });
    else
      MakeIndexed(image, 100, 50, DistinctTable(100), 100, [](int, int) { return 5; });
    // Narrower and taller at once: each row is cut to 60 pixels, which changes the row length in
    // bytes, and 30 new rows are added.
    ASSERT_TRUE(image.Redimension(60, 80));
    ASSERT_EQ(image.Width(), 60);
    ASSERT_EQ(image.Height(), 80);
    EXPECT_EQ(image.GetColorCount(), trueColor ? 0 : 100);
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 60; ++x) {
        uint32_t kept = trueColor ? 0x010101u + uint32_t(x + y) : 5u;
        uint32_t got = trueColor ? PixelColor(image, x, y) : uint32_t(PixelIndex(image, x, y));
        // The new width lies within the old one, so y alone decides whether a pixel was kept or is
        // new.
        ASSERT_EQ(got, y < 50 ? kept : 0u) << "at " << x << ", " << y;
      }
    }
    // The snapshot holds the old size along with the pixels.
    ASSERT_TRUE(image.Undo());
    EXPECT_EQ(image.Width(), 100);
    EXPECT_EQ(image.Height(), 50);
  }
}

TEST(Redimension, TheNewStripIsIndexZeroNotTheBackground) {
  DIBImage image;
  MakeIndexed(image, 2, 2, DistinctTable(10), 10, [](int, int) { return 3; });
  // A nonzero background index, so that filling the strip with the background would show as 7.
  image.SetBackgroundIndex(7);
  // Rows of 2 and of 3 one-byte pixels both take 4 bytes with padding, so the new column falls
  // where the old rows had padding. It must still read as zero.
  ASSERT_TRUE(image.Redimension(3, 2));
  EXPECT_EQ(Dump(image), "3 3 0 \n3 3 0 \n");
}

struct BadSize {
  const char* name;
  int width, height;
};

class RedimensionRefused : public testing::TestWithParam<BadSize> {};

// A refused size changes nothing: neither the picture nor the snapshot it already had.
TEST_P(RedimensionRefused, KeepsThePictureAndItsSnapshot) {
  DIBImage image;
  MakeNumbered(image, false, 3, 2);
  // Leaves a snapshot of the unflipped picture, giving the refused call something it could wrongly
  // replace.
  ASSERT_TRUE(image.FlipHorizontal());
  std::string flipped = Numbers(image);
  EXPECT_FALSE(image.Redimension(GetParam().width, GetParam().height));
  EXPECT_EQ(Numbers(image), flipped);
  ASSERT_TRUE(image.CanUndo());
  ASSERT_TRUE(image.Undo());
  // The unflipped numbers prove that the snapshot is still the one from before the flip.
  EXPECT_EQ(Numbers(image), "0 1 2 \n10 11 12 \n");
}

// kMaxSide + 1 is the first width over the limit, and the height of 1 leaves the width as the only
// reason to refuse.
INSTANTIATE_TEST_SUITE_P(Sizes, RedimensionRefused,
                         testing::Values(BadSize{"ZeroWidth", 0, 5}, BadSize{"ZeroHeight", 5, 0},
                                         BadSize{"Negative", -3, 5},
                                         BadSize{"TooWide", DIBImage::kMaxSide + 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
