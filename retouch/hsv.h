// Integer conversions between RGB and HSV: hue 0..359 degrees, saturation and value 0..255.
#pragma once

struct Hsv {
  int h, s, v;
  friend bool operator==(const Hsv&, const Hsv&) = default;
};

struct Rgb;

Hsv RgbToHsv(int r, int g, int b);
Rgb HsvToRgb(int h, int s, int v);
