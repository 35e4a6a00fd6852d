// Header readers for the colour count: BMP information headers, the GIF screen and first
// image descriptors, the Targa header. JPEG pictures always decode to true colour.
#include "cli/file_colours.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "base/regular_file.h"
#include "formats/bmp_header.h"

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

bool ReadBytes(FILE* f, uint8_t* buffer, size_t count) {
  return std::fread(buffer, 1, count, f) == count;
}

uint32_t Word16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Word32(const uint8_t* p) { return Word16(p) | Word16(p + 2) << 16; }

bool IsPaletteDepth(uint32_t bits) { return bits == 1 || bits == 4 || bits == 8; }

// File header (14 bytes), then the information header: Windows (40 bytes, or a longer version
// whose extra fields do not matter here) or OS/2 (12), judged as the reader judges it.
std::optional<FileColours> ReadBmpColours(FILE* f) {
  uint8_t h[kBmpFileHeaderBytes + kBmpInfoHeaderBytes] = {};
  if (!ReadBytes(f, h, kBmpFileHeaderBytes + kBmpCoreHeaderBytes)) return std::nullopt;
  const uint8_t* info = h + kBmpFileHeaderBytes;
  uint32_t headerSize = Word32(info);
  bool os2 = headerSize == kBmpCoreHeaderBytes;
  FileColours result;
  result.format = os2 ? FormatCode::Os2Bmp : FormatCode::WindowsBmp;
  if (!os2 && !KnownWindowsHeaderSize(headerSize)) {
    result.refusal = kBmpNotWindowsOrOs2;
    return result;
  }
  if (!os2 && !ReadBytes(f, h + kBmpFileHeaderBytes + kBmpCoreHeaderBytes,
                         kBmpInfoHeaderBytes - kBmpCoreHeaderBytes))
    return std::nullopt;
  BitmapInfoHeader header = os2 ? Os2CoreToInfoHeader(info) : ParseBmpInfoHeader(info);
  result.refusal = JudgeBmpHeader(headerSize, header);
  uint32_t bits = header.biBitCount, colorsUsed = header.biClrUsed;
  if (!result.refusal && IsPaletteDepth(bits))
    result.colors = colorsUsed ? int(colorsUsed > kMaxColors ? kMaxColors : colorsUsed) : 1 << bits;
  return result;
}

// Entries of a GIF colour table whose size bits are `flags & 7`.
int GifTableEntries(uint8_t flags) { return 1 << ((flags & 7) + 1); }

// Skips data sub-blocks up to the zero-length one.
bool SkipGifSubBlocks(FILE* f) {
  for (;;) {
    int length = std::fgetc(f);
    if (length == EOF) return false;
    if (length == 0) return true;
    if (std::fseek(f, length, SEEK_CUR) != 0) return false;
  }
}

// The first image's table counts: its local table when it has one, else the global one
// (whose size bits count even when no table is present).
std::optional<FileColours> ReadGifColours(FILE* f) {
  uint8_t h[6 + 7];
  if (!ReadBytes(f, h, sizeof h)) return std::nullopt;
  uint8_t screenFlags = h[10];
  FileColours result{FormatCode::Gif, GifTableEntries(screenFlags), nullptr};
  if ((screenFlags & 0x80) && std::fseek(f, 3L * GifTableEntries(screenFlags), SEEK_CUR) != 0) {
    return std::nullopt;
  }
  for (;;) {
    int c = std::fgetc(f);
    if (c == EOF || c == ';') return std::nullopt;
    if (c == '!') {
      if (std::fgetc(f) == EOF || !SkipGifSubBlocks(f)) return std::nullopt;
    } else if (c == ',') {
      uint8_t descriptor[9];
      if (!ReadBytes(f, descriptor, sizeof descriptor)) return std::nullopt;
      if (descriptor[8] & 0x80) result.colors = GifTableEntries(descriptor[8]);
      return result;
    }
  }
}

// Colour-mapped types (1, 9) have the map's length in colours; true-colour and grayscale
// types load as true colour.
std::optional<FileColours> ReadTargaColours(FILE* f) {
  uint8_t h[18];
  if (!ReadBytes(f, h, sizeof h)) return std::nullopt;
  int type = h[2] >= 9 ? h[2] - 8 : h[2];
  return FileColours{FormatCode::Targa, type == 1 ? int(Word16(h + 5)) : 0, nullptr};
}

std::optional<FileColours> ReadJpegColours(FILE*) {
  return FileColours{FormatCode::Jpeg, 0, nullptr};
}

struct HeaderReader {
  FormatCode format;
  std::optional<FileColours> (*read)(FILE* f);
};

const HeaderReader kReaders[] = {
    {FormatCode::WindowsBmp, ReadBmpColours},
    {FormatCode::Os2Bmp, ReadBmpColours},
    {FormatCode::Gif, ReadGifColours},
    {FormatCode::Jpeg, ReadJpegColours},
    {FormatCode::Targa, ReadTargaColours},
};

}  // namespace

std::optional<FileColours> ReadFileColours(const std::string& path, FormatCode format) {
  for (const HeaderReader& reader : kReaders) {
    if (reader.format != format) continue;
    File f(OpenRegularFile(path));
    if (!f) return std::nullopt;
    return reader.read(f.get());
  }
  return std::nullopt;
}
