// BMP header fields to and from their bytes; the OS/2 core header is widened to a Windows one
// so the reader has one header to judge.
#include "formats/bmp_header.h"

#include "formats/byte_order.h"
#include "image/dib_image.h"

// Converts BMP headers between raw little-endian bytes and structs, and decides which headers the
// reader accepts. Parsing copies fields without checking them, so a parsed or widened header has
// to pass JudgeBmpHeader before its sizes and depth are relied on. An OS/2 core header is first
// widened to the Windows struct, which lets one set of checks serve both kinds. The functions keep
// no state, and their byte pointers must cover the whole header, since no length is passed.
const char kBmpNotWindowsOrOs2[] = "Not a MS Windows or OS/2 Bitmap file:\n\n%s";
const char kBmpCompressed[] = "Compressed Bitmap files are not supported:\n\n%s";
const char kBmpBitCount[] = "Only 24, 8, 4, or 1 bit bitmaps are supported:\n\n%s";

namespace {

bool SupportedBitCount(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool KnownCompression(uint32_t compression) { return compression <= kBmpBitFields; }

// Takes 64 bits so that the caller can negate any 32-bit height first; zero is refused.
bool SupportedSide(int64_t side) { return side >= 1 && side <= DIBImage::kMaxSide; }

// Run-length coding belongs to one depth each and to bottom-up rows; bit fields to 16 and
// 32 bits.
bool CompressionFitsPixels(uint32_t compression, int bits, bool topDown) {
  switch (compression) {
    case kBmpRle8:
      return bits == 8 && !topDown;
    case kBmpRle4:
      return bits == 4 && !topDown;
    case kBmpBitFields:
      return bits == 16 || bits == 32;
    // Uncompressed pixels end up here and suit every supported depth, in either row order.
    default:
      return true;
  }
}

}  // namespace

BmpFileHeader ParseBmpFileHeader(const uint8_t* bytes) {
  BmpFileHeader header;
  // Bytes 6 to 9 are skipped here and written as zeros by StoreBmpFileHeader.
  header.type = ReadLe16(bytes);
  header.fileSize = ReadLe32(bytes + 2);
  header.pixelOffset = ReadLe32(bytes + 10);
  return header;
}

void StoreBmpFileHeader(const BmpFileHeader& header, uint8_t* bytes) {
  PutLe16(bytes, header.type);
  PutLe32(bytes + 2, header.fileSize);
  PutLe16(bytes + 6, 0);
  PutLe16(bytes + 8, 0);
  PutLe32(bytes + 10, header.pixelOffset);
}

BitmapInfoHeader ParseBmpInfoHeader(const uint8_t* bytes) {
  BitmapInfoHeader header;
  header.biSize = ReadLe32(bytes);
  header.biWidth = int32_t(ReadLe32(bytes + 4));
  // The signed cast keeps the row order: stored 0xFFFFFFFF becomes -1, a top-down picture one row
  // high.
  header.biHeight = int32_t(ReadLe32(bytes + 8));
  header.biPlanes = ReadLe16(bytes + 12);
  header.biBitCount = ReadLe16(bytes + 14);
  header.biCompression = ReadLe32(bytes + 16);
  header.biSizeImage = ReadLe32(bytes + 20);
  header.biXPelsPerMeter = int32_t(ReadLe32(bytes + 24));
  header.biYPelsPerMeter = int32_t(ReadLe32(bytes + 28));
  header.biClrUsed = ReadLe32(bytes + 32);
  header.biClrImportant = ReadLe32(bytes + 36);
  return header;
}

bool KnownWindowsHeaderSize(uint32_t size) {
  return size == kBmpInfoHeaderBytes || size == 52 || size == 56 || size == 108 ||
         size == kBmpLargestHeaderBytes;
}

BmpChannelMasks ParseBmpMasks(const uint8_t* bytes) {
  return {ReadLe32(bytes), ReadLe32(bytes + 4), ReadLe32(bytes + 8)};
}

const char* JudgeBmpHeader(uint32_t headerSize, const BitmapInfoHeader& header) {
  // The size is judged first because the other fields mean nothing in an unknown layout. It comes
  // separately because a widened core header has 40 in biSize, not the file's 12.
  if (headerSize != kBmpCoreHeaderBytes && !KnownWindowsHeaderSize(headerSize))
    return kBmpNotWindowsOrOs2;
  if (!KnownCompression(header.biCompression)) return kBmpCompressed;
  if (!SupportedBitCount(header.biBitCount)) return kBmpBitCount;
  // A negative height means rows stored from the top down.
  int64_t height = header.biHeight;
  bool topDown = height < 0;
  // Negating in 64 bits matters for a height of -2147483648, whose positive value does not fit in
  // 32 bits.
  if (!SupportedSide(header.biWidth) || !SupportedSide(topDown ? -height : height))
    return kBmpNotWindowsOrOs2;
  if (!CompressionFitsPixels(header.biCompression, header.biBitCount, topDown))
    return kBmpCompressed;
  return nullptr;
}

void StoreBmpInfoHeader(const BitmapInfoHeader& header, uint8_t* bytes) {
  PutLe32(bytes, header.biSize);
  PutLe32(bytes + 4, uint32_t(header.biWidth));
  PutLe32(bytes + 8, uint32_t(header.biHeight));
  PutLe16(bytes + 12, header.biPlanes);
  PutLe16(bytes + 14, header.biBitCount);
  PutLe32(bytes + 16, header.biCompression);
  PutLe32(bytes + 20, header.biSizeImage);
  PutLe32(bytes + 24, uint32_t(header.biXPelsPerMeter));
  PutLe32(bytes + 28, uint32_t(header.biYPelsPerMeter));
  PutLe32(bytes + 32, header.biClrUsed);
  PutLe32(bytes + 36, header.biClrImportant);
}

BitmapInfoHeader Os2CoreToInfoHeader(const uint8_t* bytes) {
  BitmapInfoHeader header;
  header.biSize = kBmpInfoHeaderBytes;
  // Core sizes are unsigned 16-bit values, 0 to 65535, so such a picture is never top-down.
  header.biWidth = ReadLe16(bytes + 4);
  header.biHeight = ReadLe16(bytes + 6);
  header.biPlanes = ReadLe16(bytes + 8);
  header.biBitCount = ReadLe16(bytes + 10);
  header.biCompression = 0;
  uint64_t imageBytes = RowStride(uint64_t(header.biWidth), header.biBitCount) *
                        uint64_t(header.biHeight);
  // A size too large for the field is stored as 0: 65535 x 65535 pixels at 24 bits need about 12.9
  // billion bytes.
  header.biSizeImage = imageBytes <= UINT32_MAX ? uint32_t(imageBytes) : 0;
  header.biXPelsPerMeter = header.biYPelsPerMeter = 0;
  uint32_t colors = 0;
  // The depth has not been judged yet, so it is tested before the shift; a shift by 32 or more
  // would be undefined.
  if (header.biBitCount == 1 || header.biBitCount == 4 || header.biBitCount == 8)
    colors = 1u << header.biBitCount;
  header.biClrUsed = header.biClrImportant = colors;
  return header;
}

void StoreBmpCoreHeader(const BitmapInfoHeader& header, uint16_t bits, uint8_t* bytes) {
  PutLe32(bytes, kBmpCoreHeaderBytes);
  PutLe16(bytes + 4, uint16_t(header.biWidth));
  PutLe16(bytes + 6, uint16_t(header.biHeight));
  PutLe16(bytes + 8, header.biPlanes);
  PutLe16(bytes + 10, bits);
}
