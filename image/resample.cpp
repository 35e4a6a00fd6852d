// Nearest-neighbour scaling between pictures of any size and kind (Resample), and the
// replacement of a picture by its scaled copy with the old block kept for undo (Resize).
#include <cstring>
#include <vector>

#include "colour/quantizer.h"
#include "image/dib_image.h"

namespace {

bool InsidePicture(const Rect& r, const DIBImage& image) {
  return r.left >= 0 && r.top >= 0 && r.left <= r.right && r.top <= r.bottom &&
         r.right < image.Width() && r.bottom < image.Height();
}

// How one destination pixel is made from one source pixel.
class PixelTransfer {
 public:
  PixelTransfer(DIBImage& destination, const DIBImage& source)
      : toTrue_(destination.IsTrueColor()), fromTrue_(source.IsTrueColor()) {
    if (!fromTrue_) source.CopyColorTableTo(sourceTable_);
    if (!toTrue_ && !fromTrue_) BuildTranslation(destination, source.GetColorCount());
    if (!toTrue_ && fromTrue_)
      TheQuantizer().SetTargetColorMap(destination.GetColorTable(), destination.GetColorCount());
  }

  int DestinationBytes() const { return toTrue_ ? 3 : 1; }
  int SourceBytes() const { return fromTrue_ ? 3 : 1; }

  void Transfer(uint8_t* to, const uint8_t* from) {
    if (toTrue_ && fromTrue_) {
      std::memcpy(to, from, 3);
    } else if (toTrue_) {
      std::memcpy(to, sourceTable_ + *from * 4, 3);
    } else if (fromTrue_) {
      *to = uint8_t(TheQuantizer().LookupIndex(from[2], from[1], from[0]));
    } else {
      *to = translation_[*from];
    }
  }

 private:
  // Each source colour matched once in the destination's palette, not once per pixel.
  void BuildTranslation(const DIBImage& destination, int sourceCount) {
    LogPalette palette;
    destination.FillLogPalette(palette);
    for (int i = 0; i < sourceCount; ++i) {
      const uint8_t* quad = sourceTable_ + i * 4;
      translation_[i] =
          uint8_t(GetNearestPaletteIndex(palette, MakeColorRef(quad[2], quad[1], quad[0])));
    }
  }

  bool toTrue_, fromTrue_;
  uint8_t sourceTable_[kColorTableBytes] = {};
  uint8_t translation_[kMaxColors] = {};
};

}  // namespace

bool DIBImage::Resample(const Rect& destination, const DIBImage& source, const Rect& sourceRect) {
  ImageLock destinationLock(*this);
  if (!destinationLock) return false;
  ImageLock sourceLock(source);
  if (!sourceLock) return false;
  if (!InsidePicture(destination, *this) || !InsidePicture(sourceRect, source)) return false;

  // 64-bit products: sizes up to 65535 on both sides.
  int64_t dw = destination.right - destination.left + 1;
  int64_t dh = destination.bottom - destination.top + 1;
  int64_t sw = sourceRect.right - sourceRect.left + 1;
  int64_t sh = sourceRect.bottom - sourceRect.top + 1;

  PixelTransfer transfer(*this, source);
  int toBytes = transfer.DestinationBytes(), fromBytes = transfer.SourceBytes();
  std::vector<size_t> sourceOffset(static_cast<size_t>(dw));
  for (int64_t j = 0; j < dw; ++j)
    sourceOffset[size_t(j)] = size_t(sourceRect.left + j * sw / dw) * fromBytes;

  // Rows counted from the bottom of both rectangles: the sampling anchors at the bottom-left.
  for (int64_t i = 0; i < dh; ++i) {
    uint8_t* to = RowPtr(int(destination.bottom - i)) + size_t(destination.left) * toBytes;
    const uint8_t* from = source.RowPtr(int(sourceRect.bottom - i * sh / dh));
    for (int64_t j = 0; j < dw; ++j, to += toBytes)
      transfer.Transfer(to, from + sourceOffset[size_t(j)]);
  }
  return true;
}

bool DIBImage::Resize(int width, int height) {
  ImageLock lock(*this);
  if (!lock) return false;
  uint8_t table[kColorTableBytes] = {};
  CopyColorTableTo(table);
  DIBImage scaled;
  if (!scaled.Create(width, height, IsTrueColor(), table, GetColorCount(), 0)) return false;
  // The old snapshot goes first, so its memory is free for the scaling.
  DiscardUndo();
  if (!scaled.Resample(scaled.GetRect(), *this, GetRect())) return false;
  SetUndoPicture(Detach());
  Attach(scaled.Detach());
  return true;
}
