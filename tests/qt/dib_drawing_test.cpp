// DIBs drawn by the Qt drawing context: at one picture pixel per surface pixel the rows go
// straight onto the surface, cut to the picture and to the surface; stretched they are scaled.
// Every case is checked pixel by pixel against the picture itself.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "image/dib_types.h"
#include "platform/qt/qt_dc.h"

namespace {

constexpr int kWidth = 7;  // 21 bytes of 24-bit pixels: each row ends in 3 padding bytes
constexpr int kHeight = 5;
constexpr QRgb kBackground = 0xFF102030;

// Colour table entry i of the 8-bit pictures.
QRgb TableColour(int i) { return qRgb(i, 255 - i, (i * 7) & 255); }
// The pixel at (x, y), counted from the top as shown.
QRgb PictureColour(int bits, int x, int y) {
  return bits == 24 ? qRgb(30 * x + 5, 40 * y + 7, (x ^ y) * 17) : TableColour(3 + x + 11 * y);
}

// Header, 256-entry colour table, then the rows bottom-up, as the painter hands them over.
struct Dib {
  explicit Dib(int bits) {
    BitmapInfoHeader h;
    h.biWidth = kWidth;
    h.biHeight = kHeight;
    h.biBitCount = uint16_t(bits);
    info.resize(kHeaderBytes + kColorTableBytes);
    h.Write(info.data());
    for (int i = 0; i < 256; ++i) {
      QRgb c = TableColour(i);
      uint8_t* quad = info.data() + kHeaderBytes + 4 * i;
      quad[0] = uint8_t(qBlue(c)), quad[1] = uint8_t(qGreen(c)), quad[2] = uint8_t(qRed(c));
    }
    uint64_t stride = RowStride(kWidth, uint32_t(bits));
    rows.assign(stride * kHeight, 0xEE);  // padding that must never show
    for (int y = 0; y < kHeight; ++y) {
      uint8_t* row = rows.data() + uint64_t(kHeight - 1 - y) * stride;
      for (int x = 0; x < kWidth; ++x) {
        QRgb c = PictureColour(bits, x, y);
        if (bits == 8) {
          row[x] = uint8_t(3 + x + 11 * y);
        } else {
          row[3 * x] = uint8_t(qBlue(c)), row[3 * x + 1] = uint8_t(qGreen(c)), row[3 * x + 2] = uint8_t(qRed(c));
        }
      }
    }
  }
  DibView View() const { return {info.data(), rows.data()}; }
  std::vector<uint8_t> info, rows;
};

struct DrawCase {
  const char* name;
  int bits;
  RECT dest;
  RECT source;
};

class DibDrawingTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DibDrawingTest, ShowsThePicturePixelsWhereTheyBelong) {
  const DrawCase& c = GetParam();
  QImage surface(12, 9, QImage::Format_RGB32);
  surface.fill(kBackground);
  Dib dib(c.bits);
  QtDC dc(surface);
  ASSERT_TRUE(dc.StretchDIB(c.dest, c.source, dib.View()));

  int dw = c.dest.right - c.dest.left, dh = c.dest.bottom - c.dest.top;
  int sw = c.source.right - c.source.left, sh = c.source.bottom - c.source.top;
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      // Nearest picture pixel of this surface pixel, if the destination covers it.
      QRgb expected = kBackground;
      if (x >= c.dest.left && x < c.dest.right && y >= c.dest.top && y < c.dest.bottom) {
        int px = c.source.left + (x - c.dest.left) * sw / dw;
        int py = c.source.top + (y - c.dest.top) * sh / dh;
        if (px >= 0 && px < kWidth && py >= 0 && py < kHeight) expected = PictureColour(c.bits, px, py);
      }
      ASSERT_EQ(surface.pixel(x, y), expected) << "at (" << x << ", " << y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DibDrawingTest,
    ::testing::Values(
        DrawCase{"TrueColourBand", 24, {2, 1, 7, 4}, {1, 1, 6, 4}},
        DrawCase{"IndexedBand", 8, {2, 1, 7, 4}, {1, 1, 6, 4}},
        DrawCase{"WholePicture", 24, {0, 0, kWidth, kHeight}, {0, 0, kWidth, kHeight}},
        // Partly above and left of the surface, and past its right and bottom edges.
        DrawCase{"CutAtTheSurfaceTopLeft", 24, {-2, -3, 5, 2}, {0, 0, 7, 5}},
        DrawCase{"CutAtTheSurfaceBottomRight", 8, {8, 6, 15, 11}, {0, 0, 7, 5}},
        // A source reaching past the picture draws only the picture's part.
        DrawCase{"SourcePastThePicture", 24, {3, 2, 13, 10}, {2, 1, 12, 9}},
        DrawCase{"StretchedTwice", 24, {1, 0, 11, 8}, {1, 1, 6, 5}},
        DrawCase{"IndexedStretchedTwice", 8, {0, 1, 8, 9}, {3, 0, 7, 4}},
        // Shrunk, as the full-screen view draws a large picture: rows and columns are left out.
        DrawCase{"ShrunkWhole", 24, {1, 1, 4, 3}, {0, 0, kWidth, kHeight}},
        DrawCase{"IndexedShrunkWhole", 8, {2, 2, 6, 5}, {0, 0, kWidth, kHeight}},
        DrawCase{"StretchedPastEverySurfaceEdge", 24, {-5, -4, 16, 12}, {0, 0, kWidth, kHeight}},
        DrawCase{"StretchedFromPastThePicture", 8, {0, 0, 12, 9}, {-2, -1, 10, 8}}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

}  // namespace
