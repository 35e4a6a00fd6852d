// The sniffers and DetectFormat: JPEG, GIF, Targa and BMP in that order, the first answer
// that is not 0 wins (so "cannot open" from the first one ends the search).
#include "formats/detect.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "base/regular_file.h"
#include "formats/bmp_header.h"
#include "formats/byte_order.h"
#include "formats/tga_header.h"

namespace {

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

File OpenByName(const DIBImage& image) {
  return File(OpenRegularFile(image.GetFileName()));
}

bool ReadExactly(FILE* file, void* buffer, size_t bytes) {
  return std::fread(buffer, 1, bytes, file) == bytes;
}

// Skips `bytes` bytes by reading them, so that a file cut short is noticed.
bool SkipBytes(FILE* file, long bytes) {
  uint8_t scratch[256];
  while (bytes > 0) {
    size_t chunk = size_t(bytes < long(sizeof scratch) ? bytes : long(sizeof scratch));
    if (!ReadExactly(file, scratch, chunk)) return false;
    bytes -= long(chunk);
  }
  return true;
}

// ---- GIF ----

constexpr uint8_t kColorTableFlag = 0x80;
constexpr int kGifDescriptorBytes = 9;  // after the ',' introducer
constexpr int kScreenDescriptorBytes = 7;

bool SkipGifColorTable(FILE* file, uint8_t flags) {
  if (!(flags & kColorTableFlag)) return true;
  return SkipBytes(file, 3L << ((flags & 7) + 1));
}

// Data sub-blocks: a length byte, that many bytes, up to a zero length.
bool SkipGifSubBlocks(FILE* file) {
  for (;;) {
    int length = std::fgetc(file);
    if (length == EOF) return false;
    if (length == 0) return true;
    if (!SkipBytes(file, length)) return false;
  }
}

// From the first image descriptor on: its size, and whether its LZW code size is usable.
FormatCode SniffGifImage(DIBImage& image, FILE* file) {
  uint8_t descriptor[kGifDescriptorBytes];
  if (!ReadExactly(file, descriptor, sizeof descriptor)) return FormatCode::NotSupported;
  image.SetSniffedSize(ReadLe16(descriptor + 4), ReadLe16(descriptor + 6));
  if (!SkipGifColorTable(file, descriptor[8])) return FormatCode::NotSupported;
  int codeSize = std::fgetc(file);
  return codeSize >= 2 && codeSize <= 11 ? FormatCode::Gif : FormatCode::NotSupported;
}

// ---- BMP ----

// The picture size of a Windows (any version the reader reads) or OS/2 information header,
// kept to 16 bits each; 0 x 0 for any other header. A negative (top-down) height gives its
// magnitude.
void SniffBmpSize(DIBImage& image, const uint8_t* info, size_t got) {
  uint32_t headerSize = got >= 4 ? ReadLe32(info) : 0;
  if (KnownWindowsHeaderSize(headerSize) && got >= kBmpInfoHeaderBytes) {
    int32_t width = int32_t(ReadLe32(info + 4));
    int32_t height = int32_t(ReadLe32(info + 8));
    int64_t magnitude = height < 0 ? -int64_t(height) : height;
    image.SetSniffedSize(uint16_t(width), uint16_t(magnitude));
  } else if (headerSize == kBmpCoreHeaderBytes && got >= kBmpCoreHeaderBytes) {
    image.SetSniffedSize(ReadLe16(info + 4), ReadLe16(info + 6));
  } else {
    image.SetSniffedSize(0, 0);
  }
}

}  // namespace

FormatCode SniffJpeg(DIBImage& image) {
  File file = OpenByName(image);
  if (!file) return FormatCode::CannotOpen;
  uint8_t marker[2];
  bool jpeg = ReadExactly(file.get(), marker, 2) && marker[0] == 0xFF && marker[1] == 0xD8;
  return jpeg ? FormatCode::Jpeg : FormatCode::NotSupported;
}

FormatCode SniffGif(DIBImage& image) {
  File file = OpenByName(image);
  if (!file) return FormatCode::CannotOpen;
  uint8_t signature[6];
  if (!ReadExactly(file.get(), signature, 6) || std::memcmp(signature, "GIF", 3) != 0)
    return FormatCode::NotSupported;
  uint8_t screen[kScreenDescriptorBytes];
  if (!ReadExactly(file.get(), screen, sizeof screen)) return FormatCode::NotSupported;
  image.SetSniffedSize(ReadLe16(screen), ReadLe16(screen + 2));
  if (!SkipGifColorTable(file.get(), screen[4])) return FormatCode::NotSupported;

  for (;;) {
    int introducer = std::fgetc(file.get());
    switch (introducer) {
      case EOF:
      case ';':
        return FormatCode::NotSupported;
      case '!':
        if (std::fgetc(file.get()) == EOF || !SkipGifSubBlocks(file.get()))
          return FormatCode::NotSupported;
        break;
      case ',':
        return SniffGifImage(image, file.get());
      default:
        break;  // stray bytes between blocks are passed over
    }
  }
}

FormatCode SniffTarga(DIBImage& image) {
  File file = OpenByName(image);
  if (!file) return FormatCode::CannotOpen;
  uint8_t header[kTgaHeaderBytes];
  if (!ReadExactly(file.get(), header, sizeof header)) return FormatCode::NotSupported;
  image.SetSniffedSize(ReadLe16(header + 12), ReadLe16(header + 14));
  return TgaHeaderAcceptable(header) ? FormatCode::Targa : FormatCode::NotSupported;
}

FormatCode SniffBmp(DIBImage& image) {
  File file = OpenByName(image);
  if (!file) return FormatCode::CannotOpen;
  uint8_t fileHeader[kBmpFileHeaderBytes];
  if (!ReadExactly(file.get(), fileHeader, sizeof fileHeader)) return FormatCode::NotSupported;
  uint8_t info[kBmpInfoHeaderBytes];
  SniffBmpSize(image, info, std::fread(info, 1, sizeof info, file.get()));
  // The reader judges the information header; "BM" is all detection asks for.
  return fileHeader[0] == 'B' && fileHeader[1] == 'M' ? FormatCode::WindowsBmp
                                                       : FormatCode::NotSupported;
}

FormatCode DIBImage::DetectFormat() {
  using Sniffer = FormatCode (*)(DIBImage&);
  static constexpr Sniffer kSniffers[] = {SniffJpeg, SniffGif, SniffTarga, SniffBmp};
  for (Sniffer sniff : kSniffers) {
    FormatCode code = sniff(*this);
    if (code != FormatCode::NotSupported) return code;
  }
  return FormatCode::NotSupported;
}
