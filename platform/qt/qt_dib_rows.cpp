// Painting a band of a big picture costs only its shown pixels: each DIB row is turned into
// surface pixels in place, where a QImage of the band would be mirrored and converted whole.
#include "platform/qt/qt_dib_rows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "image/dib_types.h"

namespace {

constexpr QRgb Opaque(uint8_t blue, uint8_t green, uint8_t red) {
  return 0xFF000000u | (QRgb(red) << 16) | (QRgb(green) << 8) | QRgb(blue);
}

void CopyTrueColorRow(const uint8_t* from, QRgb* to, int count) {
  for (int x = 0; x < count; ++x, from += 3) to[x] = Opaque(from[0], from[1], from[2]);
}

void CopyIndexRow(const uint8_t* from, QRgb* to, int count, const std::array<QRgb, 256>& colours) {
  for (int x = 0; x < count; ++x) to[x] = colours[from[x]];
}

std::array<QRgb, 256> ColourTable(const DibView& dib, const BitmapInfoHeader& h) {
  std::array<QRgb, 256> colours{};
  const uint8_t* quad = dib.info + h.biSize;
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = Opaque(quad[4 * i], quad[4 * i + 1], quad[4 * i + 2]);
  return colours;
}

// The picture coordinate shown at surface coordinate `at` of a stretch of `sourceSize`
// pixels from `sourceStart` onto `destSize` pixels from `destStart`.
int SourceOf(int at, int destStart, int destSize, int sourceStart, int sourceSize) {
  return sourceStart + int(int64_t(at - destStart) * sourceSize / destSize);
}

}  // namespace

bool TakesDibRows(const QImage& surface) {
  QImage::Format f = surface.format();
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

void CopyDibRows(QImage& surface, int destLeft, int destTop, const RECT& source, const DibView& dib) {
  BitmapInfoHeader h = BitmapInfoHeader::Read(dib.info);
  // The source cut to the picture, then the destination cut to the surface, moving both alike.
  int left = std::max<int>(source.left, 0), top = std::max<int>(source.top, 0);
  int right = std::min<int>(source.right, h.biWidth), bottom = std::min<int>(source.bottom, h.biHeight);
  int x0 = destLeft + (left - source.left), y0 = destTop + (top - source.top);
  if (x0 < 0) left -= x0, x0 = 0;
  if (y0 < 0) top -= y0, y0 = 0;
  right = std::min(right, left + (surface.width() - x0));
  bottom = std::min(bottom, top + (surface.height() - y0));
  if (right <= left || bottom <= top) return;

  const uint64_t stride = RowStride(uint64_t(h.biWidth), h.biBitCount);
  const bool trueColor = h.biBitCount == 24;
  std::array<QRgb, 256> colours{};
  if (!trueColor) colours = ColourTable(dib, h);
  uchar* surfaceBits = surface.bits();
  const qsizetype surfaceStride = surface.bytesPerLine();
  const int count = right - left;
  for (int y = top; y < bottom; ++y) {
    // Rows are stored bottom-up.
    const uint8_t* row = dib.bits + uint64_t(h.biHeight - 1 - y) * stride;
    auto* to = reinterpret_cast<QRgb*>(surfaceBits + qsizetype(y0 + (y - top)) * surfaceStride) + x0;
    if (trueColor) {
      CopyTrueColorRow(row + uint64_t(left) * 3, to, count);
    } else {
      CopyIndexRow(row + left, to, count, colours);
    }
  }
}

void StretchDibRows(QImage& surface, const RECT& dest, const RECT& source, const DibView& dib) {
  BitmapInfoHeader h = BitmapInfoHeader::Read(dib.info);
  const int dw = dest.right - dest.left, dh = dest.bottom - dest.top;
  const int sw = source.right - source.left, sh = source.bottom - source.top;
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  const int left = std::max<int>(dest.left, 0), right = std::min<int>(dest.right, surface.width());
  const int top = std::max<int>(dest.top, 0), bottom = std::min<int>(dest.bottom, surface.height());
  if (right <= left || bottom <= top) return;

  // Which picture column each surface column shows; -1 where the source leaves the picture.
  std::vector<int> columns(size_t(right - left));
  for (int x = left; x < right; ++x) {
    int sx = SourceOf(x, dest.left, dw, source.left, sw);
    columns[size_t(x - left)] = sx >= 0 && sx < int(h.biWidth) ? sx : -1;
  }
  const uint64_t stride = RowStride(uint64_t(h.biWidth), h.biBitCount);
  const bool trueColor = h.biBitCount == 24;
  std::array<QRgb, 256> colours{};
  if (!trueColor) colours = ColourTable(dib, h);
  for (int y = top; y < bottom; ++y) {
    int sy = SourceOf(y, dest.top, dh, source.top, sh);
    if (sy < 0 || sy >= int(h.biHeight)) continue;
    const uint8_t* row = dib.bits + uint64_t(h.biHeight - 1 - sy) * stride;  // rows are stored bottom-up
    auto* to = reinterpret_cast<QRgb*>(surface.scanLine(y)) + left;
    for (size_t i = 0; i < columns.size(); ++i) {
      int sx = columns[i];
      if (sx < 0) continue;
      to[i] = trueColor ? Opaque(row[3 * sx], row[3 * sx + 1], row[3 * sx + 2]) : colours[row[sx]];
    }
  }
}
