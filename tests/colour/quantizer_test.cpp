// The median-cut quantizer: colour-map layouts, the box choice and split rules on small
// hand-computed histograms, the inverse-map cache, and plain and dithered row mapping.
#include "colour/quantizer.h"

#include <gtest/gtest.h>

#include "support/paths.h"

#include <ostream>

#include <algorithm>
#include <fstream>
#include <string>
#include <array>
#include <cstring>
#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace {

struct Rgb {
  int r, g, b;
  friend bool operator<(const Rgb& x, const Rgb& y) {
    return std::tie(x.r, x.g, x.b) < std::tie(y.r, y.g, y.b);
  }
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The centre colour of histogram cell (r, g, b).
Rgb Centre(int r, int g, int b) { return Rgb{r * 8 + 4, g * 8 + 4, b * 8 + 4}; }

Rgb Slot(const Quantizer& q, int i) {
  const uint8_t* p = q.GetColorMap() + i * 4;
  return Rgb{p[2], p[1], p[0]};
}

Rgb Windows16(int i) {
  const RgbQuad& w = Windows16Table[i];
  return Rgb{w.red, w.green, w.blue};
}

// A 24-bit row (blue, green, red per pixel).
std::vector<uint8_t> RgbRow(const std::vector<Rgb>& pixels) {
  std::vector<uint8_t> row;
  for (const Rgb& p : pixels) {
    row.push_back(uint8_t(p.b));
    row.push_back(uint8_t(p.g));
    row.push_back(uint8_t(p.r));
  }
  return row;
}

// Counts `times` pixels of one colour.
void Count(Quantizer& q, Rgb colour, int times) {
  std::vector<uint8_t> row = RgbRow(std::vector<Rgb>(size_t(times), colour));
  q.PrescanRgbRow(row.data(), times);
}

// A colour table (RGBQUADs) from RGB triples.
std::vector<uint8_t> Table(const std::vector<Rgb>& colours) {
  std::vector<uint8_t> table;
  for (const Rgb& c : colours) {
    table.push_back(uint8_t(c.b));
    table.push_back(uint8_t(c.g));
    table.push_back(uint8_t(c.r));
    table.push_back(0);
  }
  return table;
}

std::vector<Rgb> Slots(const Quantizer& q, int from, int to) {
  std::vector<Rgb> slots;
  for (int i = from; i < to; ++i) slots.push_back(Slot(q, i));
  return slots;
}

const Rgb kBlack{0, 0, 0};
const Rgb kWhite{255, 255, 255};

// ---- Colour-map layouts ----

TEST(Windows16Table, HoldsTheWindowsColoursInOrder) {
  const Rgb expected[16] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                            {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {128, 128, 128},
                            {192, 192, 192}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                            {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(Windows16(i), expected[i]) << "index " << i;
    EXPECT_EQ(Windows16Table[i].reserved, 0);
  }
}

TEST(SelectColors, SixteenIsTheWindowsMapWhateverTheHistogram) {
  Quantizer q;
  std::mt19937 random(7);
  for (int i = 0; i < 500; ++i)
    Count(q, Rgb{int(random() % 256), int(random() % 256), int(random() % 256)}, 1);
  q.SelectColors(16);
  ASSERT_EQ(q.GetColorMapCount(), 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Slot(q, i), Windows16(i)) << "slot " << i;
}

class TwoColourRequest : public testing::TestWithParam<int> {};

TEST_P(TwoColourRequest, GivesBlackAndWhite) {
  Quantizer q;
  Count(q, Rgb{200, 10, 10}, 5);
  q.SelectColors(GetParam());
  EXPECT_EQ(q.GetColorMapCount(), 2);
  EXPECT_EQ(Slot(q, 0), kBlack);
  EXPECT_EQ(Slot(q, 1), kWhite);
}

INSTANTIATE_TEST_SUITE_P(SelectColors, TwoColourRequest, testing::Values(2, 1, 0),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Request" + std::to_string(info.param);
                         });

TEST(SelectColors, EightFramesSixCutColoursWithBlackAndWhite) {
  Quantizer q;
  std::set<Rgb> cells = {Centre(1, 2, 3), Centre(30, 0, 5), Centre(8, 8, 8),
                         Centre(20, 25, 1), Centre(3, 30, 30), Centre(16, 4, 27)};
  for (const Rgb& c : cells) Count(q, c, 3);
  q.SelectColors(8);
  ASSERT_EQ(q.GetColorMapCount(), 8);
  EXPECT_EQ(Slot(q, 0), kBlack);
  EXPECT_EQ(Slot(q, 7), kWhite);
  std::vector<Rgb> cut = Slots(q, 1, 7);
  // Six occupied cells and six boxes: each box ends as one cell, its centre.
  EXPECT_EQ(std::set<Rgb>(cut.begin(), cut.end()), cells);
}

TEST(SelectColors, TwoFiftySixKeepsWindowsColoursAtBothEnds) {
  Quantizer q;
  std::set<Rgb> cells;
  std::mt19937 random(11);
  while (cells.size() < 240) cells.insert(Centre(random() % 32, random() % 32, random() % 32));
  for (const Rgb& c : cells) Count(q, c, 1 + int(random() % 4));
  q.SelectColors(256);
  ASSERT_EQ(q.GetColorMapCount(), 256);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Slot(q, i), Windows16(i)) << "slot " << i;
    EXPECT_EQ(Slot(q, 248 + i), Windows16(8 + i)) << "slot " << 248 + i;
  }
  std::vector<Rgb> cut = Slots(q, 8, 248);
  EXPECT_EQ(std::set<Rgb>(cut.begin(), cut.end()), cells);
}

TEST(SelectColors, SlotsTheCutCannotFillAreBlack) {
  Quantizer q;
  q.SetTargetColorMap(Table(std::vector<Rgb>(20, Rgb{9, 9, 9})).data(), 20);
  q.ClearHistogram();
  Count(q, Centre(2, 2, 2), 1);
  Count(q, Centre(29, 29, 29), 1);
  q.SelectColors(20);
  ASSERT_EQ(q.GetColorMapCount(), 20);
  EXPECT_EQ(Slot(q, 8), Centre(2, 2, 2));
  EXPECT_EQ(Slot(q, 9), Centre(29, 29, 29));
  EXPECT_EQ(Slot(q, 10), kBlack);
  EXPECT_EQ(Slot(q, 11), kBlack);
  EXPECT_EQ(Slot(q, 12), Windows16(8));
}

TEST(SelectColors, EndsWithAnEmptyCache) {
  Quantizer q;
  Count(q, Centre(5, 6, 7), 4);
  q.SelectColors(10);
  EXPECT_EQ(q.HistogramCell(5, 6, 7), 0);
}

// ---- Histogram ----

TEST(Histogram, CellsSaturateAt65535) {
  Quantizer q;
  Count(q, Centre(0, 0, 0), 70000);
  Count(q, Centre(1, 0, 0), 65535);
  Count(q, Centre(2, 0, 0), 65534);
  EXPECT_EQ(q.HistogramCell(0, 0, 0), 65535);
  EXPECT_EQ(q.HistogramCell(1, 0, 0), 65535);
  EXPECT_EQ(q.HistogramCell(2, 0, 0), 65534);
}

TEST(Histogram, IndexRowsCountThroughTheSourcePalette) {
  Quantizer q;
  std::vector<uint8_t> table = Table({Rgb{0, 0, 0}, Rgb{100, 50, 250}});
  q.SetSourcePalette(table.data(), 2);
  uint8_t row[] = {1, 1, 0, 1};
  q.PrescanIndexRow(row, 4);
  EXPECT_EQ(q.HistogramCell(100 >> 3, 50 >> 3, 250 >> 3), 3);
  EXPECT_EQ(q.HistogramCell(0, 0, 0), 1);
}

// ---- Hand-computed median cuts ----

// One split of the whole box (4 colours: black, two cut colours, white). The weighted mean of
// cells (0,0,0) x2 and (1,0,0) x1: red (2*4 + 12 + 3/2) / 3 = 7, green and blue 4.
TEST(MedianCut, BoxColourIsTheRoundedWeightedMean) {
  Quantizer q;
  Count(q, Centre(0, 0, 0), 2);
  Count(q, Centre(1, 0, 0), 1);
  Count(q, Centre(31, 31, 31), 2);
  q.SelectColors(4);
  // Whole box: every extent 31, split on red at 15.
  EXPECT_EQ(Slot(q, 1), (Rgb{7, 4, 4}));
  EXPECT_EQ(Slot(q, 2), Centre(31, 31, 31));
}

// Saturated cells weigh equally: the mean of two saturated cells is their midpoint.
TEST(MedianCut, SaturatedCountsWeighEqually) {
  Quantizer q;
  Count(q, Centre(0, 0, 0), 70000);
  Count(q, Centre(2, 0, 0), 65535);
  q.SelectColors(17);  // one median-cut colour in slot 8
  EXPECT_EQ(Slot(q, 8), (Rgb{12, 4, 4}));
}

struct AxisCase {
  const char* name;
  Rgb cellA, cellB;   // the two occupied cells (cell units)
  Rgb firstBox;       // colour of box 0 after the one split
  friend void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }
};

class SplitAxis : public testing::TestWithParam<AxisCase> {};

TEST_P(SplitAxis, TiesPreferRedThenGreen) {
  const AxisCase& c = GetParam();
  Quantizer q;
  Count(q, Centre(c.cellA.r, c.cellA.g, c.cellA.b), 1);
  Count(q, Centre(c.cellB.r, c.cellB.g, c.cellB.b), 1);
  q.SelectColors(4);
  EXPECT_EQ(Slot(q, 1), Centre(c.firstBox.r, c.firstBox.g, c.firstBox.b));
}

INSTANTIATE_TEST_SUITE_P(
    MedianCut, SplitAxis,
    testing::Values(
        // Extents r 2, g 2: split on red keeps the cell with r 0 in box 0.
        AxisCase{"RedTiesGreenSplitsOnRed", {0, 2, 0}, {2, 0, 0}, {0, 2, 0}},
        // Extents g 2, b 2: split on green keeps the cell with g 0 in box 0.
        AxisCase{"GreenTiesBlueSplitsOnGreen", {0, 2, 0}, {0, 0, 2}, {0, 0, 2}},
        // Blue longest: split on blue keeps the cell with b 0 in box 0.
        AxisCase{"LongestBlueSplitsOnBlue", {0, 2, 3}, {2, 0, 0}, {2, 0, 0}}),
    [](const testing::TestParamInfo<AxisCase>& info) { return info.param.name; });

// Cells at red 0, 1, 30, 31 (green, blue 0); six colours ask for four boxes.
// Split 1 (by count): the whole box at 15 -> box 0 = {0, 1}, box 1 = {30, 31}, two cells each.
// Split 2 (by count, tie): the earlier box 0 -> box 0 = {0}, box 2 = {1}.
// Split 3 (by volume): only box 1 is wider than a cell -> box 1 = {30}, box 3 = {31}.
TEST(MedianCut, EqualCountsSplitTheEarlierBox) {
  Quantizer q;
  for (int r : {0, 1, 30, 31}) Count(q, Centre(r, 0, 0), 1);
  q.SelectColors(6);
  EXPECT_EQ(Slots(q, 0, 6), (std::vector<Rgb>{kBlack, Centre(0, 0, 0), Centre(30, 0, 0),
                                               Centre(1, 0, 0), Centre(31, 0, 0), kWhite}));
}

// ---- Inverse colour map ----

TEST(InverseMap, LookupIsTheNearestColourToTheCellCentre) {
  Quantizer q;
  std::mt19937 random(3);
  std::vector<Rgb> map;
  for (int i = 0; i < 60; ++i)
    map.push_back(Rgb{int(random() % 256), int(random() % 256), int(random() % 256)});
  map.push_back(map[5]);  // a duplicate: the lower index must win
  q.SetTargetColorMap(Table(map).data(), int(map.size()));
  for (int r = 0; r < 32; ++r)
    for (int g = 0; g < 32; g += 3)
      for (int b = 0; b < 32; b += 5) {
        Rgb centre = Centre(r, g, b);
        int best = 0, bestDistance = 1 << 30;
        for (int i = 0; i < int(map.size()); ++i) {
          int dr = map[i].r - centre.r, dg = map[i].g - centre.g, db = map[i].b - centre.b;
          int d = dr * dr + dg * dg + db * db;
          if (d < bestDistance) bestDistance = d, best = i;
        }
        ASSERT_EQ(q.LookupIndex(r * 8 + 7, g * 8, b * 8 + 3), best) << r << "," << g << "," << b;
      }
}

TEST(InverseMap, EqualMapKeepsTheCacheAndAnotherClearsIt) {
  Quantizer q;
  std::vector<uint8_t> map = Table({kBlack, Rgb{200, 0, 0}, kWhite});
  q.SetTargetColorMap(map.data(), 3);
  EXPECT_EQ(q.LookupIndex(190, 10, 10), 1);
  EXPECT_EQ(q.HistogramCell(190 >> 3, 10 >> 3, 10 >> 3), 2);  // index + 1
  q.SetTargetColorMap(map.data(), 3);
  EXPECT_EQ(q.HistogramCell(190 >> 3, 10 >> 3, 10 >> 3), 2);
  map[4 * 1 + 2] = 199;  // red of slot 1
  q.SetTargetColorMap(map.data(), 3);
  EXPECT_EQ(q.HistogramCell(190 >> 3, 10 >> 3, 10 >> 3), 0);
  q.SetTargetColorMap(map.data(), 2);  // same colours, other count
  q.LookupIndex(190, 10, 10);
  q.SetTargetColorMap(map.data(), 3);
  EXPECT_EQ(q.HistogramCell(190 >> 3, 10 >> 3, 10 >> 3), 0);
}

// ---- Row mapping ----

TEST(MapRows, IndexRowsMapInPlaceThroughTheSourcePalette) {
  Quantizer q;
  q.SetWindows16Map();
  std::vector<uint8_t> source = Table({Rgb{250, 250, 250}, Rgb{130, 0, 0}, Rgb{0, 0, 120}});
  q.SetSourcePalette(source.data(), 3);
  uint8_t row[] = {0, 1, 2, 1};
  q.MapIndexRow(row, row, 4);
  EXPECT_EQ(std::vector<uint8_t>(row, row + 4), (std::vector<uint8_t>{15, 1, 4, 1}));
}

TEST(MapRows, IndexesPastTheSourcePaletteReadBlack) {
  Quantizer q;
  q.SetTargetColorMap(Table({kBlack, kWhite}).data(), 2);
  std::vector<uint8_t> white(256 * 4, 255);
  q.SetSourcePalette(white.data(), 256);
  q.SetSourcePalette(white.data(), 2);  // a smaller table after a larger one
  uint8_t row[3] = {1, 2, 200};
  q.MapIndexRow(row, row, 3);
  EXPECT_EQ(std::vector<uint8_t>(row, row + 3), (std::vector<uint8_t>{1, 0, 0}));
}

TEST(MapRows, TranslateRowInPlace) {
  Quantizer q;
  uint8_t table[256];
  for (int i = 0; i < 256; ++i) table[i] = uint8_t(255 - i);
  q.SetTranslationTable(table);
  uint8_t row[] = {0, 1, 200};
  q.TranslateRow(row, row, 3);
  EXPECT_EQ(std::vector<uint8_t>(row, row + 3), (std::vector<uint8_t>{255, 254, 55}));
}

// ---- Dithering ----

struct FlatCase {
  const char* name;
  int mapCount;  // 16: the Windows map; otherwise a median-cut map of that size
  Rgb colour;
  int width;
  friend void PrintTo(const FlatCase& c, std::ostream* os) { *os << c.name; }
};

class FlatDither : public testing::TestWithParam<FlatCase> {};

// A flat colour that is in the map leaves no error, so every pixel of every row gets its index.
TEST_P(FlatDither, ColourInTheMapGivesItsIndexEverywhere) {
  const FlatCase& c = GetParam();
  Quantizer q;
  if (c.mapCount == 16) {
    q.SetWindows16Map();
  } else {
    Count(q, c.colour, 10);
    Count(q, Centre(3, 20, 9), 10);
    q.SelectColors(c.mapCount);
  }
  int expected = q.LookupIndex(c.colour.r, c.colour.g, c.colour.b);
  ASSERT_EQ(Slot(q, expected), c.colour);
  std::vector<uint8_t> row = RgbRow(std::vector<Rgb>(size_t(c.width), c.colour));
  std::vector<uint8_t> out(size_t(c.width));
  q.ResetDither();
  for (int y = 0; y < 3; ++y) {
    std::fill(out.begin(), out.end(), 0xEE);
    q.DitherRgbRow(row.data(), out.data(), c.width);
    ASSERT_EQ(std::count(out.begin(), out.end(), uint8_t(expected)), c.width) << "row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dither, FlatDither,
    testing::Values(FlatCase{"WindowsPurple", 16, {128, 0, 128}, 7},
                    FlatCase{"MedianCutColour", 40, {92, 164, 36}, 9},
                    // Wider than the error rows made at start: they grow.
                    FlatCase{"WiderThan4000", 16, {0, 255, 255}, 5003}),
    [](const testing::TestParamInfo<FlatCase>& info) { return info.param.name; });

// Grey 100 on black and white, by hand. Row 1, left to right:
//   x0: 100 -> black, error 100;  x1: 100 + (700 + 8) >> 4 = 144 -> white, error -111;
//   x2: 100 + (-777 + 8) >> 4 = 51 -> black;  x3: 100 + (357 + 8) >> 4 = 122 -> black.
// Row 2, right to left, reading the errors row 1 left below (slots 1..4: 167, -302, 510, 661):
//   x3: 100 + 669 >> 4 = 141 -> white;  x2: 100 + (510 - 798 + 8) >> 4 = 82 -> black;
//   x1: 100 + (-302 + 574 + 8) >> 4 = 117 -> black;  x0: 100 + (167 + 819 + 8) >> 4 = 162 -> white.
TEST(Dither, RowsAlternateDirectionUntilReset) {
  Quantizer q;
  q.SelectColors(2);
  std::vector<uint8_t> row = RgbRow(std::vector<Rgb>(4, Rgb{100, 100, 100}));
  uint8_t out[4];
  auto dither = [&] {
    q.DitherRgbRow(row.data(), out, 4);
    return std::vector<uint8_t>(out, out + 4);
  };
  q.ResetDither();
  EXPECT_EQ(dither(), (std::vector<uint8_t>{0, 1, 0, 0}));
  EXPECT_EQ(dither(), (std::vector<uint8_t>{1, 0, 0, 1}));
  q.ResetDither();
  EXPECT_EQ(dither(), (std::vector<uint8_t>{0, 1, 0, 0}));
}

// Grey 100 then 90: the first pixel goes black with error 100, so 7/16 of it, 44, reaches the
// second. With 2 colours it is carried in full (90 + 44 = 134 -> white); above 16 colours it is
// limited to 16 + (44 - 16) / 2 = 30 (90 + 30 = 120 -> black).
TEST(Dither, ErrorsAreLimitedOnlyAboveSixteenColours) {
  std::vector<uint8_t> row = RgbRow({Rgb{100, 100, 100}, Rgb{90, 90, 90}});
  uint8_t out[2];
  Quantizer two;
  two.SetTargetColorMap(Table({kBlack, kWhite}).data(), 2);
  two.ResetDither();
  two.DitherRgbRow(row.data(), out, 2);
  EXPECT_EQ(out[1], 1);

  std::vector<Rgb> seventeen(17, kWhite);
  seventeen[0] = kBlack;
  Quantizer many;
  many.SetTargetColorMap(Table(seventeen).data(), 17);
  many.ResetDither();
  many.DitherRgbRow(row.data(), out, 2);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 0);
}

TEST(Dither, IndexRowsDitherInPlaceLikeTheirColours) {
  Quantizer q;
  q.SelectColors(2);
  std::vector<uint8_t> grey = Table({Rgb{100, 100, 100}});
  q.SetSourcePalette(grey.data(), 1);
  uint8_t row[4] = {0, 0, 0, 0};
  q.ResetDither();
  q.DitherIndexRow(row, row, 4);
  EXPECT_EQ(std::vector<uint8_t>(row, row + 4), (std::vector<uint8_t>{0, 1, 0, 0}));
}

// ---- Golden: median cut and dithering together ----

// The map and the dithered indexes of a 32 x 24 gradient reduced to 64 colours, as a second,
// plain implementation of the quantizer made them (fixtures/quantizer/make_gradient64.py).
// Any change to the box choice, the split, the colour of a box, the inverse map or the error
// weights moves some of them.
struct GoldenDump {
  std::vector<Rgb> colours;
  std::vector<std::vector<int>> rows;
};

GoldenDump ReadGolden(const std::string& path, int colours, int width, int height) {
  std::ifstream in(path);
  std::string comment;
  std::getline(in, comment);
  GoldenDump dump;
  for (int i = 0; i < colours; ++i) {
    Rgb c{};
    in >> c.r >> c.g >> c.b;
    dump.colours.push_back(c);
  }
  dump.rows.assign(size_t(height), std::vector<int>(size_t(width)));
  for (auto& row : dump.rows)
    for (int& index : row) in >> index;
  EXPECT_TRUE(in) << "cannot read " << path;
  return dump;
}

Rgb GradientPixel(int x, int y) { return Rgb{x * 8, (x * y * 3) % 256, y * 10}; }

TEST(Golden, GradientTo64DitheredColours) {
  constexpr int kWidth = 32, kHeight = 24;
  GoldenDump golden = ReadGolden(FixturePath("quantizer/gradient64.txt"), 64, kWidth, kHeight);
  std::vector<std::vector<uint8_t>> rows;
  for (int y = 0; y < kHeight; ++y) {
    std::vector<Rgb> pixels;
    for (int x = 0; x < kWidth; ++x) pixels.push_back(GradientPixel(x, y));
    rows.push_back(RgbRow(pixels));
  }
  Quantizer q;
  for (const auto& row : rows) q.PrescanRgbRow(row.data(), kWidth);
  q.SelectColors(64);
  ASSERT_EQ(q.GetColorMapCount(), 64);
  EXPECT_EQ(Slots(q, 0, 64), golden.colours);
  q.ResetDither();
  for (int y = 0; y < kHeight; ++y) {
    uint8_t out[kWidth];
    q.DitherRgbRow(rows[size_t(y)].data(), out, kWidth);
    EXPECT_EQ(std::vector<int>(out, out + kWidth), golden.rows[size_t(y)]) << "row " << y;
  }
}

// The error passed on to the next pixels when the map has more than 16 colours.
struct LimitCase {
  int error, limited;
};

class ErrorLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(ErrorLimit, SmallInFullMediumHalvedLargeCapped) {
  Quantizer q;
  EXPECT_EQ(q.DitherErrorLimit(GetParam().error), GetParam().limited);
  EXPECT_EQ(q.DitherErrorLimit(-GetParam().error), -GetParam().limited);
}

INSTANTIATE_TEST_SUITE_P(Values, ErrorLimit,
                         testing::Values(LimitCase{0, 0}, LimitCase{15, 15}, LimitCase{16, 16},
                                         LimitCase{17, 16}, LimitCase{18, 17}, LimitCase{47, 31},
                                         LimitCase{48, 32}, LimitCase{255, 32}),
                         [](const testing::TestParamInfo<LimitCase>& info) {
                           return "Error" + std::to_string(info.param.error);
                         });

TEST(Quantizer, InitQuantizerReturnsToTheInitialState) {
  Quantizer q;
  q.SetWindows16Map();
  Count(q, kWhite, 3);
  ASSERT_TRUE(q.InitQuantizer());
  EXPECT_EQ(q.GetColorMapCount(), 0);
  EXPECT_EQ(q.HistogramCell(31, 31, 31), 0);
  EXPECT_EQ(Slot(q, 0), kBlack);
}

// ---- Prescan of many rows (split across threads for big pictures) ----

struct ManyRowsCase {
  const char* name;
  int width, height;
  int colours;  // distinct random colours the pixels are drawn from
};

class PrescanManyRows : public testing::TestWithParam<ManyRowsCase> {};

// The histogram of PrescanRgbRows is the row-by-row one, saturated cells included.
TEST_P(PrescanManyRows, CountsAsRowByRow) {
  const ManyRowsCase& c = GetParam();
  std::mt19937 random(99);
  std::vector<Rgb> palette;
  for (int i = 0; i < c.colours; ++i)
    palette.push_back(Rgb{int(random() % 256), int(random() % 256), int(random() % 256)});
  std::vector<std::vector<uint8_t>> rows;
  std::vector<const uint8_t*> pointers;
  for (int y = 0; y < c.height; ++y) {
    std::vector<Rgb> pixels;
    for (int x = 0; x < c.width; ++x) pixels.push_back(palette[random() % palette.size()]);
    rows.push_back(RgbRow(pixels));
  }
  for (const auto& row : rows) pointers.push_back(row.data());
  Quantizer oneByOne, together;
  oneByOne.ClearHistogram();
  together.ClearHistogram();
  for (const uint8_t* row : pointers) oneByOne.PrescanRgbRow(row, c.width);
  together.PrescanRgbRows(pointers.data(), c.height, c.width);
  for (int r = 0; r < 32; ++r)
    for (int g = 0; g < 32; ++g)
      for (int b = 0; b < 32; ++b)
        ASSERT_EQ(together.HistogramCell(r, g, b), oneByOne.HistogramCell(r, g, b))
            << "cell " << r << ", " << g << ", " << b;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PrescanManyRows,
    testing::Values(ManyRowsCase{"SmallPictureOnOneThread", 300, 200, 5000},
                    ManyRowsCase{"BigPictureOfManyColours", 2000, 1500, 30000},
                    ManyRowsCase{"BigPictureWithSaturatedCells", 2000, 1500, 12},
                    ManyRowsCase{"RowsFewerThanThreads", 1500000, 3, 40}),
    [](const testing::TestParamInfo<ManyRowsCase>& info) { return info.param.name; });

}  // namespace
