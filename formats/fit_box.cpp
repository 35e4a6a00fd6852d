// Fitting a size into a box. Both candidate sizes are computed; whichever overshoots the box
// tells which side limits the picture.
#include "formats/fit_box.h"

#include <cstdint>

namespace {

// round(a x b / c) with the halves rounded up, in 64-bit so large sides cannot overflow.
int ScaleRounded(int a, int b, int c) {
  return int((int64_t(a) * b * 2 + c) / (int64_t(c) * 2));
}

}  // namespace

FitSize FitIntoBox(int width, int height, int boxWidth, int boxHeight) {
  int widthAtBoxHeight = ScaleRounded(width, boxHeight, height);
  int heightAtBoxWidth = ScaleRounded(height, boxWidth, width);
  // A sliver whose short side rounds to nothing keeps one pixel of it and the box's long side.
  if (widthAtBoxHeight > boxWidth) {
    if (heightAtBoxWidth < 1) return {boxWidth, 1};
    return {ScaleRounded(width, heightAtBoxWidth, height), heightAtBoxWidth};
  }
  if (heightAtBoxWidth > boxHeight) {
    if (widthAtBoxHeight < 1) return {1, boxHeight};
    return {widthAtBoxHeight, ScaleRounded(height, widthAtBoxHeight, width)};
  }
  return {widthAtBoxHeight < 1 ? 1 : widthAtBoxHeight, heightAtBoxWidth < 1 ? 1 : heightAtBoxWidth};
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
