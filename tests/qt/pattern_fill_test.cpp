// Pattern brushes through the Qt drawing context: the 8 x 8 tile repeats from the surface's
// origin, so a fill that starts off the tile grid continues the stripes of its neighbours, and
// nothing outside the rectangle changes.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/qt_dc.h"

namespace {

constexpr QRgb kBackground = 0xFF102030;

BrushPattern Tile() {
  BrushPattern tile{};
  for (int i = 0; i < 64; ++i) tile[size_t(i)] = RGB(i * 4, 255 - i * 4, (i * 37) & 255);
  return tile;
}

TEST(QtPatternFill, TileRepeatsFromTheSurfaceOrigin) {
  QImage surface(30, 20, QImage::Format_RGB32);
  surface.fill(kBackground);
  QtDC dc(surface);
  const BrushPattern tile = Tile();
  const RECT r{3, 5, 21, 17};
  dc.FillPattern(r, tile);
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      COLORREF c = tile[size_t((y % 8) * 8 + x % 8)];
      QRgb expected = inside ? qRgb(GetRValue(c), GetGValue(c), GetBValue(c)) : kBackground;
      ASSERT_EQ(surface.pixel(x, y), expected) << "at (" << x << ", " << y << ")";
    }
  }
}

}  // namespace
