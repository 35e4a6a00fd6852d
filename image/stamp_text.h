// The pixel half of stamping a text block into a picture: the platform draws the text into a
// mask of the layout box, and the mask is composited into the target rectangle here, turned
// for the vertical directions.
#pragma once

#include <cstdint>

// A drawn text block: rows from the top, one byte per pixel, a pixel is text when its byte is
// not zero. The bytes belong to the caller.
struct TextMaskView {
  int width = 0;
  int height = 0;
  const uint8_t* pixels = nullptr;
  bool IsText(int x, int y) const { return pixels[int64_t(y) * width + x] != 0; }
};

// Text directions of TextStyle::direction.
enum TextDirection : int { kTextHorizontal = 0, kTextUpwards = 1, kTextDownwards = 2 };

struct BoxSize {
  int width;
  int height;
  friend bool operator==(const BoxSize&, const BoxSize&) = default;
};

// The layout box the text is drawn into for a target of that size: width and height are
// exchanged for the two vertical directions.
BoxSize TextBoxSize(int direction, int targetWidth, int targetHeight);

// The palette index a stamp writes: an index at or past the colour count is replaced by
// `fallback` (0 for the text, the last colour for the background), never written as it is.
int StampIndex(int index, int colorCount, int fallback);
