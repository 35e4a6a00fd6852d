// Resize dialog arithmetic: aspect-kept sides rounded to nearest in 64-bit integers, the
// ratio scale of the two scroll bars and the size-field check.
#include "image/resize_arithmetic.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

namespace {

// round(a x b / c) for positive c, clamped to 1 .. int range: a picture side never becomes 0,
// and a huge typed size never overflows.
int ScaledSide(int64_t a, int64_t b, int64_t c) {
  if (c <= 0) return 1;
  int64_t value = (2 * a * b + c) / (2 * c);
  return int(std::clamp<int64_t>(value, 1, std::numeric_limits<int>::max()));
}

}  // namespace

int HeightForWidth(PictureSize current, int width) {
  return ScaledSide(current.height, width, current.width);
}

int WidthForHeight(PictureSize current, int height) {
  return ScaledSide(current.width, height, current.height);
}

PictureSize TargetSize(PictureSize current, PictureSize target, bool keepAspect) {
  if (!keepAspect) return target;
  int heightForWidth = HeightForWidth(current, target.width);
  int widthForHeight = WidthForHeight(current, target.height);
  if (target.width < widthForHeight) return {target.width, heightForWidth};
  if (target.height < heightForWidth) return {widthForHeight, target.height};
  return {widthForHeight, heightForWidth};
}

int SideForPosition(int current, int position) {
  int64_t side = current;
  if (position < 100) side = (2 * side * position + 100) / 200;
  // 1 + (p - 100) / 10 in tenths, so 103 is exactly 1.3 and no float rounds it down.
  if (position > 100) side = side * (10 + (position - 100)) / 10;
  return int(std::clamp<int64_t>(side, 0, std::numeric_limits<int>::max()));
}

int PositionForRatio(float ratio) {
  if (ratio == 1.0f) return 100;
  if (ratio < 1.0f) return int(ratio * 100.0f);
  if (ratio > 10.0f) return 200;
  return int((ratio - 1.0f) * 100.0f / 10.0f + 0.5f) + 100;
}

float SideRatio(int side, int current) {
  return current == 0 ? 0.0f : float(side) / float(current);
}

std::string RatioLabel(float ratio) {
  char text[32];
  std::snprintf(text, sizeof text, "%7.2f", double(ratio));
  return text;
}

std::optional<int> ParseDialogSide(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [last, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || text[0] == '-' || text[0] == '+' || error != std::errc() || last != end)
    return std::nullopt;
  if (value < 1 || value > kMaxDialogSide) return std::nullopt;
  return value;
}
