// Targa pixel sources: plain rows in one read, and run-length packets decoded pixel by pixel
// with their counters kept across calls.
#include "formats/tga_pixel_source.h"

#include <cstring>

TgaPixelSource::TgaPixelSource(FILE* stream, int pixelBytes, bool runLength)
    : stream_(stream), pixelBytes_(pixelBytes), runLength_(runLength) {}

uint64_t TgaPixelSource::MostPixels(uint64_t bytes, int pixelBytes, bool runLength) {
  uint64_t size = uint64_t(pixelBytes);
  if (runLength) return (bytes / (1 + size) + 1) * kPixelsPerPacket;
  return (bytes * kPlainShare + size - 1) / size;
}

bool TgaPixelSource::ReadPixels(uint8_t* out, int count) {
  if (runLength_) return ReadRunLength(out, count);
  size_t bytes = size_t(count) * size_t(pixelBytes_);
  size_t got = std::fread(out, 1, bytes, stream_);
  if (got < bytes) std::memset(out + got, 255, bytes - got);
  return true;
}

void TgaPixelSource::ReadPixel(uint8_t* pixel) {
  for (int i = 0; i < pixelBytes_; ++i) {
    int c = getc_unlocked(stream_);
    pixel[i] = c == EOF ? 255 : uint8_t(c);
  }
}

// A header with bit 7 set repeats the next pixel (header & 0x7F) + 1 times; otherwise
// (header & 0x7F) + 1 literal pixels follow.
bool TgaPixelSource::ReadRunLength(uint8_t* out, int count) {
  for (int i = 0; i < count; ++i, out += pixelBytes_) {
    if (repeatsLeft_ > 0) {
      --repeatsLeft_;
    } else {
      if (--literalsLeft_ < 0) {
        int header = getc_unlocked(stream_);
        if (header == EOF) {
          literalsLeft_ = 0;
          return false;
        }
        if (header & 0x80) {
          repeatsLeft_ = header & 0x7F;
          literalsLeft_ = 0;
        } else {
          literalsLeft_ = header & 0x7F;
        }
      }
      ReadPixel(current_);
    }
    std::memcpy(out, current_, size_t(pixelBytes_));
  }
  return true;
}
