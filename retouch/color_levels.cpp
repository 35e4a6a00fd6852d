// The YCbCr tables. Encoding adds 128 to the colour differences without a rounding term;
// decoding takes them back around the same centre 128, so greys survive a round trip and the
// negative of black is white.
#include "retouch/color_levels.h"

namespace {

constexpr int32_t kHalf = 1 << 15;
constexpr int32_t kCentre = 128 << 16;

constexpr ColorLevelTables BuildTables() {
  ColorLevelTables t{};
  for (int v = -256; v < 512; ++v) t.rangeLimit[v + 256] = uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
  for (int i = 0; i < 256; ++i) {
    int32_t d = i - 128;
    // 1.402, 1.772, 0.71414 and 0.34414 with 16 fraction bits.
    t.crToRed[i] = int16_t((91881 * d + kHalf) >> 16);
    t.cbToBlue[i] = int16_t((116130 * d + kHalf) >> 16);
    t.crToGreen[i] = -46802 * d;
    t.cbToGreen[i] = -22554 * d + kHalf;
    // 0.299, 0.587, 0.114; 0.16874, 0.33126, 0.5; 0.41869, 0.08131.
    t.redY[i] = 19595 * i;
    t.greenY[i] = 38470 * i;
    t.blueY[i] = 7471 * i + kHalf;
    t.redCb[i] = -11059 * i;
    t.greenCb[i] = -21709 * i;
    t.blueCbRedCr[i] = 32768 * i + kCentre;
    t.greenCr[i] = -27439 * i;
    t.blueCr[i] = -5329 * i;
  }
  return t;
}

constexpr ColorLevelTables kTables = BuildTables();

}  // namespace

const ColorLevelTables& TheColorLevelTables() { return kTables; }
