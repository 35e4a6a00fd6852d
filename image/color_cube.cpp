// The ColorCube: the evenly spaced colour table a palette picture gets when it is created with
// a colour count but no table. Red varies slowest, blue fastest.
#include <cstdint>

#include "image/dib_image.h"

namespace {

// Starting levels for the small counts, where the cube-root rule gives too few colours.
struct SmallCube {
  int below;
  CubeLevels levels;
};
constexpr SmallCube kSmallCubes[] = {
    {12, {2, 2, 2}}, {18, {2, 3, 2}}, {24, {3, 3, 2}}, {27, {3, 4, 2}}, {36, {3, 3, 3}},
};

int CubeRoot(int n) {
  int r = 1;
  while ((r + 1) * (r + 1) * (r + 1) <= n) ++r;
  return r;
}

CubeLevels InitialLevels(int n) {
  for (const SmallCube& small : kSmallCubes)
    if (n < small.below) return small.levels;
  // Weights favour green over red over blue, as the eye does (16-bit products).
  int r = CubeRoot(n);
  return {int(uint16_t(r * 266) >> 8), int(uint16_t(r * 355) >> 8),
          int(uint16_t(r * 177) >> 8)};
}

// One level more for blue, then green, then red, while the cube still fits n; until stable.
void GrowLevels(CubeLevels& levels, int n) {
  int total = levels.red * levels.green * levels.blue;
  bool changed = true;
  while (changed) {
    changed = false;
    for (int* component : {&levels.blue, &levels.green, &levels.red}) {
      int grown = (total / *component) * (*component + 1);
      if (n >= grown) {
        ++*component;
        total = grown;
        changed = true;
      }
    }
  }
}

// Level j of a component with `count` levels, spread over 0..255 and rounded.
uint8_t LevelValue(int j, int count) { return uint8_t((j * 255 + (count - 1) / 2) / (count - 1)); }

}  // namespace

CubeLevels ColorCubeLevels(int count) {
  if (count == 256) return {8, 8, 4};
  CubeLevels levels = InitialLevels(count);
  GrowLevels(levels, count);
  return levels;
}

int FillColorCube(int count, uint8_t* table) {
  // Above 256 the cube would outgrow the table area.
  CubeLevels levels = ColorCubeLevels(count > 256 ? 256 : count);
  int entry = 0;
  for (int r = 0; r < levels.red; ++r)
    for (int g = 0; g < levels.green; ++g)
      for (int b = 0; b < levels.blue; ++b, ++entry) {
        uint8_t* quad = table + entry * 4;
        quad[0] = LevelValue(b, levels.blue);
        quad[1] = LevelValue(g, levels.green);
        quad[2] = LevelValue(r, levels.red);
        quad[3] = 0;
      }
  return entry;
}
