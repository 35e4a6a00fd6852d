// Pixels of 16 and 32-bit BMPs: each of red, green and blue is one run of bits of the pixel,
// given by a mask, and is scaled to 0..255 as round(value * 255 / largest value).
#pragma once

#include <cstdint>

struct BmpChannelMasks {
  uint32_t red = 0;
  uint32_t green = 0;
  uint32_t blue = 0;
};

// The layout of an uncompressed file: 5-5-5 at 16 bits, 8-8-8 at 32 bits.
BmpChannelMasks DefaultBmpMasks(int bits);

// Whether `masks` describe pixels of `bits` bits: each mask one run of bits inside the pixel,
// no two sharing a bit. An empty mask is allowed; its channel reads as 0.
bool ValidBmpMasks(const BmpChannelMasks& masks, int bits);

// Unpacks rows of valid masks into blue, green, red bytes.
class BmpPixelUnpacker {
 public:
  BmpPixelUnpacker(const BmpChannelMasks& masks, int bits);
  // `width` little-endian pixels of `in` into 3 x `width` bytes of `out`.
  void UnpackRow(const uint8_t* in, uint8_t* out, int width) const;

 private:
  struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t largest = 0;  // the mask's value shifted down
    uint8_t Scale(uint32_t pixel) const;
  };
  Channel channels_[3];  // blue, green, red: the order of the bytes out
  int bytesPerPixel_;
};
