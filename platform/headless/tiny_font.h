// The headless backend's built-in font: fixed 6 x 10 pixel cells for printable ASCII.
#pragma once

#include <cstdint>

constexpr int kTinyCellWidth = 6;
constexpr int kTinyCellHeight = 10;
constexpr int kTinyAscent = 8;

// The rows of a glyph (bit 5 is the leftmost pixel); characters outside ASCII draw as '?'.
const uint8_t* TinyGlyph(unsigned char c);
