// The built-in font: fixed 6 x 10 pixel cells for printable ASCII, scaled by whole steps for
// larger characters. The headless backend draws all its text with it, and pictures get
// captions from it where no window system is there to draw text (ombrix-cli).
#pragma once

#include <cstdint>
#include <string>

constexpr int kTinyCellWidth = 6;
constexpr int kTinyCellHeight = 10;
constexpr int kTinyAscent = 8;

// The rows of a glyph (bit 5 is the leftmost pixel); characters outside ASCII draw as '?'.
const uint8_t* TinyGlyph(unsigned char c);

// The whole-step scale the font is drawn at for a character height in pixels (either sign,
// as a font description gives it); 0 means the font's own size.
int TinyFontScale(int characterHeight);

// Calls ink(x, y) for every inked pixel of one line drawn at `scale`, x and y from the line's
// top-left corner.
template <class Ink>
void ForEachTinyInkPixel(const std::string& line, int scale, Ink ink) {
  int cellWidth = kTinyCellWidth * scale;
  for (size_t i = 0; i < line.size(); ++i) {
    const uint8_t* glyph = TinyGlyph(static_cast<unsigned char>(line[i]));
    for (int gy = 0; gy < kTinyCellHeight * scale; ++gy) {
      for (int gx = 0; gx < cellWidth; ++gx) {
        if (glyph[gy / scale] & (1 << (kTinyCellWidth - 1 - gx / scale))) ink(int(i) * cellWidth + gx, gy);
      }
    }
  }
}
