// Where a picture lands on a printer page: its size in device pixels from the device's aspect,
// the two percentages or the fit to the page, and its position (page corner or centred).
#pragma once

#include <cstdint>

struct PrintPage {
  int32_t width = 0;   // HORZRES
  int32_t height = 0;  // VERTRES
  int32_t aspectX = 1;
  int32_t aspectY = 1;
};

struct PrintScale {
  int percentCols = 100;
  int percentRows = 100;
  bool fitToPage = false;
  bool centre = false;
};

struct PrintPlacement {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool nullSize = false;  // a side came out 0: the user is asked whether to skip the picture
  bool overflow = false;  // larger than the page: the user is asked too
  friend bool operator==(const PrintPlacement&, const PrintPlacement&) = default;
};

// The placement of a width x height picture. The arithmetic is done in 64 bits and each side
// is limited to INT32_MAX, so a huge percentage of a large picture cannot wrap to a small or
// negative size.
PrintPlacement PlacePrint(int width, int height, const PrintPage& page, const PrintScale& scale);
