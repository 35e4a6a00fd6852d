// Channel masks judged and applied: where each channel's bits sit and how their values widen
// to eight bits.
#include "formats/bmp_bitfields.h"

#include <bit>
#include <initializer_list>

#include "formats/byte_order.h"

namespace {

// Widens pixels with arbitrary channel masks to three bytes each, blue first. ValidBmpMasks judges
// masks; the constructor takes them unchecked and derives each channel's shift and largest value
// once, for UnpackRow to apply to every pixel. The run test here moves a mask down to bit 0:
// 0x7C00 becomes 0x1F, and 0x1F & 0x20 is 0.
bool SingleRun(uint32_t mask) {
  if (mask == 0) return true;
  uint32_t low = mask >> std::countr_zero(mask);
  return (low & (low + 1)) == 0;
}

}  // namespace

BmpChannelMasks DefaultBmpMasks(int bits) {
  if (bits == 16) return {0x7C00, 0x03E0, 0x001F};
  return {0x00FF0000, 0x0000FF00, 0x000000FF};
}

bool ValidBmpMasks(const BmpChannelMasks& masks, int bits) {
  // Shifting a 32-bit value by 32 is undefined, hence the separate constant.
  uint32_t pixel = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
  for (uint32_t mask : {masks.red, masks.green, masks.blue})
    if (!SingleRun(mask) || (mask & ~pixel) != 0) return false;
  return (masks.red & masks.green) == 0 && (masks.red & masks.blue) == 0 &&
         (masks.green & masks.blue) == 0;
}

BmpPixelUnpacker::BmpPixelUnpacker(const BmpChannelMasks& masks, int bits)
    : bytesPerPixel_(bits / 8) {
  const uint32_t ordered[3] = {masks.blue, masks.green, masks.red};
  for (int c = 0; c < 3; ++c) {
    Channel& channel = channels_[c];
    channel.mask = ordered[c];
    // countr_zero(0) is 32, too far to shift; an empty channel uses 0 and yields 0.
    channel.shift = channel.mask ? std::countr_zero(channel.mask) : 0;
    channel.largest = channel.mask >> channel.shift;
  }
}

uint8_t BmpPixelUnpacker::Channel::Scale(uint32_t pixel) const {
  uint32_t value = (pixel & mask) >> shift;
  if (largest == 255 || largest == 0) return uint8_t(value);
  // Rounds to nearest: 16 of 31 gives (4080 + 15) / 31 = 132. Wide masks need the 64-bit product.
  return uint8_t((uint64_t(value) * 255 + largest / 2) / largest);
}

void BmpPixelUnpacker::UnpackRow(const uint8_t* in, uint8_t* out, int width) const {
  for (int x = 0; x < width; ++x, in += bytesPerPixel_, out += 3) {
    uint32_t pixel = bytesPerPixel_ == 2 ? ReadLe16(in) : ReadLe32(in);
    for (int c = 0; c < 3; ++c) out[c] = channels_[c].Scale(pixel);
  }
}
