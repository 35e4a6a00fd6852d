// Run-length coded BMP pixels (RLE8 in 8-bit files, RLE4 in 4-bit ones) decoded into rows of
// one byte per pixel. Every run, literal and delta is checked against the picture before it is
// followed, so coded data never writes outside the rows it is given.
#pragma once

#include <cstddef>
#include <cstdint>

enum class BmpRleResult {
  Complete,        // an end-of-bitmap code, or the data ended after the last row
  DataEnded,       // the data ended before the picture did
  OutsidePicture,  // a run, literal or delta would leave the picture
  Cancelled,       // RowsDone asked to stop
};

// Where the coded bytes come from.
class BmpRleSource {
 public:
  // The next `count` bytes; false when the data ends first.
  virtual bool Read(uint8_t* bytes, size_t count) = 0;
  // Rows 0..rows-1 (from the bottom) are behind the decode; false stops it.
  virtual bool RowsDone(int rows) { return true; }

 protected:
  ~BmpRleSource() = default;
};

// The rows decoded into: the bottom row first in memory, rows `stride` bytes apart, as the
// coded data runs. Pixels the data skips keep their bytes.
struct BmpRleRows {
  uint8_t* bottomRow;
  uint64_t stride;
  int width;
  int height;
};

// Decodes RLE8 (`bits` 8) or RLE4 (`bits` 4) data from `source` into `rows`.
BmpRleResult DecodeBmpRle(BmpRleSource& source, int bits, const BmpRleRows& rows);
