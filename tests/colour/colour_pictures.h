// Small pictures for the colour tests: colour tables from RGB lists, pictures built from a pixel
// function, pixels read back as colours, and a scope that restores the quantizing options.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "image/dib_image.h"
#include "settings/settings.h"

// 0x00RRGGBB.
using Colour = uint32_t;

inline constexpr Colour Rgb(int r, int g, int b) { return Colour(r << 16 | g << 8 | b); }

// A 1024-byte colour table (RGBQUADs) holding `colours` first.
inline std::vector<uint8_t> TableOf(const std::vector<Colour>& colours) {
  std::vector<uint8_t> table(kColorTableBytes, 0);
  for (size_t i = 0; i < colours.size(); ++i) {
    table[i * 4 + 0] = uint8_t(colours[i]);
    table[i * 4 + 1] = uint8_t(colours[i] >> 8);
    table[i * 4 + 2] = uint8_t(colours[i] >> 16);
  }
  return table;
}

inline Colour TableColour(const DIBImage& image, int index) {
  RgbQuad q = image.ColorAt(index);
  return Rgb(q.red, q.green, q.blue);
}

inline int IndexAt(const DIBImage& image, int x, int y) {
  ImageLock lock(image);
  return image.RowPtr(y)[x];
}

// The colour a pixel shows: its own for true colour, its table entry for palette pictures.
inline Colour ColourAt(const DIBImage& image, int x, int y) {
  if (!image.IsTrueColor()) return TableColour(image, IndexAt(image, x, y));
  ImageLock lock(image);
  const uint8_t* p = image.RowPtr(y) + x * 3;
  return Rgb(p[2], p[1], p[0]);
}

inline void MakeIndexed(DIBImage& image, int width, int height, const std::vector<Colour>& colours,
                        const std::function<int(int, int)>& index) {
  image.Create(width, height, false, TableOf(colours).data(), int(colours.size()), 0);
  ImageLock lock(image);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.RowPtr(y)[x] = uint8_t(index(x, y));
}

inline void MakeTrueColour(DIBImage& image, int width, int height,
                           const std::function<Colour(int, int)>& colour) {
  image.Create(width, height, true, nullptr, 0, 0);
  ImageLock lock(image);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Colour c = colour(x, y);
      uint8_t* p = image.RowPtr(y) + x * 3;
      p[0] = uint8_t(c);
      p[1] = uint8_t(c >> 8);
      p[2] = uint8_t(c >> 16);
    }
}

// The whole picture block as bytes, to show that nothing changed.
inline std::vector<uint8_t> BlockBytes(const DIBImage& image) {
  Block copy = image.Duplicate();
  return std::vector<uint8_t>(copy.data(), copy.data() + copy.size());
}

// Sets the quantizing options for one test and puts the previous values back.
class QuantizingOptions {
 public:
  QuantizingOptions(int combineMode, bool dithering, int nColorsCreatePal = 256)
      : saved_(TheSettings()) {
    TheSettings().combineMode = combineMode;
    TheSettings().useDithering = dithering ? 1 : 0;
    TheSettings().nColorsCreatePal = nColorsCreatePal;
  }
  ~QuantizingOptions() {
    TheSettings().combineMode = saved_.combineMode;
    TheSettings().useDithering = saved_.useDithering;
    TheSettings().nColorsCreatePal = saved_.nColorsCreatePal;
  }
  QuantizingOptions(const QuantizingOptions&) = delete;
  QuantizingOptions& operator=(const QuantizingOptions&) = delete;

 private:
  Settings saved_;
};
