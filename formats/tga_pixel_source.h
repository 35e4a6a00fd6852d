// The two ways Targa pixels come out of a file: plain, one pixel after another, or in
// run-length packets that may run across row ends (the counters carry over between calls).
#pragma once

#include <cstdint>
#include <cstdio>

class TgaPixelSource {
 public:
  // `pixelBytes` is 1..4.
  TgaPixelSource(FILE* stream, int pixelBytes, bool runLength);

  // Reads `count` pixels of pixelBytes bytes each into `out`. Pixel bytes past the end of the
  // file read as 255. False when the file ends where a packet header is due (nothing more is
  // read then; the pixels before it are in `out`).
  bool ReadPixels(uint8_t* out, int count);

 private:
  void ReadPixel(uint8_t* pixel);
  bool ReadRunLength(uint8_t* out, int count);

  FILE* stream_;
  int pixelBytes_;
  bool runLength_;
  uint8_t current_[4] = {};
  int literalsLeft_ = 0;
  int repeatsLeft_ = 0;
};
