// The two ways Targa pixels come out of a file: plain, one pixel after another, or in
// run-length packets that may run across row ends (the counters carry over between calls).
// Run-length packets are read through a buffer of the source's own; the stream is left just past
// the bytes the packets used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

class TgaPixelSource {
 public:
  // `pixelBytes` is 1..4.
  TgaPixelSource(FILE* stream, int pixelBytes, bool runLength);
  // Gives the stream back the bytes buffered but not used.
  ~TgaPixelSource();
  TgaPixelSource(const TgaPixelSource&) = delete;
  TgaPixelSource& operator=(const TgaPixelSource&) = delete;

  // The most pixels `bytes` bytes of pixel data can stand for, so a header that asks for more
  // is refused before its picture is made. Run-length: 128 pixels per packet of 1 + pixelBytes
  // bytes, and one more packet whose pixel is cut off. Plain: pixels past the end read as 255,
  // so a plain file is held to a share of its pixel bytes instead (see kPlainShare).
  static uint64_t MostPixels(uint64_t bytes, int pixelBytes, bool runLength);

  // Reads `count` pixels of pixelBytes bytes each into `out`. Pixel bytes past the end of the
  // file read as 255. False when the file ends where a packet header is due (nothing more is
  // read then; the pixels before it are in `out`).
  bool ReadPixels(uint8_t* out, int count);

  // Moves the stream to `position` (from the file's start) and drops what was buffered; the
  // run-length counters carry over. False when the stream cannot seek.
  bool SeekTo(long position);

  // Plain sources only: reads `rows` rows of `count` pixels in one call, row i to
  // first + i * step, straight from the file into place; bytes past the end read as 255.
  void ReadPlainRows(uint8_t* first, ptrdiff_t step, int rows, int count);

  // True once a pixel byte had to be made up because the file had ended: the picture is only
  // partly the file's.
  bool RanOut() const { return ranOut_; }

 private:
  bool StartPacket();
  bool ReadRunLength(uint8_t* out, int count);
  void Refill();
  int NextByte();
  void TakeBytes(uint8_t* out, size_t bytes);
  void GiveBackBuffered();

  // A plain file must hold at least 1 / kPlainShare of its pixel bytes: less is mostly filling,
  // not a picture cut short. Half-copied or half-downloaded files load as before, and a header
  // can make the reader allocate no more than about this many times the file's size.
  static constexpr uint64_t kPlainShare = 8;
  static constexpr uint64_t kPixelsPerPacket = 128;
  static constexpr size_t kBufferBytes = size_t(1) << 16;

  FILE* stream_;
  int pixelBytes_;
  bool runLength_;
  uint8_t current_[4] = {};
  int literalsLeft_ = 0;  // literal pixels of the current packet still in the file
  int repeatsLeft_ = 0;   // copies of current_ the current packet still stands for
  bool ranOut_ = false;
  uint8_t buffer_[kBufferBytes];
  size_t next_ = 0;  // the first buffered byte not yet used
  size_t end_ = 0;   // one past the last buffered byte
};
