// Targa pixel sources: plain rows in one read, and run-length packets decoded pixel by pixel
// with their counters kept across calls.
#include "formats/tga_pixel_source.h"

#include <sys/types.h>
#include <sys/uio.h>

#include <cerrno>
#include <cstring>
#include <vector>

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
  if (got < bytes) {
    std::memset(out + got, 255, bytes - got);
    ranOut_ = true;
  }
  return true;
}

// Scattered reads at the stream's position (so stdio's buffer is not in the way) until the rows
// are full or the file ends, then the stream moved past what they took.
void TgaPixelSource::ReadPlainRows(uint8_t* first, ptrdiff_t step, int rows, int count) {
  size_t rowBytes = size_t(count) * size_t(pixelBytes_);
  std::vector<iovec> parts(static_cast<size_t>(rows));
  for (int i = 0; i < rows; ++i) parts[size_t(i)] = {first + ptrdiff_t(i) * step, rowBytes};
  off_t start = ftello(stream_);
  if (start < 0) {  // a stream that cannot tell its place: row by row through stdio
    for (int i = 0; i < rows; ++i) ReadPixels(first + ptrdiff_t(i) * step, count);
    return;
  }
  off_t position = start;
  size_t next = 0;  // the first part not yet full
  while (next < parts.size()) {
    ssize_t got = preadv(fileno(stream_), &parts[next], int(parts.size() - next), position);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    position += got;
    for (size_t left = size_t(got); left > 0;) {
      size_t taken = left < parts[next].iov_len ? left : parts[next].iov_len;
      parts[next].iov_base = static_cast<uint8_t*>(parts[next].iov_base) + taken;
      parts[next].iov_len -= taken;
      left -= taken;
      if (parts[next].iov_len == 0) ++next;
    }
  }
  for (size_t i = next; i < parts.size(); ++i) {
    std::memset(parts[i].iov_base, 255, parts[i].iov_len);
    ranOut_ = true;
  }
  if (position > start) fseeko(stream_, position, SEEK_SET);
}

void TgaPixelSource::ReadPixel(uint8_t* pixel) {
  for (int i = 0; i < pixelBytes_; ++i) {
    int c = getc_unlocked(stream_);
    if (c == EOF) ranOut_ = true;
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
