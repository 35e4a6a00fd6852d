// DIBImage::StampText: a text mask composited into a rectangle of the picture, pixel by pixel
// from the target's top-left, reading the mask turned for the vertical directions.
#include "image/stamp_text.h"

#include <algorithm>
#include <cstring>

#include "image/dib_image.h"
#include "settings/settings.h"

namespace {

// Where target pixel (x, y) reads the mask, for each direction: upwards the mask's top-right
// corner lands at the target's top-left, downwards its bottom-left corner.
struct MaskPoint {
  int x, y;
};

MaskPoint MaskPointFor(int direction, int x, int y, BoxSize box) {
  if (direction == kTextUpwards) return {box.width - 1 - y, x};
  if (direction == kTextDownwards) return {y, box.height - 1 - x};
  return {x, y};
}

// The bytes one pixel takes: blue, green, red of a colour reference, or one index.
struct Ink {
  uint8_t bytes[3];
};

Ink ColorInk(uint32_t colorRef) {
  return Ink{{uint8_t(colorRef >> 16), uint8_t(colorRef >> 8), uint8_t(colorRef)}};
}

Ink IndexInk(int index) { return Ink{{uint8_t(index), 0, 0}}; }

}  // namespace

BoxSize TextBoxSize(int direction, int targetWidth, int targetHeight) {
  if (direction == kTextUpwards || direction == kTextDownwards)
    return {targetHeight, targetWidth};
  return {targetWidth, targetHeight};
}

int StampIndex(int index, int colorCount, int fallback) {
  return index >= 0 && index < colorCount ? index : fallback;
}

int DIBImage::StampText(const TextStyle& style, const TextMaskView& mask, const Rect* rect) {
  ImageLock lock(*this);
  if (!lock) return 1;
  Rect target = rect ? *rect : GetRect();
  int64_t targetWidth = int64_t(target.right) - target.left + 1;
  int64_t targetHeight = int64_t(target.bottom) - target.top + 1;
  if (targetWidth < 1 || targetHeight < 1 || targetWidth > kMaxSide || targetHeight > kMaxSide)
    return 1;
  BoxSize box = TextBoxSize(style.direction, int(targetWidth), int(targetHeight));
  if (!mask.pixels || mask.width != box.width || mask.height != box.height) return 1;

  bool trueColor = IsTrueColor();
  int count = GetColorCount();
  Ink text = trueColor ? ColorInk(style.colorFore) : IndexInk(StampIndex(style.indexFore, count, 0));
  Ink back = trueColor ? ColorInk(style.colorBack)
                       : IndexInk(StampIndex(style.indexBack, count, count - 1));
  int bytes = trueColor ? 3 : 1;

  // Only the part of the target over the picture is written.
  Rect clip = target;
  if (!ClipToPicture(clip)) return 0;
  for (int y = clip.top; y <= clip.bottom; ++y) {
    uint8_t* pixel = RowPtr(y) + size_t(clip.left) * bytes;
    for (int x = clip.left; x <= clip.right; ++x, pixel += bytes) {
      MaskPoint m = MaskPointFor(style.direction, x - target.left, y - target.top, box);
      if (mask.IsText(m.x, m.y))
        std::memcpy(pixel, text.bytes, size_t(bytes));
      else if (style.opaque)
        std::memcpy(pixel, back.bytes, size_t(bytes));
    }
  }
  return 0;
}
