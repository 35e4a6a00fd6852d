// HSV in integers. The hue sextant is chosen by an ordered list of comparisons, which also
// settles the ties (red = green above blue is hue 60, and so on).
#include "retouch/hsv.h"

#include <algorithm>
#include <array>

#include "retouch/color_levels.h"

namespace {

struct HueSextant {
  int base;
  int numerator;
};

HueSextant SextantOf(int r, int g, int b) {
  if (r > g) {
    if (g > b) return {0, g - b};
    if (r > b) return {360, g - b};
    return {240, r - g};
  }
  if (r > b) return {120, b - r};
  if (g > b) return {120, b - r};
  return {240, r - g};
}

// The level each of red, green and blue takes in each sextant of the hue circle.
enum Level { kV, kT, kP, kQ, kLevelCount };
constexpr std::array<int, 3> kSextantLevels[6] = {
    {kV, kT, kP}, {kQ, kV, kP}, {kP, kV, kT}, {kP, kQ, kV}, {kT, kP, kV}, {kV, kP, kQ},
};

}  // namespace

Hsv RgbToHsv(int r, int g, int b) {
  if (r == g && g == b) return {0, 0, r};
  int max = std::max({r, g, b});
  int e = max - std::min({r, g, b});
  int s = std::min(255, (e * 256 + max / 2) / max);
  HueSextant sextant = SextantOf(r, g, b);
  int h = sextant.base + (sextant.numerator * 60) / e;
  if (h < 0) h += 360;
  if (h >= 360) h -= 360;
  return {h, s, max};
}

Rgb HsvToRgb(int h, int s, int v) {
  if (s == 0) return {v, v, v};
  int c = (s * v + v / 2) >> 8;
  int d = (c * (h % 60) + 30) / 60;
  const int levels[kLevelCount] = {v, v - c + d, v - c, v - d};
  const std::array<int, 3>& sextant = kSextantLevels[std::clamp(h / 60, 0, 5)];
  return {std::clamp(levels[sextant[0]], 0, 255), std::clamp(levels[sextant[1]], 0, 255),
          std::clamp(levels[sextant[2]], 0, 255)};
}
