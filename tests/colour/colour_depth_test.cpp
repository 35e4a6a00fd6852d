// Colour depth conversions of DIBImage (ConvertDepth, MapToPalette, QuantizeFrom) and the
// custom colour count rule of the Color Depth dialog.
#include <gtest/gtest.h>

#include <ostream>

#include <set>

#include "colour/colour_pictures.h"
#include "colour/custom_color_count.h"
#include "colour/quantizer.h"
#include "image/dib_image.h"

namespace {

// Cell-centre colours (every component 8k + 4): a median cut with a box per occupied cell gives
// them back exactly, so reductions that have room keep every pixel's colour.
std::vector<Colour> CentreColours(int count) {
  // Distinct up to i = 671: the red and green pair repeats after 42 steps, but blue then moves two
  // levels. i = 0 gives (4, 12, 4) and i = 42 gives (4, 12, 20), since 42 * 13 % 32 = 2.
  std::vector<Colour> colours;
  for (int i = 0; i < count; ++i)
    colours.push_back(Rgb((i % 7) * 40 + 4, (i / 7 % 6) * 40 + 12, (i * 13 % 32) * 8 + 4));
  return colours;
}

// 256 table slots repeating 84 distinct cell-centre colours; pixel (x, y) of 16 x 16 uses slot
// y * 16 + x, so every slot is used.
void MakeFullPalettePicture(DIBImage& image) {
  // 256 is 3 * 84 + 4, so the first four colours fill four slots each and the others three. Two
  // pixels can therefore show one colour through different indexes.
  std::vector<Colour> distinct = CentreColours(84), table;
  for (int i = 0; i < 256; ++i) table.push_back(distinct[i % 84]);
  MakeIndexed(image, 16, 16, table, [](int x, int y) { return y * 16 + x; });
}

// Row by row from y = 0. Comparing shown colours instead of indexes lets a test pass when a
// conversion renumbers the table but keeps the look.
std::vector<Colour> Colours(const DIBImage& image) {
  std::vector<Colour> out;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) out.push_back(ColourAt(image, x, y));
  return out;
}

Colour Windows16(int i) {
  return Rgb(Windows16Table[i].red, Windows16Table[i].green, Windows16Table[i].blue);
}

// ---- ConvertDepth of palette pictures ----

TEST(ConvertDepth, SameCountChangesNothing) {
  DIBImage image;
  MakeFullPalettePicture(image);
  std::vector<uint8_t> before = BlockBytes(image);
  // The table already has 256 entries, so the call succeeds without rewriting a byte, even though
  // dithering is asked for.
  ASSERT_TRUE(image.ConvertDepth(256, true, false));
  EXPECT_EQ(BlockBytes(image), before);
}

TEST(ConvertDepth, FewerColoursKeepWindowsFrameAndEveryColourThatFits) {
  DIBImage image;
  MakeFullPalettePicture(image);
  // Taken before the call because ConvertDepth changes the picture in place.
  std::vector<Colour> before = Colours(image);
  ASSERT_TRUE(image.ConvertDepth(100, false, false));
  ASSERT_EQ(image.GetColorCount(), 100);
  // The Windows colours are split around the cut: the first eight sit in slots 0 to 7, the last
  // eight in 100 - 8 = 92 to 99. That leaves slots 8 to 91 for the median cut.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(TableColour(image, i), Windows16(i));
    EXPECT_EQ(TableColour(image, 92 + i), Windows16(8 + i));
  }
  // 84 occupied cells fit the 84 median-cut slots: every pixel keeps its colour.
  EXPECT_EQ(Colours(image), before);
  // The source used indexes up to 255, so an index that was not rewritten would point beyond the
  // new count.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_LT(IndexAt(image, x, y), 100);
}

TEST(ConvertDepth, ZeroWidensToTrueColour) {
  DIBImage image;
  MakeFullPalettePicture(image);
  std::vector<Colour> before = Colours(image);
  // A count of 0 stands for true colour, so pixels stop being indexes and carry their table
  // colours themselves.
  ASSERT_TRUE(image.ConvertDepth(0, false, false));
  EXPECT_TRUE(image.IsTrueColor());
  EXPECT_EQ(image.Header().biBitCount, 24);
  EXPECT_EQ(Colours(image), before);
}

// The parameter is passed as the third argument of ConvertDepth, the Windows palette choice.
class SixteenColours : public testing::TestWithParam<bool> {};

// The Windows choice, and a median cut asked for 16, both give exactly the Windows colours.
TEST_P(SixteenColours, GiveTheWindowsTable) {
  DIBImage image;
  MakeFullPalettePicture(image);
  // With 16 slots the two groups of eight Windows colours take the whole table and leave none for
  // the cut. The 84 picture colours cannot all survive, so only the table is checked.
  ASSERT_TRUE(image.ConvertDepth(16, false, GetParam()));
  ASSERT_EQ(image.GetColorCount(), 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(TableColour(image, i), Windows16(i)) << "slot " << i;
}

INSTANTIATE_TEST_SUITE_P(ConvertDepth, SixteenColours, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "WindowsPalette" : "Custom16";
                         });

TEST(ConvertDepth, MoreColoursOnlyRaiseTheCount) {
  DIBImage image;
  std::vector<Colour> table = CentreColours(100);
  MakeIndexed(image, 10, 10, table, [](int x, int y) { return y * 10 + x; });
  // Asking for more than the 100 colours present needs no remapping, so the dither flag has no
  // effect on the pixels.
  ASSERT_TRUE(image.ConvertDepth(200, true, false));
  EXPECT_EQ(image.GetColorCount(), 200);
  EXPECT_EQ(image.Header().biClrImportant, 200u);
  // Pixel (i % 10, i / 10) was given index i: i = 37 is pixel (7, 3), and 3 * 10 + 7 = 37.
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(IndexAt(image, i % 10, i / 10), i);
    EXPECT_EQ(TableColour(image, i), table[i]);
  }
}

TEST(ConvertDepth, ReductionDropsTheUndoSnapshot) {
  DIBImage image;
  MakeFullPalettePicture(image);
  image.SetUndoPicture(image.Duplicate());
  // 50 is below the 256 entries of the table, so this is a real reduction and not the unchanged
  // case.
  ASSERT_TRUE(image.ConvertDepth(50, false, false));
  EXPECT_FALSE(image.CanUndo());
}

// ---- ConvertDepth of true-colour pictures ----

TEST(ConvertDepth, TrueColourToZeroIsRefused) {
  DIBImage image;
  MakeTrueColour(image, 3, 3, [](int x, int y) { return Rgb(x * 80, y * 80, 7); });
  std::vector<uint8_t> before = BlockBytes(image);
  // The picture is true colour already. Unlike a palette picture asked for its own count, which
  // returns true, this request returns false, and the block must stay as it was.
  EXPECT_FALSE(image.ConvertDepth(0, false, false));
  EXPECT_EQ(BlockBytes(image), before);
}

TEST(ConvertDepth, EmptyPictureIsRefused) {
  DIBImage image;
  EXPECT_FALSE(image.ConvertDepth(256, false, false));
}

// Grey 100 in black and white: plain mapping makes it all black; dithering spreads white over
// about 100 / 255 of the pixels.
TEST(ConvertDepth, BlackAndWhiteIsDitheredWhenAsked) {
  // The picture is built anew on each pass, as the conversion replaces its pixels.
  for (bool dither : {false, true}) {
    DIBImage image;
    MakeTrueColour(image, 16, 16, [](int, int) { return Rgb(100, 100, 100); });
    ASSERT_TRUE(image.ConvertDepth(2, dither, false));
    ASSERT_EQ(image.GetColorCount(), 2);
    EXPECT_EQ(TableColour(image, 0), Rgb(0, 0, 0));
    EXPECT_EQ(TableColour(image, 1), Rgb(255, 255, 255));
    int white = 0;
    // Indexes are 0 for black and 1 for white, as checked above, so their sum is the number of
    // white pixels.
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) white += IndexAt(image, x, y);
    if (dither) {
      // About 256 * 100 / 255 = 100 white pixels are expected. The integer bounds are 76 and 122,
      // so 77 to 121 pass, which leaves room for edge effects.
      EXPECT_GT(white, 256 * 30 / 100);
      EXPECT_LT(white, 256 * 48 / 100);
    } else {
      EXPECT_EQ(white, 0);
    }
  }
}

TEST(ConvertDepth, TrueColourToWindowsColoursDithersFlatColoursExactly) {
  DIBImage image;
  MakeTrueColour(image, 9, 5, [](int x, int) { return x < 4 ? Windows16(5) : Windows16(11); });
  // The Windows choice overrides the 256 asked for, so the table has 16 entries.
  ASSERT_TRUE(image.ConvertDepth(256, true, true));
  ASSERT_EQ(image.GetColorCount(), 16);
  // Both colours are Windows entries, so mapping leaves no error to spread and no stray index
  // appears where column 3 meets column 4.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 9; ++x) ASSERT_EQ(IndexAt(image, x, y), x < 4 ? 5 : 11);
}

// ---- MapToPalette ----

TEST(MapToPalette, TrueColourTakesExactlyTheGivenTable) {
  std::vector<Colour> table = {Rgb(0, 0, 0), Rgb(250, 10, 10), Rgb(10, 10, 250)};
  DIBImage image;
  // No pixel matches an entry exactly; each must take the nearest. (240, 20, 0) is 10 away from
  // entry 1 in each component, a squared distance of 300.
  MakeTrueColour(image, 3, 1, [](int x, int) {
    return x == 0 ? Rgb(240, 20, 0) : x == 1 ? Rgb(0, 30, 200) : Rgb(20, 20, 20);
  });
  // The temporary table lives until the call returns, so the pointer from data() stays valid for
  // as long as it is needed.
  ASSERT_TRUE(image.MapToPalette(3, false, TableOf(table).data()));
  ASSERT_EQ(image.GetColorCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(TableColour(image, i), table[i]);
  EXPECT_EQ(IndexAt(image, 0, 0), 1);
  EXPECT_EQ(IndexAt(image, 1, 0), 2);
  EXPECT_EQ(IndexAt(image, 2, 0), 0);
}

TEST(MapToPalette, PalettePictureWithThatTableIsLeftAlone) {
  std::vector<Colour> table = CentreColours(5);
  DIBImage image;
  MakeIndexed(image, 4, 4, table, [](int x, int y) { return (x + y) % 5; });
  std::vector<uint8_t> before = BlockBytes(image);
  // Count and colours both equal the picture's own table, so nothing is remapped.
  ASSERT_TRUE(image.MapToPalette(5, true, TableOf(table).data()));
  EXPECT_EQ(BlockBytes(image), before);
}

TEST(MapToPalette, PalettePictureIsRemappedInPlace) {
  std::vector<Colour> old = {Rgb(4, 4, 4), Rgb(20, 180, 60), Rgb(100, 36, 196)};
  // The old slots 0, 1 and 2 reappear at 1, 3 and 0. (1, 2, 3) is a decoy in the same 8-wide cell
  // as (4, 4, 4), but farther from the cell centre, so no pixel may take it.
  std::vector<Colour> given = {Rgb(100, 36, 196), Rgb(4, 4, 4), Rgb(1, 2, 3), Rgb(20, 180, 60)};
  DIBImage image;
  MakeIndexed(image, 3, 2, old, [](int x, int) { return x; });
  std::vector<Colour> before = Colours(image);
  ASSERT_TRUE(image.MapToPalette(4, true, TableOf(given).data()));
  ASSERT_EQ(image.GetColorCount(), 4);
  EXPECT_EQ(IndexAt(image, 0, 1), 1);
  EXPECT_EQ(IndexAt(image, 1, 1), 3);
  EXPECT_EQ(IndexAt(image, 2, 1), 0);
  EXPECT_EQ(Colours(image), before);
}

TEST(MapToPalette, ZeroColoursWidenToTrueColour) {
  DIBImage image;
  MakeIndexed(image, 2, 2, CentreColours(3), [](int x, int y) { return x + y; });
  std::vector<Colour> before = Colours(image);
  // Widening reads the picture's own table, so no target table is needed and null is accepted.
  ASSERT_TRUE(image.MapToPalette(0, false, nullptr));
  EXPECT_TRUE(image.IsTrueColor());
  EXPECT_EQ(Colours(image), before);
}

// ---- QuantizeFrom ----

TEST(QuantizeFrom, MakesAPalettePictureAndLeavesTheSourceAlone) {
  std::vector<Colour> colours = CentreColours(6);
  DIBImage source;
  MakeTrueColour(source, 6, 3, [&](int x, int) { return colours[x]; });
  std::vector<uint8_t> sourceBefore = BlockBytes(source);
  DIBImage image;
  // Six colours fit easily in 256 slots, so even with dithering each pixel keeps its exact colour.
  ASSERT_TRUE(image.QuantizeFrom(source, 256, true, false));
  EXPECT_EQ(image.GetColorCount(), 256);
  EXPECT_EQ(image.Width(), 6);
  EXPECT_EQ(image.Height(), 3);
  EXPECT_EQ(Colours(image), Colours(source));
  EXPECT_EQ(BlockBytes(source), sourceBefore);
}

TEST(QuantizeFrom, WindowsFlagGivesSixteenWindowsColours) {
  DIBImage source;
  MakeTrueColour(source, 2, 2, [](int x, int) { return x ? Windows16(9) : Windows16(3); });
  DIBImage image;
  ASSERT_TRUE(image.QuantizeFrom(source, 256, false, true));
  ASSERT_EQ(image.GetColorCount(), 16);
  EXPECT_EQ(IndexAt(image, 0, 0), 3);
  EXPECT_EQ(IndexAt(image, 1, 1), 9);
}

TEST(QuantizeFrom, PaletteSourceIsRefusedAndLeavesThisEmpty) {
  DIBImage source, image;
  MakeIndexed(source, 2, 2, CentreColours(4), [](int x, int y) { return x + 2 * y; });
  // The target starts with a picture so that the final check shows the refusal clearing it, not
  // merely leaving it empty.
  MakeTrueColour(image, 1, 1, [](int, int) { return Rgb(1, 2, 3); });
  EXPECT_FALSE(image.QuantizeFrom(source, 256, false, false));
  EXPECT_FALSE(image.HasPicture());
}

TEST(QuantizeFrom, ItselfAsSourceIsConvertedInPlace) {
  std::vector<Colour> colours = CentreColours(4);
  DIBImage image;
  MakeTrueColour(image, 4, 1, [&](int x, int) { return colours[x]; });
  // Source and target are one object here, so the colours must be saved before the call overwrites
  // them.
  std::vector<Colour> before = Colours(image);
  ASSERT_TRUE(image.QuantizeFrom(image, 64, false, false));
  EXPECT_EQ(image.GetColorCount(), 64);
  EXPECT_EQ(Colours(image), before);
}

// ---- Custom colour count ----

struct CountCase {
  // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  const char* text;
  bool accepted;
  // Compared only when accepted is true; refused cases carry 0 as a filler.
  int count;
  // GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
  // bytes of the struct.
  friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
};

class CustomCount : public testing::TestWithParam<CountCase> {};

TEST_P(CustomCount, AcceptsOnlyIntegersFrom16To256) {
  const CountCase& c = GetParam();
  // Starts outside the valid range, so a parse that reports success without storing a number fails
  // the check below.
  int count = -1;
  EXPECT_EQ(ParseCustomColorCount(c.text, count), c.accepted);
  if (c.accepted) {
    EXPECT_EQ(count, c.count);
  }
}

// The pairs 15/16 and 256/257 pin both ends of the range. Blanks around a number are accepted but
// letters after it are not, and the twenty-digit value exceeds 64 bits, so overflow must not wrap
// into range.
INSTANTIATE_TEST_SUITE_P(
    ColorDepthDialog, CustomCount,
    testing::Values(CountCase{"Fifteen", "15", false, 0}, CountCase{"Sixteen", "16", true, 16},
                    CountCase{"TwoFiftySix", "256", true, 256},
                    CountCase{"TwoFiftySeven", "257", false, 0},
                    CountCase{"Letters", "abc", false, 0}, CountCase{"Empty", "", false, 0},
                    CountCase{"Negative", "-20", false, 0},
                    CountCase{"TrailingLetters", "100x", false, 0},
                    CountCase{"Blanks", " 100 ", true, 100},
                    CountCase{"HugeNumber", "99999999999999999999", false, 0}),
    [](const testing::TestParamInfo<CountCase>& info) { return info.param.name; });

TEST(CustomCount, RefusalText) {
  // Compares the characters, not the pointers; the bounds in the text must stay in step with those
  // the parser enforces.
  EXPECT_STREQ(kCustomCountRefused, "Use an integer between 16 and 256.");
}

}  // namespace
