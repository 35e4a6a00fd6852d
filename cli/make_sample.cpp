// ombrix-sample: draws the test pattern that `make run` shows (colour bars, a hue and
// brightness field under a grid with a circle, gray and primary ramps) and saves it as BMP.
#include <cmath>
#include <cstdio>
#include <string>

#include "base/texts.h"
#include "image/dib_image.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct Colour {
  int red, green, blue;
};

Colour Mix(Colour a, Colour b, double t) {
  auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
  return {lerp(a.red, b.red), lerp(a.green, b.green), lerp(a.blue, b.blue)};
}

// Fully saturated colour of hue h in [0, 1).
Colour Hue(double h) {
  double sector = h * 6.0;
  int i = int(sector) % 6;
  int rise = int(std::lround((sector - std::floor(sector)) * 255));
  const Colour kSectors[6] = {{255, rise, 0},       {255 - rise, 255, 0}, {0, 255, rise},
                              {0, 255 - rise, 255}, {rise, 0, 255},       {255, 0, 255 - rise}};
  return kSectors[i];
}

// Eight bars: white, yellow, cyan, green, magenta, red, blue, black.
Colour Bars(int x, int) {
  const Colour kBars[8] = {{235, 235, 235}, {235, 235, 16}, {16, 235, 235}, {16, 235, 16},
                           {235, 16, 235},  {235, 16, 16},  {16, 16, 235},  {16, 16, 16}};
  return kBars[x * 8 / kWidth];
}

// Hue across, from white through the full colour to black downwards, with a grid every
// 40 pixels and a circle in the middle.
Colour HueField(int x, int y) {
  constexpr int kTop = 160, kRows = 200;
  double down = double(y - kTop) / (kRows - 1);
  Colour c = Hue(double(x) / kWidth);
  c = down < 0.5 ? Mix({255, 255, 255}, c, down * 2) : Mix(c, {0, 0, 0}, (down - 0.5) * 2);
  double radius = std::hypot(x - kWidth / 2 + 0.5, y - (kTop + kRows / 2) + 0.5);
  if (std::fabs(radius - 80) < 1.5) return {255, 255, 255};
  if (x % 40 == 0 || (y - kTop) % 40 == 0) return Mix(c, {128, 128, 128}, 0.6);
  return c;
}

// A gray ramp, then red, green and blue ramps.
Colour Ramps(int x, int y) {
  int level = x * 255 / (kWidth - 1);
  const Colour kStrips[4] = {{level, level, level}, {level, 0, 0}, {0, level, 0}, {0, 0, level}};
  return kStrips[(y - 360) / 30];
}

struct Band {
  int top, bottom;  // rows top..bottom-1
  Colour (*paint)(int x, int y);
};

const Band kBands[] = {{0, 160, Bars}, {160, 360, HueField}, {360, 480, Ramps}};

void Draw(DIBImage& image) {
  for (const Band& band : kBands) {
    for (int y = band.top; y < band.bottom; ++y) {
      uint8_t* row = image.RowPtr(y);
      for (int x = 0; x < kWidth; ++x) {
        Colour c = band.paint(x, y);
        row[3 * x] = uint8_t(c.blue);
        row[3 * x + 1] = uint8_t(c.green);
        row[3 * x + 2] = uint8_t(c.red);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: ombrix-sample OUT.bmp\n");
    return 2;
  }
  DIBImage image;
  if (!image.Create(kWidth, kHeight, true, nullptr, 0, 0)) {
    std::fprintf(stderr, "ombrix-sample: %s\n", kNotEnoughMemory);
    return 1;
  }
  {
    ImageLock lock(image);
    if (!lock) return 1;
    Draw(image);
  }
  image.SetFormatCode(FormatCode::WindowsBmp);
  if (!image.SaveFile(argv[1])) {
    std::fprintf(stderr, "ombrix-sample: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
