// The pixel matcher of the decoder tests.
#include "picture_match.h"

#include <cstdio>
#include <cstdlib>

// PicturesMatch compares two pictures from the top row down and stops at the first pixel outside
// the tolerance. It checks the sizes and then locks both pictures, because PixelRgbAt reads
// through row pointers. PixelRgbAt turns either storage form into plain colours, so a palette
// picture can be compared with a true-colour one.
PixelRgb PixelRgbAt(const DIBImage& picture, int x, int y) {
  const uint8_t* row = picture.RowPtr(y);
  if (picture.IsTrueColor()) {
    const uint8_t* p = row + uint64_t(x) * 3;
    return {p[2], p[1], p[0]};
  }
  // A table entry takes four bytes with blue first: index 7 starts at byte 28 and has its red at
  // byte 30.
  const uint8_t* quad = picture.GetColorTable() + row[x] * 4;
  return {quad[2], quad[1], quad[0]};
}

namespace {

// The limit is inclusive and applies to each channel alone: with a tolerance of 2, 100 matches 102
// but not 103.
bool Close(const PixelRgb& a, const PixelRgb& b, int tolerance) {
  return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
         std::abs(a.blue - b.blue) <= tolerance;
}

}  // namespace

::testing::AssertionResult PicturesMatch(const DIBImage& ours, const DIBImage& reference,
                                         const std::vector<uint8_t>* skip, int tolerance) {
  int width = 0, height = 0, refWidth = 0, refHeight = 0;
  if (!ours.GetSize(width, height)) return ::testing::AssertionFailure() << "ours has no picture";
  if (!reference.GetSize(refWidth, refHeight))
    return ::testing::AssertionFailure() << "the reference has no picture";
  if (width != refWidth || height != refHeight)
    return ::testing::AssertionFailure() << "sizes differ: ours " << width << "x" << height
                                         << " ref " << refWidth << "x" << refHeight;
  ImageLock oursLock(ours), refLock(reference);
  if (!oursLock || !refLock) return ::testing::AssertionFailure() << "cannot lock the pictures";
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The mask needs width x height entries. In a picture 10 wide, column 3 of row 2 is entry
      // 23.
      if (skip && (*skip)[size_t(y) * width + x]) continue;
      PixelRgb a = PixelRgbAt(ours, x, y), b = PixelRgbAt(reference, x, y);
      if (Close(a, b, tolerance)) continue;
      char text[160];
      std::snprintf(text, sizeof text,
                    "images differ at row %d, col %d: ours (%d,%d,%d) ref (%d,%d,%d)", y, x,
                    a.red, a.green, a.blue, b.red, b.green, b.blue);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}
