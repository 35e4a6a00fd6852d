// The image filters: the convolution checked against the formula pixel by pixel, the edges
// and components it leaves alone, and palette pictures through true colour and back.
#include "retouch/filter.h"

#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "image/picture_fixtures.h"
#include "support/picture_match.h"
#include "retouch/filter_kernel.h"

namespace {

// Pseudo-random pixels, the same on every run.
void MakeNoise(DIBImage& picture, int width, int height, unsigned seed) {
  // The third argument asks for true colour, so no colour table is passed.
  picture.Create(width, height, true, nullptr, 0, 0);
  std::mt19937 random(seed);
  ImageLock lock(picture);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = picture.RowPtr(y);
    // Only the width * 3 pixel bytes are written, not the padding at the end of a row. The
    // sequence of mt19937 is fixed by the C++ standard, so a seed gives the same picture on every
    // platform.
    for (int i = 0; i < width * 3; ++i) row[i] = uint8_t(random());
  }
}

void MakeFlat(DIBImage& picture, int width, int height, uint32_t color) {
  MakeTrueColor(picture, width, height, [&](int, int) { return color; });
}

// The r, g and b flags keep the defaults of FilterSpec, which filter all three components; Flags
// below changes them.
FilterSpec Spec(std::array<int, 25> matrix, int div = 1, int bias = 0) {
  FilterSpec spec;
  spec.matrix = matrix;
  spec.div = div;
  spec.bias = bias;
  return spec;
}

// The table is static so that the returned reference stays valid after the call. An unknown name
// throws, so a misspelt filter cannot pass unnoticed as some other one.
const FilterSpec& BuiltIn(const char* name) {
  static const FilterTable table = DefaultFilterTable();
  for (const FilterSpec& spec : table.filters) {
    if (spec.name == name) return spec;
  }
  throw std::runtime_error(name);
}

// The filter as written: rows and columns from the top-left, 32-bit sums, division cutting
// towards zero, bias, clamp; edges and unflagged components left as `before` had them.
std::vector<uint8_t> Reference(const DIBImage& source, const FilterSpec& spec,
                               const DIBImage& before) {
  ImageLock a(source), b(before);
  int w = source.Width(), h = source.Height();
  std::vector<uint8_t> out(size_t(w) * h * 3);
  // Starting from a full copy of `before` is what keeps the edges and the unflagged components:
  // the loops below overwrite only what the filter may change.
  for (int y = 0; y < h; ++y) std::memcpy(&out[size_t(y) * w * 3], before.RowPtr(y), size_t(w) * 3);
  // The pixel bytes lie in the order blue, green, red, so the flags are listed that way to share
  // the index c.
  int flags[3] = {spec.b, spec.g, spec.r};
  // A 5 by 5 matrix needs two neighbours on every side, so two rows and columns at each border are
  // skipped. Below five pixels in either direction the loops do not run at all.
  for (int y = 2; y < h - 2; ++y) {
    for (int x = 2; x < w - 2; ++x) {
      for (int c = 0; c < 3; ++c) {
        if (!flags[c]) continue;
        int sum = 0;
        for (int r = 0; r < 5; ++r)
          for (int k = 0; k < 5; ++k)
            sum += spec.matrix[r * 5 + k] * source.RowPtr(y - 2 + r)[(x - 2 + k) * 3 + c];
        // The bias is added after the division, and the order matters. With a sum of -3, a divisor
        // of 2 and a bias of 100 the result is -1 + 100 = 99; rounding down would give 98, and
        // adding the bias first 48. The clamp comes last, since only the final value has to fit a
        // byte.
        int v = sum / spec.div + spec.bias;
        out[(size_t(y) * w + x) * 3 + c] = uint8_t(std::clamp(v, 0, 255));
      }
    }
  }
  return out;
}

// Rows are copied without their padding, so the bytes of two pictures can be compared whatever the
// padding holds.
std::vector<uint8_t> Pixels(const DIBImage& picture) {
  ImageLock lock(picture);
  std::vector<uint8_t> out;
  for (int y = 0; y < picture.Height(); ++y)
    out.insert(out.end(), picture.RowPtr(y), picture.RowPtr(y) + picture.Width() * 3);
  return out;
}

::testing::AssertionResult SameBytes(const std::vector<uint8_t>& ours,
                                     const std::vector<uint8_t>& expected, int width) {
  if (ours.size() != expected.size()) return ::testing::AssertionFailure() << "sizes differ";
  // Stops at the first difference and names its place instead of printing both pictures. At width
  // 23, byte 100 belongs to pixel 33, which is row 1, column 10, and is component 1, green.
  for (size_t i = 0; i < ours.size(); ++i) {
    if (ours[i] != expected[i]) {
      size_t pixel = i / 3;
      return ::testing::AssertionFailure()
             << "pictures differ at row " << pixel / size_t(width) << ", col "
             << pixel % size_t(width) << ", component " << i % 3 << ": ours " << int(ours[i])
             << ", expected " << int(expected[i]);
    }
  }
  return ::testing::AssertionSuccess();
}

struct KernelCase {
  const char* name;
  FilterSpec spec;
  int width, height;
};

void PrintTo(const KernelCase& c, std::ostream* os) { *os << c.name; }

class FilterAgainstFormula : public testing::TestWithParam<KernelCase> {};

// Runs the filter and the plain formula on the same noise and compares all bytes, edges included.
TEST_P(FilterAgainstFormula, EveryPixel) {
  const KernelCase& c = GetParam();
  DIBImage picture;
  MakeNoise(picture, c.width, c.height, 7);
  DIBImage original;
  // The filter works in place, so the formula needs a copy taken before it runs.
  original.Attach(picture.Duplicate());
  std::vector<uint8_t> expected = Reference(original, c.spec, original);
  ASSERT_TRUE(FilterPicture(picture, c.spec, false));
  EXPECT_TRUE(SameBytes(Pixels(picture), expected, c.width));
}

// The spec is taken by value, so switching components off does not touch the shared built-in
// filter or kLopsided.
FilterSpec Flags(FilterSpec spec, int r, int g, int b) {
  spec.r = r, spec.g = g, spec.b = b;
  return spec;
}

// Every coefficient different, negative ones among them, so a turned or shifted matrix shows.
const FilterSpec kLopsided = Spec({1, -2, 3, -4, 5, /**/ 6, 7, -8, 9, 10, /**/ -11, 12, 13, 14, -15,
                                   16, -17, 18, 19, 20, /**/ 21, 22, -23, 24, 25},
                                  7, 9);

// The sizes matter as much as the matrices. A 5 by 5 picture has exactly one pixel that can be
// filtered, and a width of 7 gives 21 bytes per row, which a DIB pads to 24, so a wrong row step
// shows. The matrices with a single 1 read one neighbour each: the last coefficient the pixel two
// down and two right, coefficient 19 the one a row down and two right. With no component flagged
// the picture must come out unchanged.
INSTANTIATE_TEST_SUITE_P(
    Kernels, FilterAgainstFormula,
    testing::Values(
        KernelCase{"Smooth", BuiltIn("Smooth"), 23, 17},
        KernelCase{"SmoothPlus", BuiltIn("Smooth +"), 23, 17},
        KernelCase{"Blur", BuiltIn("Blur"), 23, 17},
        KernelCase{"Sharpen", BuiltIn("Sharpen"), 23, 17},
        KernelCase{"Detail", BuiltIn("Detail"), 23, 17},
        KernelCase{"EdgeEnhance", BuiltIn("Edge enhance"), 23, 17},
        KernelCase{"Contour", BuiltIn("Contour"), 23, 17},
        KernelCase{"LopsidedMatrixDivisionAndBias", kLopsided, 23, 17},
        KernelCase{"NegativeSumsCutTowardsZero", Spec({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0,
                                                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2, 100),
                   9, 9},
        KernelCase{"OnlyTheBottomRow", Spec({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                             0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), 9, 9},
        KernelCase{"OnlyTheRightColumn", Spec({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                               0, 0, 0, 0, 1, 0, 0, 0, 0, 0}), 9, 9},
        KernelCase{"OnlyRed", Flags(BuiltIn("Blur"), 1, 0, 0), 12, 10},
        KernelCase{"GreenAndBlue", Flags(kLopsided, 0, 1, 1), 12, 10},
        KernelCase{"NoComponent", Flags(kLopsided, 0, 0, 0), 12, 10},
        KernelCase{"SmallestFilteredPicture", kLopsided, 5, 5},
        KernelCase{"OddWidthRowPadding", kLopsided, 7, 6},
        // Large enough to be split across threads: the bands must join without a seam.
        KernelCase{"ThreadedRows", kLopsided, 1201, 803}),
    [](const testing::TestParamInfo<KernelCase>& info) { return std::string(info.param.name); });

// A default FilterSpec has to be the identity, checked on noise because a flat picture would also
// survive a blur.
TEST(Filter, IdentityLeavesEveryPixel) {
  DIBImage picture;
  MakeNoise(picture, 31, 19, 3);
  std::vector<uint8_t> before = Pixels(picture);
  ASSERT_TRUE(FilterPicture(picture, FilterSpec{}, false));
  EXPECT_EQ(Pixels(picture), before);
}

TEST(Filter, ContourTurnsFlatAreasWhiteAndKeepsTheEdges) {
  DIBImage picture;
  MakeFlat(picture, 10, 8, 0x505050);
  ASSERT_TRUE(FilterPicture(picture, BuiltIn("Contour"), false));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 10; ++x) {
      // Two pixels on each side: columns 0, 1, 8 and 9 of ten, rows 0, 1, 6 and 7 of eight.
      bool edge = x < 2 || y < 2 || x > 7 || y > 5;
      EXPECT_EQ(PixelColor(picture, x, y), edge ? 0x505050u : 0xFFFFFFu) << x << "," << y;
    }
  }
}

// A flat area keeps its level only if the sum of the coefficients, the divisor and the bias bring
// 100 back to 100, so a wrong number in that filter brightens or darkens it here.
TEST(Filter, SmoothPlusKeepsAFlatLevel) {
  DIBImage picture;
  MakeFlat(picture, 9, 9, 0x646464);
  ASSERT_TRUE(FilterPicture(picture, BuiltIn("Smooth +"), false));
  EXPECT_EQ(PixelColor(picture, 4, 4), 0x646464u);
}

// A lone bright pixel under "bottom row, right column" shows up above and to the left of it.
TEST(Filter, MatrixRowZeroIsTheRowAbove) {
  DIBImage picture;
  MakeFlat(picture, 9, 9, 0);
  SetPixelColor(picture, 5, 5, 0xFFFFFF);
  ASSERT_TRUE(FilterPicture(picture, Spec({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                           0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), false));
  // The last coefficient reads two to the right and two down, so the pixel at 3,3 picks up the
  // bright one at 5,5. That one in turn reads 7,7, which is black, and becomes black itself.
  EXPECT_EQ(PixelColor(picture, 3, 3), 0xFFFFFFu);
  EXPECT_EQ(PixelColor(picture, 5, 5), 0u);
}

// Four pixels in one direction leave none with two neighbours on both sides. FilterPicture treats
// this as success with nothing to do, whereas Begin refuses to open a session, so callers of a
// session must check its result.
TEST(Filter, PicturesOfFourPixelsAreLeftAlone) {
  for (auto [w, h] : {std::pair{4, 20}, std::pair{20, 4}}) {
    DIBImage picture;
    MakeFlat(picture, w, h, 0x505050);
    std::vector<uint8_t> before = Pixels(picture);
    EXPECT_TRUE(FilterPicture(picture, BuiltIn("Contour"), false));
    EXPECT_EQ(Pixels(picture), before);
    FilterSession session;
    EXPECT_FALSE(session.Begin(picture, false));
  }
}

// Every preview starts from the picture as it was, so previews do not pile up.
TEST(FilterSession, PreviewsStartFromTheOriginal) {
  DIBImage once, twice;
  MakeNoise(once, 20, 20, 5);
  MakeNoise(twice, 20, 20, 5);
  ASSERT_TRUE(FilterPicture(once, BuiltIn("Sharpen"), false));
  // Blur and then Sharpen in one session must equal Sharpen alone on the same noise; if the second
  // preview started from the first, the two pictures would differ.
  FilterSession session;
  ASSERT_TRUE(session.Begin(twice, false));
  ASSERT_TRUE(session.Apply(BuiltIn("Blur")));
  ASSERT_TRUE(session.Apply(BuiltIn("Sharpen")));
  session.End(true);
  EXPECT_EQ(Pixels(twice), Pixels(once));
}

// Both picture kinds go through the same steps, since a palette picture changes its format on the
// way and must get that back as well.
TEST(FilterSession, DiscardPutsThePictureBackAndKeepLeavesAnUndo) {
  for (bool trueColor : {true, false}) {
    SCOPED_TRACE(trueColor ? "true colour" : "palette");
    DIBImage picture;
    if (trueColor)
      MakeNoise(picture, 16, 12, 9);
    else
      MakeIndexed(picture, 16, 12, DistinctTable(40), 40, [](int x, int y) { return (x * 7 + y * 3) % 40; });
    // The snapshot is the whole block, not just the pixels, so the comparison also notices a
    // changed header or colour table.
    Block before = picture.Duplicate();
    auto same = [&](const DIBImage& p) {
      ImageLock lock(p);
      return std::memcmp(p.GetBlock(), before.data(), before.size()) == 0;
    };
    FilterSession session;
    ASSERT_TRUE(session.Begin(picture, false));
    ASSERT_TRUE(session.Apply(BuiltIn("Find edges")));
    EXPECT_FALSE(same(picture));
    session.End(false);
    EXPECT_TRUE(same(picture));

    // The same session object is used again after End, on the picture the discard has just
    // restored, so the snapshot is still the right one to compare with.
    ASSERT_TRUE(session.Begin(picture, false));
    ASSERT_TRUE(session.Apply(BuiltIn("Find edges")));
    session.End(true);
    EXPECT_FALSE(same(picture));
    // Keeping a result must leave one undo step that leads straight back to the picture from
    // before the session, not to a preview or a true colour stage.
    ASSERT_TRUE(picture.Undo());
    EXPECT_TRUE(same(picture));
  }
}

// A palette picture is filtered in true colour and comes back with as many colours as it had.
TEST(FilterSession, PalettePictureComesBackToItsColourCount) {
  std::vector<uint8_t> table(kColorTableBytes, 0);
  // Four greys at 0, 80, 160 and 240; the fourth byte of each entry stays 0. The picture uses only
  // entry 1.
  for (int i = 0; i < 4; ++i) table[i * 4] = table[i * 4 + 1] = table[i * 4 + 2] = uint8_t(i * 80);
  DIBImage picture;
  MakeIndexed(picture, 12, 12, table, 4, [](int, int) { return 1; });  // flat grey 80
  ASSERT_TRUE(FilterPicture(picture, BuiltIn("Contour"), false));
  ASSERT_FALSE(picture.IsTrueColor());
  EXPECT_EQ(picture.GetColorCount(), 4);
  ImageLock lock(picture);
  // The pixel in the middle was filtered and turned white, the corner lies in the untouched border
  // and keeps its grey. White is not in the old table, so the picture needs a new one.
  PixelRgb inside = PixelRgbAt(picture, 6, 6), edge = PixelRgbAt(picture, 0, 0);
  // The quantizer's colour map keeps a few bits less than the levels.
  for (int level : {inside.red, inside.green, inside.blue}) EXPECT_NEAR(level, 255, 8);
  for (int level : {edge.red, edge.green, edge.blue}) EXPECT_NEAR(level, 80, 8);
}

// With the last argument set, the result is reduced to 16 colours however many the picture had.
// The 144 pixels run through all 100 entries, so the count cannot be 16 by chance.
TEST(FilterSession, SixteenColourScreenReducesToTheWindowsColours) {
  DIBImage picture;
  MakeIndexed(picture, 12, 12, DistinctTable(100), 100, [](int x, int y) { return (x + y * 12) % 100; });
  ASSERT_TRUE(FilterPicture(picture, BuiltIn("Smooth"), true));
  EXPECT_EQ(picture.GetColorCount(), 16);
}

}  // namespace
