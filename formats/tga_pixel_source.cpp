// Targa pixel sources: plain rows in one read, and run-length packets unpacked a packet at a
// time from a buffer, with their counters kept across calls.
#include "formats/tga_pixel_source.h"

#include <sys/types.h>
#include <sys/uio.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

TgaPixelSource::TgaPixelSource(FILE* stream, int pixelBytes, bool runLength)
    : stream_(stream), pixelBytes_(pixelBytes), runLength_(runLength) {}

TgaPixelSource::~TgaPixelSource() { GiveBackBuffered(); }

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

// The packet stream through the source's buffer: bytes past the end of the file read as 255.
void TgaPixelSource::Refill() {
  next_ = 0;
  end_ = std::fread(buffer_, 1, kBufferBytes, stream_);
}

int TgaPixelSource::NextByte() {
  if (next_ == end_) Refill();
  return next_ == end_ ? EOF : buffer_[next_++];
}

void TgaPixelSource::TakeBytes(uint8_t* out, size_t bytes) {
  while (bytes > 0) {
    if (next_ == end_) Refill();
    if (next_ == end_) {
      std::memset(out, 255, bytes);
      ranOut_ = true;
      return;
    }
    size_t taken = std::min(bytes, end_ - next_);
    std::memcpy(out, &buffer_[next_], taken);
    next_ += taken;
    out += taken;
    bytes -= taken;
  }
}

void TgaPixelSource::GiveBackBuffered() {
  if (end_ > next_) std::fseek(stream_, -long(end_ - next_), SEEK_CUR);
  next_ = end_ = 0;
}

bool TgaPixelSource::SeekTo(long position) {
  next_ = end_ = 0;
  return std::fseek(stream_, position, SEEK_SET) == 0;
}

namespace {

// `count` copies of one pixel of `size` bytes, in ever doubling block copies.
void RepeatPixel(const uint8_t* pixel, size_t size, uint8_t* out, size_t count) {
  if (size == 1) {
    std::memset(out, pixel[0], count);
    return;
  }
  std::memcpy(out, pixel, size);
  size_t total = count * size;
  for (size_t done = size; done < total;) {
    size_t copied = std::min(done, total - done);
    std::memcpy(out + done, out, copied);
    done += copied;
  }
}

}  // namespace

// A header with bit 7 set repeats the next pixel (header & 0x7F) + 1 times; otherwise
// (header & 0x7F) + 1 literal pixels follow. A packet is started only when a pixel is wanted.
bool TgaPixelSource::StartPacket() {
  int header = NextByte();
  if (header == EOF) return false;
  int pixels = (header & 0x7F) + 1;
  if (header & 0x80) {
    TakeBytes(current_, size_t(pixelBytes_));
    repeatsLeft_ = pixels;
  } else {
    literalsLeft_ = pixels;
  }
  return true;
}

// Whole packets, or the part of one that the row takes, per block move.
bool TgaPixelSource::ReadRunLength(uint8_t* out, int count) {
  size_t size = size_t(pixelBytes_);
  while (count > 0) {
    if (repeatsLeft_ == 0 && literalsLeft_ == 0 && !StartPacket()) return false;
    int taken;
    if (repeatsLeft_ > 0) {
      taken = std::min(repeatsLeft_, count);
      RepeatPixel(current_, size, out, size_t(taken));
      repeatsLeft_ -= taken;
    } else {
      taken = std::min(literalsLeft_, count);
      TakeBytes(out, size_t(taken) * size);
      literalsLeft_ -= taken;
    }
    out += size_t(taken) * size;
    count -= taken;
  }
  return true;
}
