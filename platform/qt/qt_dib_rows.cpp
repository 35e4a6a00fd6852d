// Painting a band of a big picture costs only its shown pixels: each DIB row is turned into
// surface pixels in place, where a QImage of the band would be mirrored and converted whole.
#include "platform/qt/qt_dib_rows.h"

#include <algorithm>
#include <array>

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
  if (!trueColor) {
    const uint8_t* quad = dib.info + h.biSize;
    for (size_t i = 0; i < colours.size(); ++i) colours[i] = Opaque(quad[4 * i], quad[4 * i + 1], quad[4 * i + 2]);
  }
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
