// HSV in integers. The hue sextant is chosen by an ordered list of comparisons, which also
// settles the ties (red = green above blue is hue 60, and so on).
#include "retouch/hsv.h"

#include <algorithm>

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

// A switch rather than a table of the six sextants: indexing a small array of the four levels
// sends every pixel through memory, at a third more time per adjustment.
Rgb HsvToRgb(int h, int s, int v) {
  if (s == 0) return {v, v, v};
  int c = (s * v + v / 2) >> 8;
  int d = (c * (h % 60) + 30) / 60;
  int p = v - c, q = v - d, t = v - c + d;
  Rgb rgb;
  switch (h / 60) {
    case 0: rgb = {v, t, p}; break;
    case 1: rgb = {q, v, p}; break;
    case 2: rgb = {p, v, t}; break;
    case 3: rgb = {p, q, v}; break;
    case 4: rgb = {t, p, v}; break;
    default: rgb = {v, p, q}; break;
  }
  return {std::clamp(rgb.r, 0, 255), std::clamp(rgb.g, 0, 255), std::clamp(rgb.b, 0, 255)};
}
