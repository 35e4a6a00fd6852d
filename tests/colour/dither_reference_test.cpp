// Floyd-Steinberg mapping held to a second, plain walk written from the algorithm: whole error
// rows in sixteenths, a brute-force nearest colour per cell centre, each step spelt out. Every
// index of every row must agree, on maps of up to 16 colours (full errors) and above (limited
// errors), odd widths, rows wider than the error rows made at start, and 8-bit sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <random>
#include <vector>

#include "colour/quantizer.h"

namespace {

using Colour = std::array<int, 3>;  // red, green, blue

// The error a pixel passes on above 16 colours: small in full, medium halved, large capped.
int Limited(int e) {
  int m = std::abs(e);
  int limited = m < 16 ? m : m < 48 ? 16 + (m - 16) / 2 : 32;
  return e < 0 ? -limited : limited;
}

// Rounds sixteenths to whole units, halves upwards (an arithmetic shift after adding 8).
int FromSixteenths(int sum) {
  int shifted = sum + 8;
  return shifted >= 0 ? shifted / 16 : -((-shifted + 15) / 16);
}

// The map colour nearest the centre of the cell holding `c`, lowest index on ties.
int Nearest(const std::vector<Colour>& map, const Colour& c) {
  int best = 0, bestDistance = 1 << 30;
  for (size_t i = 0; i < map.size(); ++i) {
    int d = 0;
    for (int k = 0; k < 3; ++k) {
      int centre = (c[k] >> 3) * 8 + 4;
      d += (map[i][k] - centre) * (map[i][k] - centre);
    }
    if (d < bestDistance) bestDistance = d, best = int(i);
  }
  return best;
}

// The textbook form: the errors for the next row gathered in a row of their own, rows
// alternating direction from left to right.
class ReferenceDither {
 public:
  explicit ReferenceDither(std::vector<Colour> map) : map_(std::move(map)) {
    cache_.assign(32 * 32 * 32, -1);
  }

  std::vector<int> Row(const std::vector<Colour>& pixels) {
    int width = int(pixels.size());
    fromAbove_.resize(size_t(width), Colour{});
    std::vector<Colour> forBelow(static_cast<size_t>(width), Colour{});
    std::vector<int> indexes(static_cast<size_t>(width));
    int step = leftToRight_ ? 1 : -1;
    Colour carried{};  // 7/16 of the last error, in sixteenths
    for (int k = 0; k < width; ++k) {
      int x = leftToRight_ ? k : width - 1 - k;
      Colour wanted;
      for (int c = 0; c < 3; ++c) {
        int e = FromSixteenths(fromAbove_[size_t(x)][c] + carried[c]);
        if (map_.size() > 16) e = Limited(e);
        wanted[c] = std::clamp(pixels[size_t(x)][c] + e, 0, 255);
      }
      int index = Lookup(wanted);
      indexes[size_t(x)] = index;
      for (int c = 0; c < 3; ++c) {
        int e = wanted[c] - map_[size_t(index)][c];
        auto give = [&](int at, int sixteenths) {
          if (at >= 0 && at < width) forBelow[size_t(at)][c] += sixteenths * e;
        };
        give(x - step, 3);
        give(x, 5);
        give(x + step, 1);
        carried[c] = 7 * e;
      }
    }
    fromAbove_ = forBelow;
    leftToRight_ = !leftToRight_;
    return indexes;
  }

 private:
  int Lookup(const Colour& c) {
    int& cell = cache_[size_t((c[0] >> 3) << 10 | (c[1] >> 3) << 5 | c[2] >> 3)];
    if (cell < 0) cell = Nearest(map_, c);
    return cell;
  }

  std::vector<Colour> map_;
  std::vector<int> cache_;
  std::vector<Colour> fromAbove_;
  bool leftToRight_ = true;
};

enum class MapKind { Windows16, BlackWhite, MedianCut };

struct WalkCase {
  const char* name;
  int width, height;
  MapKind kind;
  int colours;        // of a median-cut map
  bool indexSource;   // 8-bit rows through a 256-colour source table
  friend void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }
};

// A photograph-like picture: gradients, noise, and saturated corners that clamp.
std::vector<std::vector<Colour>> Picture(int width, int height, int seed) {
  std::mt19937 random(static_cast<unsigned>(seed));
  std::vector<std::vector<Colour>> rows(static_cast<size_t>(height),
                                        std::vector<Colour>(static_cast<size_t>(width)));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int noise = int(random() % 41) - 20;
      Colour c{x * 255 / std::max(1, width - 1) + noise, (x + 2 * y) % 256 + noise,
               y * 255 / std::max(1, height - 1) - noise};
      if ((x + y) % 97 < 5) c = Colour{255, 255, 0};
      for (int& v : c) v = std::clamp(v, 0, 255);
      rows[size_t(y)][size_t(x)] = c;
    }
  return rows;
}

std::vector<uint8_t> RgbBytes(const std::vector<Colour>& pixels) {
  std::vector<uint8_t> bytes;
  for (const Colour& c : pixels) {
    bytes.push_back(uint8_t(c[2]));
    bytes.push_back(uint8_t(c[1]));
    bytes.push_back(uint8_t(c[0]));
  }
  return bytes;
}

std::vector<Colour> MapOf(const Quantizer& q) {
  std::vector<Colour> map;
  for (int i = 0; i < q.GetColorMapCount(); ++i) {
    const uint8_t* p = q.GetColorMap() + 4 * i;
    map.push_back(Colour{p[2], p[1], p[0]});
  }
  return map;
}

// An 8-bit source: a table of 256 colours drawn from the picture and each pixel's slot in it.
struct IndexPicture {
  std::vector<uint8_t> table;
  std::vector<std::vector<uint8_t>> rows;
  std::vector<std::vector<Colour>> colours;
};

IndexPicture ToIndexes(const std::vector<std::vector<Colour>>& picture) {
  IndexPicture p;
  std::mt19937 random(11);
  std::vector<Colour> slots;
  for (int i = 0; i < 256; ++i) {
    const auto& row = picture[random() % picture.size()];
    slots.push_back(row[random() % row.size()]);
  }
  for (const Colour& c : slots)
    p.table.insert(p.table.end(), {uint8_t(c[2]), uint8_t(c[1]), uint8_t(c[0]), 0});
  for (const auto& row : picture) {
    std::vector<uint8_t> indexes;
    std::vector<Colour> colours;
    for (size_t x = 0; x < row.size(); ++x) {
      int slot = int((row[x][0] + 3 * x) % 256);
      indexes.push_back(uint8_t(slot));
      colours.push_back(slots[size_t(slot)]);
    }
    p.rows.push_back(indexes);
    p.colours.push_back(colours);
  }
  return p;
}

class DitherReference : public testing::TestWithParam<WalkCase> {};

TEST_P(DitherReference, EveryIndexIsTheReferenceWalks) {
  const WalkCase& c = GetParam();
  std::vector<std::vector<Colour>> picture = Picture(c.width, c.height, c.width);
  IndexPicture indexed = ToIndexes(picture);
  const auto& colours = c.indexSource ? indexed.colours : picture;

  Quantizer q;
  if (c.indexSource) q.SetSourcePalette(indexed.table.data(), 256);
  q.ClearHistogram();
  if (c.kind == MapKind::Windows16) {
    q.SetWindows16Map();
  } else {
    for (size_t y = 0; y < picture.size(); ++y) {
      if (c.indexSource)
        q.PrescanIndexRow(indexed.rows[y].data(), c.width);
      else
        q.PrescanRgbRow(RgbBytes(picture[y]).data(), c.width);
    }
    q.SelectColors(c.kind == MapKind::BlackWhite ? 2 : c.colours);
  }
  ReferenceDither reference(MapOf(q));

  q.ResetDither();
  std::vector<uint8_t> out(static_cast<size_t>(c.width));
  for (int y = c.height - 1; y >= 0; --y) {
    if (c.indexSource) {
      out = indexed.rows[size_t(y)];
      q.DitherIndexRow(out.data(), out.data(), c.width);
    } else {
      q.DitherRgbRow(RgbBytes(picture[size_t(y)]).data(), out.data(), c.width);
    }
    std::vector<int> expected = reference.Row(colours[size_t(y)]);
    ASSERT_EQ(std::vector<int>(out.begin(), out.end()), expected) << "row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Walks, DitherReference,
    testing::Values(WalkCase{"Windows16", 37, 21, MapKind::Windows16, 16, false},
                    WalkCase{"BlackWhiteOddWidth", 53, 17, MapKind::BlackWhite, 2, false},
                    WalkCase{"TwelveColours", 41, 19, MapKind::MedianCut, 12, false},
                    WalkCase{"SeventeenColours", 39, 23, MapKind::MedianCut, 17, false},
                    WalkCase{"TwoFiftySixColours", 161, 97, MapKind::MedianCut, 256, false},
                    WalkCase{"OnePixelWide", 1, 40, MapKind::MedianCut, 256, false},
                    WalkCase{"TwoPixelsWide", 2, 33, MapKind::MedianCut, 64, false},
                    WalkCase{"WiderThanTheFirstErrorRows", 4003, 4, MapKind::MedianCut, 256,
                             false},
                    WalkCase{"IndexSourceWindows16", 45, 15, MapKind::Windows16, 16, true},
                    WalkCase{"IndexSourceTwoFiftySix", 77, 31, MapKind::MedianCut, 256, true}),
    [](const testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

// One quantizer through several maps in turn, as the program-wide one is used: each walk must
// use the map set last, whether given (another table, the Windows colours) or chosen anew.
TEST(DitherReferenceMaps, EachWalkUsesTheMapSetLast) {
  std::vector<std::vector<Colour>> picture = Picture(29, 11, 3);
  std::vector<Colour> gray, warm;
  for (int i = 0; i < 40; ++i) gray.push_back(Colour{i * 6, i * 6, i * 6});
  for (int i = 0; i < 24; ++i) warm.push_back(Colour{255 - i * 3, i * 10, i * 2});
  auto table = [](const std::vector<Colour>& map) {
    std::vector<uint8_t> t;
    for (const Colour& c : map) t.insert(t.end(), {uint8_t(c[2]), uint8_t(c[1]), uint8_t(c[0]), 0});
    return t;
  };
  Quantizer q;
  auto walkMatches = [&](const char* step) {
    ReferenceDither reference(MapOf(q));
    q.ResetDither();
    std::vector<uint8_t> out(29);
    for (int y = 10; y >= 0; --y) {
      q.DitherRgbRow(RgbBytes(picture[size_t(y)]).data(), out.data(), 29);
      ASSERT_EQ(std::vector<int>(out.begin(), out.end()), reference.Row(picture[size_t(y)]))
          << step << ", row " << y;
    }
  };
  q.SetTargetColorMap(table(gray).data(), int(gray.size()));
  walkMatches("gray map");
  q.SetTargetColorMap(table(warm).data(), int(warm.size()));
  walkMatches("warm map");
  q.SetTargetColorMap(table(warm).data(), int(warm.size()));  // the same map keeps its cache
  walkMatches("warm map again");
  q.SetWindows16Map();
  walkMatches("Windows colours");
  q.ClearHistogram();
  for (const auto& row : picture) q.PrescanRgbRow(RgbBytes(row).data(), 29);
  q.SelectColors(64);
  walkMatches("median cut");
}

}  // namespace
