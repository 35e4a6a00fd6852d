// Pixel rows converted into blue, green, red rows, against a pixel-by-pixel reference: odd
// widths (the 4-byte pixels are stored whole but the last), padded and bottom-up rows, and
// pictures large enough to be split across threads.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "base/row_bands.h"
#include "image/pixel_rows.h"

namespace {

constexpr uint8_t kPadding = 0xA5;

struct RowsCase {
  const char* name;
  PixelLayout layout;
  int width;
  int height;
  friend void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }
};

int InBytes(PixelLayout layout) { return layout == PixelLayout::Bgrx ? 4 : 3; }

// Blue, green, red of pixel x as the reference reads it.
void Reference(PixelLayout layout, const uint8_t* in, int x, uint8_t* bgr) {
  const uint8_t* p = in + x * InBytes(layout);
  bool swapped = layout == PixelLayout::Rgb;
  bgr[0] = swapped ? p[2] : p[0];
  bgr[1] = p[1];
  bgr[2] = swapped ? p[0] : p[2];
}

class PixelRowsTest : public ::testing::TestWithParam<RowsCase> {
 protected:
  void TearDown() override { SetRowThreadLimit(0); }
};

TEST_P(PixelRowsTest, EveryPixelConvertedAndNothingWrittenPastTheRows) {
  const RowsCase& c = GetParam();
  SetRowThreadLimit(4);
  size_t inStride = size_t(c.width) * size_t(InBytes(c.layout)) + 3;
  std::vector<uint8_t> in(inStride * size_t(c.height));
  for (size_t i = 0; i < in.size(); ++i) in[i] = uint8_t(i * 7 + i / 251);
  size_t outStride = size_t(c.width) * 3 + 5;
  std::vector<uint8_t> out(outStride * size_t(c.height), kPadding);
  // Bottom-up, as a picture's rows are: the first source row is the last in memory.
  PixelRows rows{out.data() + (c.height - 1) * outStride, -ptrdiff_t(outStride)};
  ConvertPixelRows(c.layout, {in.data(), ptrdiff_t(inStride)}, rows, c.width, c.height);
  for (int y = 0; y < c.height; ++y) {
    const uint8_t* row = out.data() + size_t(c.height - 1 - y) * outStride;
    for (int x = 0; x < c.width; ++x) {
      uint8_t bgr[3];
      Reference(c.layout, in.data() + size_t(y) * inStride, x, bgr);
      ASSERT_EQ(std::vector<uint8_t>(row + 3 * x, row + 3 * x + 3), std::vector<uint8_t>(bgr, bgr + 3))
          << "pixel " << x << ", " << y;
    }
    for (size_t i = size_t(c.width) * 3; i < outStride; ++i) ASSERT_EQ(row[i], kPadding) << "row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PixelRowsTest,
    ::testing::Values(RowsCase{"BgrxOnePixel", PixelLayout::Bgrx, 1, 3}, RowsCase{"BgrxOdd", PixelLayout::Bgrx, 5, 4},
                      RowsCase{"BgrxThreaded", PixelLayout::Bgrx, 1001, 700},
                      RowsCase{"RgbOnePixel", PixelLayout::Rgb, 1, 2}, RowsCase{"RgbOdd", PixelLayout::Rgb, 7, 3},
                      RowsCase{"RgbThreaded", PixelLayout::Rgb, 999, 700},
                      RowsCase{"BgrOdd", PixelLayout::Bgr, 3, 5}, RowsCase{"BgrThreaded", PixelLayout::Bgr, 1003, 700}),
    [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

}  // namespace
