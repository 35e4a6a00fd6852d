// RGBQUAD, the colour-table slot: the one colour type that pictures, codecs and the quantizer
// share, kept below all of them.
#pragma once

#include <cstdint>

// Blue, green, red, reserved.
struct RgbQuad {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t reserved = 0;
  friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};
static_assert(sizeof(RgbQuad) == 4);
