// Fitting a size into a box. The side that meets the box first limits the picture: it takes
// the box's length and the other side is scaled to match, so the fit never leaves the box.
#include "formats/fit_box.h"

#include <algorithm>
#include <cstdint>

namespace {

// round(a x b / c) with the halves rounded up, in 64-bit so large sides cannot overflow; at
// least 1, so a sliver keeps one pixel of its short side.
int ScaleRounded(int a, int b, int c) {
  return std::max(1, int((int64_t(a) * b * 2 + c) / (int64_t(c) * 2)));
}

}  // namespace

FitSize FitIntoBox(int width, int height, int boxWidth, int boxHeight) {
  // Compared exactly: width / height against boxWidth / boxHeight. The scaled side is then at
  // most the box's before rounding, and rounding cannot pass a whole number.
  bool widthLimits = int64_t(width) * boxHeight >= int64_t(height) * boxWidth;
  if (widthLimits) return {boxWidth, ScaleRounded(height, boxWidth, width)};
  return {ScaleRounded(width, boxHeight, height), boxHeight};
}

bool ResizeOnLoadApplies(int rule, int width, int height, int boxWidth, int boxHeight) {
  switch (rule) {
    case kResizeToShrink:
      return width > boxWidth || height > boxHeight;
    case kResizeToEnlarge:
      return width < boxWidth || height < boxHeight;
    case kResizeAlways:
      return true;
    default:
      return false;
  }
}
