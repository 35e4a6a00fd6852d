// Integer conversions between RGB and YCbCr in 16-bit fixed point (the JFIF transform), from
// tables that are built at compile time, and the luminance the grayscale uses.
#pragma once

#include <array>
#include <cstdint>

struct Ycc {
  int y, cb, cr;
  friend bool operator==(const Ycc&, const Ycc&) = default;
};

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Blue, green, red bytes of a colour whose components are 0..255.
inline void StoreBgr(const Rgb& rgb, uint8_t* bgr) {
  bgr[0] = uint8_t(rgb.b);
  bgr[1] = uint8_t(rgb.g);
  bgr[2] = uint8_t(rgb.r);
}

struct ColorLevelTables {
  // clamp(v, 0, 255) for v from -256 to 511, stored from index 0 = -256.
  std::array<uint8_t, 768> rangeLimit;
  // Decoding, by the stored colour difference 0..255 (centred on 128).
  std::array<int16_t, 256> crToRed;
  std::array<int16_t, 256> cbToBlue;
  std::array<int32_t, 256> crToGreen;  // not shifted, added with cbToGreen then shifted
  std::array<int32_t, 256> cbToGreen;  // carries the rounding half
  // Encoding, by the level 0..255.
  std::array<int32_t, 256> redY, greenY, blueY;        // blueY carries the rounding half
  std::array<int32_t, 256> redCb, greenCb;
  std::array<int32_t, 256> blueCbRedCr;                // 0.5 and the +128 centre
  std::array<int32_t, 256> greenCr, blueCr;

  uint8_t Clamp(int v) const { return rangeLimit[v + 256]; }
};

// The one set of tables, built before anything can ask for it.
const ColorLevelTables& TheColorLevelTables();

inline Ycc RgbToYcc(int r, int g, int b) {
  const ColorLevelTables& t = TheColorLevelTables();
  return {(t.redY[r] + t.greenY[g] + t.blueY[b]) >> 16,
          (t.redCb[r] + t.greenCb[g] + t.blueCbRedCr[b]) >> 16,
          (t.blueCbRedCr[r] + t.greenCr[g] + t.blueCr[b]) >> 16};
}

inline Rgb YccToRgb(int y, int cb, int cr) {
  const ColorLevelTables& t = TheColorLevelTables();
  return {t.Clamp(y + t.crToRed[cr]), t.Clamp(y + ((t.cbToGreen[cb] + t.crToGreen[cr]) >> 16)),
          t.Clamp(y + t.cbToBlue[cb])};
}

// The y of RgbToYcc alone.
inline int Luminance(int r, int g, int b) {
  const ColorLevelTables& t = TheColorLevelTables();
  return (t.redY[r] + t.greenY[g] + t.blueY[b]) >> 16;
}
