// DIBImage::CopyRegion: a source rectangle copied into a picture with clipping, and with the
// conversion its two kinds call for (byte copy, palette expansion, or palette combination).
#include <cstring>

#include "base/ui_host.h"
#include "image/combine.h"
#include "image/dib_image.h"

namespace {

// The copy after clipping: source columns left..left+width-1 of rows top..top+height-1 go to
// (x, y) in the destination. Width and height are above 0.
struct Span {
  int x, y, left, top, width, height;
};

// Cuts the request at the destination's edges (a negative x or y drops the left or top part of
// the source) and at the source's own edges, so no row is read or written outside a picture.
Span ClipSpan(int x, int y, int left, int top, int right, int bottom, int destWidth,
              int destHeight, int sourceWidth, int sourceHeight) {
  if (x < 0) {
    left -= x;
    x = 0;
  }
  if (y < 0) {
    top -= y;
    y = 0;
  }
  if (left < 0) {
    x -= left;
    left = 0;
  }
  if (top < 0) {
    y -= top;
    top = 0;
  }
  if (right > sourceWidth - 1) right = sourceWidth - 1;
  if (bottom > sourceHeight - 1) bottom = sourceHeight - 1;
  Span span{x, y, left, top, right - left + 1, bottom - top + 1};
  if (int64_t(span.x) + span.width > destWidth) span.width = destWidth - span.x;
  if (int64_t(span.y) + span.height > destHeight) span.height = destHeight - span.y;
  return span;
}

bool SameColorTables(const DIBImage& a, const DIBImage& b) {
  return a.GetColorCount() == b.GetColorCount() &&
         std::memcmp(a.GetColorTable(), b.GetColorTable(), a.ColorTableBytes(true)) == 0;
}

// Rows of equal depth copied byte for byte. When a picture copies onto itself the rows are
// walked away from the overlap.
void CopyBytes(DIBImage& destination, const DIBImage& source, const Span& s, int bytesPerPixel) {
  size_t rowBytes = size_t(s.width) * bytesPerPixel;
  bool upwards = &destination == &source && s.y > s.top;
  for (int k = 0; k < s.height; ++k) {
    int i = upwards ? s.height - 1 - k : k;
    std::memmove(destination.RowPtr(s.y + i) + size_t(s.x) * bytesPerPixel,
                 source.RowPtr(s.top + i) + size_t(s.left) * bytesPerPixel, rowBytes);
  }
}

// Palette pixels expanded to blue, green, red from the source's colour table. Indices past the
// colour count read black, also from a compact table that has no slots for them.
void ExpandIndices(DIBImage& destination, const DIBImage& source, const Span& s) {
  uint8_t table[kColorTableBytes] = {};
  source.CopyColorTableTo(table);
  for (int i = 0; i < s.height; ++i) {
    const uint8_t* index = source.RowPtr(s.top + i) + s.left;
    uint8_t* pixel = destination.RowPtr(s.y + i) + size_t(s.x) * 3;
    for (int j = 0; j < s.width; ++j, pixel += 3)
      std::memcpy(pixel, table + index[j] * 4, 3);
  }
}

}  // namespace

bool DIBImage::CopyRegion(int x, int y, const DIBImage& source, int left, int top, int right,
                          int bottom) {
  BusyScope busy;
  ImageLock destinationLock(*this);
  if (!destinationLock) return false;
  ImageLock sourceLock(source);
  if (!sourceLock) return false;

  Span s = ClipSpan(x, y, left, top, right, bottom, Width(), Height(), source.Width(),
                    source.Height());
  if (s.width <= 0 || s.height <= 0) return true;

  bool toTrue = IsTrueColor(), fromTrue = source.IsTrueColor();
  if (toTrue && fromTrue) {
    CopyBytes(*this, source, s, 3);
  } else if (toTrue) {
    ExpandIndices(*this, source, s);
  } else if (fromTrue) {
    return QuantizeRegionInto(*this, s.x, s.y, source, s.left, s.top, s.width, s.height);
  } else if (SameColorTables(*this, source)) {
    CopyBytes(*this, source, s, 1);
  } else {
    return CombinePaletteRegion(*this, s.x, s.y, source, s.left, s.top, s.width, s.height);
  }
  return true;
}
