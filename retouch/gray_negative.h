// Grayscale and Negative: whole-picture changes without a dialog. Both keep the picture as it
// was as the undo snapshot (the block, or the palette) and change it in place.
#pragma once

#include <cstdint>

class DIBImage;

// Every pixel or palette entry becomes its luminance. False (picture unchanged) when there is
// no picture or it cannot be locked.
bool Grayscale(DIBImage& picture);
// Every pixel or palette entry gets the luminance 255 - y with its colour differences kept.
bool Negative(DIBImage& picture);

// The two changes for one colour (blue, green, red bytes in and out).
void GrayPixel(const uint8_t* bgrIn, uint8_t* bgrOut);
void NegativePixel(const uint8_t* bgrIn, uint8_t* bgrOut);
