// Device bitmaps to picture blocks and back, row by row for the direct-colour depths and
// through colour lookups for the indexed ones, and their clipboard forms.
#include "platform/device_bitmap.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>
#include <cstring>

#include "colour/quantizer.h"
#include "image/dib_image.h"
#include "image/pixel_rows.h"
#include "platform/backend.h"

namespace {

// Converts pixels between device bitmaps with top-down rows, DIBs with a header, colour table area
// and rows, and flat bytes behind a small description. Towards a DIB, deep bitmaps have their rows
// converted and shallow ones become 8-bit indexes with a table. From a DIB, each pixel is first
// read as a colour, then stored directly or as the nearest palette index. At 8 bits the caller's
// palette, or else the system palette, decides the colours. The byte readers check lengths before
// touching the payload, and failures come back as an empty value or nullopt.
constexpr size_t kBitmapDescriptionBytes = 16;
constexpr size_t kPaletteHeadBytes = 4;

uint32_t DeviceRowBytes(int width, int bits) { return uint32_t(RowStride(uint64_t(width), uint32_t(bits))); }

// Rounds a depth up to the next supported one, so 16 becomes 24 and 0 becomes 1. A supported depth
// maps to itself, which DeviceBitmapViewOfBytes uses as its validity test.
int NormalisedDepth(int bits) {
  if (bits <= 1) return 1;
  if (bits <= 4) return 4;
  if (bits <= 8) return 8;
  return bits <= 24 ? 24 : 32;
}

// The colours an indexed bitmap's pixels stand for, as a picture's colour table.
std::array<RgbQuad, 256> IndexedColours(int bits, const LogPalette* palette) {
  // Starts all black, so entry 0 of a 1-bit table and the entries past a short palette need no
  // further work.
  std::array<RgbQuad, 256> table{};
  if (bits == 1) {
    table[1] = {255, 255, 255, 0};
  } else if (bits == 4) {
    for (int i = 0; i < 16; ++i) table[size_t(i)] = Windows16Table[i];
  } else {
    LogPalette system;
    // The copy lives in `system`, declared outside this statement, so the pointer stays valid
    // through the loop below.
    if (!palette) palette = &(system = CopySystemPalette());
    for (size_t i = 0; i < palette->palNumEntries && i < 256; ++i) {
      const PaletteEntry& e = palette->entries[i];
      table[i] = {e.blue, e.green, e.red, 0};
    }
  }
  return table;
}

LogPalette PaletteOfColours(const RgbQuad* colours, int count) {
  LogPalette palette;
  palette.palNumEntries = uint16_t(count);
  for (int i = 0; i < count; ++i) {
    palette.entries[size_t(i)] = {colours[i].red, colours[i].green, colours[i].blue, 0};
  }
  return palette;
}

// The palette that an indexed screen's pixels index: the 16 Windows colours, black and
// white, or `palette` (null: the system palette).
LogPalette ScreenIndexPalette(int bits, const LogPalette* palette) {
  if (bits == 4) return PaletteOfColours(Windows16Table, 16);
  if (bits == 1) {
    const RgbQuad mono[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    return PaletteOfColours(mono, 2);
  }
  return palette ? *palette : CopySystemPalette();
}

// The leftmost pixel sits in the highest bits of its byte. At 1 bit, x = 10 reads byte 1 shifted
// right by 5; at 4 bits, x = 5 reads the low half of byte 2.
int IndexAt(const uint8_t* row, int x, int bits) {
  switch (bits) {
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4: return (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
    default: return row[x];
  }
}

// The 1- and 4-bit cases OR into the byte to keep its neighbours, so the row must start zeroed and
// each pixel may be written once. CreateCompatibleBitmap supplies such rows.
void PutIndex(uint8_t* row, int x, int bits, int index) {
  switch (bits) {
    case 1: row[x >> 3] = uint8_t(row[x >> 3] | (index & 1) << (7 - (x & 7))); break;
    case 4: row[x >> 1] = uint8_t(row[x >> 1] | ((x & 1) ? index & 0x0F : (index & 0x0F) << 4)); break;
    default: row[x] = uint8_t(index); break;
  }
}

// A DIB row's pixel x as blue, green, red.
RgbQuad DibColourAt(const uint8_t* row, int x, int bits, const uint8_t* table, int slots) {
  if (bits == 24) return {row[3 * x], row[3 * x + 1], row[3 * x + 2], 0};
  int index = IndexAt(row, x, bits);
  // A pixel may index past a short colour table; it becomes black instead of reading row bytes as
  // a colour.
  if (index >= slots) return {0, 0, 0, 0};
  const uint8_t* q = table + 4 * index;
  return {q[0], q[1], q[2], 0};
}

void PutDirectColour(uint8_t* row, int x, int bits, const RgbQuad& c) {
  // The step is 3 or 4 bytes. At 32 bits the fourth byte is not written and keeps the zero it was
  // created with.
  uint8_t* p = row + x * (bits / 8);
  p[0] = c.blue;
  p[1] = c.green;
  p[2] = c.red;
}

// Indexed screens: each colour of the DIB becomes its nearest palette entry, remembered per
// colour so that a true-colour picture costs one search per distinct colour.
class NearestIndex {
 public:
  explicit NearestIndex(LogPalette palette) : palette_(std::move(palette)) {}
  int Of(const RgbQuad& c) {
    uint32_t ref = MakeColorRef(c.red, c.green, c.blue);
    // Just the latest colour is kept: a run of equal pixels costs one search, while two
    // alternating colours search at each pixel.
    if (ref == lastRef_) return lastIndex_;
    lastRef_ = ref;
    lastIndex_ = int(GetNearestPaletteIndex(palette_, ref));
    return lastIndex_;
  }

 private:
  LogPalette palette_;
  // A colour packed from three bytes leaves the top byte clear, so this start value matches none
  // and the first call always searches.
  uint32_t lastRef_ = 0xFFFFFFFF;
  int lastIndex_ = 0;
};

// memcpy works at any alignment and keeps the host's byte order; the Get functions mirror it.
void Put32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
void Put16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }
uint32_t Get32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
uint16_t Get16(const uint8_t* p) {
  uint16_t v;
  std::memcpy(&v, p, 2);
  return v;
}

}  // namespace

DeviceBitmap CreateCompatibleBitmap(int width, int height, int bitsPerPixel) {
  DeviceBitmap bitmap;
  // The bitmap returned here is still at its defaults, so it tests false. Bounding the sides first
  // also bounds the allocation below.
  if (width <= 0 || height <= 0 || width > DIBImage::kMaxSide || height > DIBImage::kMaxSide) return bitmap;
  bitmap.bitsPerPixel = NormalisedDepth(bitsPerPixel);
  bitmap.rowBytes = DeviceRowBytes(width, bitmap.bitsPerPixel);
  try {
    bitmap.bits.assign(size_t(bitmap.rowBytes) * size_t(height), 0);
  } catch (const std::bad_alloc&) {
    return {};
  }
  // The sides are set after the allocation has succeeded, so a bitmap with a size also has its
  // bits.
  bitmap.width = width;
  bitmap.height = height;
  return bitmap;
}

int ScreenBitmapDepth() { return NormalisedDepth(TheBackend().Screen().bitsPerPixel); }

LogPalette CopySystemPalette() {
  LogPalette palette;
  if (!TheBackend().Screen().hasPalette) palette.palNumEntries = 0;
  else palette = TheBackend().SystemPalette();
  palette.palVersion = 0x300;
  return palette;
}

// The view borrows the bitmap's storage, so it must not outlive the bitmap or a resize of its
// bits.
DeviceBitmapView ViewOf(const DeviceBitmap& bitmap) {
  return {bitmap.width, bitmap.height, bitmap.bitsPerPixel, bitmap.rowBytes, bitmap.bits.data()};
}

Block DibFromDeviceBitmap(const DeviceBitmapView& bitmap, const LogPalette* palette, uint64_t* outSize) {
  if (bitmap.width <= 0 || bitmap.height <= 0 || !bitmap.bits) return {};
  bool direct = bitmap.bitsPerPixel > 8;
  uint32_t bits = direct ? 24 : 8;
  uint64_t stride = RowStride(uint64_t(bitmap.width), bits);
  uint64_t imageBytes = stride * uint64_t(bitmap.height);
  // The colour table area is reserved for 24-bit pictures too, so the rows start at the same
  // offset at both depths.
  Block block = Block::Allocate(kHeaderBytes + kColorTableBytes + imageBytes);
  if (!block) return {};
  BitmapInfoHeader h;
  h.biWidth = bitmap.width;
  h.biHeight = bitmap.height;
  h.biBitCount = uint16_t(bits);
  h.biSizeImage = uint32_t(imageBytes);
  // Widened 1- and 4-bit bitmaps keep their own number of colours.
  if (bitmap.bitsPerPixel < 8) h.biClrUsed = h.biClrImportant = 1u << bitmap.bitsPerPixel;
  h.Write(block.data());
  // The output begins at the last stored row and steps backwards: with height 3, the bitmap's row
  // 0 lands at 2 * stride, row 1 at stride and row 2 at 0.
  uint8_t* rows = block.data() + kHeaderBytes + kColorTableBytes;
  // The bitmap's top row is the block's last.
  PixelRows out{rows + uint64_t(bitmap.height - 1) * stride, -ptrdiff_t(stride)};
  if (direct) {
    PixelLayout layout = bitmap.bitsPerPixel == 32 ? PixelLayout::Bgrx : PixelLayout::Bgr;
    ConvertPixelRows(layout, {bitmap.bits, ptrdiff_t(bitmap.rowBytes)}, out, bitmap.width, bitmap.height);
  } else {
    std::array<RgbQuad, 256> table = IndexedColours(bitmap.bitsPerPixel, palette);
    std::memcpy(block.data() + kHeaderBytes, table.data(), kColorTableBytes);
    for (int y = 0; y < bitmap.height; ++y) {
      const uint8_t* in = bitmap.Row(y);
      uint8_t* row = out.first + y * out.step;
      if (bitmap.bitsPerPixel == 8) {
        std::memcpy(row, in, size_t(bitmap.width));
      } else {
        for (int x = 0; x < bitmap.width; ++x) row[x] = uint8_t(IndexAt(in, x, bitmap.bitsPerPixel));
      }
    }
  }
  if (outSize) *outSize = block.size();
  return block;
}

Block DibFromDeviceBitmap(const DeviceBitmap& bitmap, const LogPalette* palette, uint64_t* outSize) {
  if (!bitmap) return {};
  return DibFromDeviceBitmap(ViewOf(bitmap), palette, outSize);
}

DeviceBitmap DeviceBitmapFromDib(const uint8_t* dib, size_t size, const LogPalette* palette, int slots) {
  if (!dib || size < kHeaderBytes) return {};
  BitmapInfoHeader h = BitmapInfoHeader::Read(dib);
  int bits = h.biBitCount;
  bool known = bits == 1 || bits == 4 || bits == 8 || bits == 24;
  if (h.biSize != kHeaderBytes || h.biCompression != 0 || !known || h.biWidth <= 0 || h.biHeight == 0) return {};
  int width = h.biWidth, height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  // The rows follow every slot the DIB holds, also the unused colour area of a true-colour
  // picture block; only the slots the depth can index are colours.
  uint64_t rowsAt = kHeaderBytes + uint64_t(std::max(slots, 0)) * 4;
  // A 4-bit picture block passing 256 slots has 16 usable colours, yet its rows still begin after
  // all 256 slots.
  int colours = bits == 24 ? 0 : std::min(slots, 1 << bits);
  uint64_t stride = RowStride(uint64_t(width), uint32_t(bits));
  if (rowsAt + stride * uint64_t(height) > size) return {};
  DeviceBitmap bitmap = CreateCompatibleBitmap(width, height, ScreenBitmapDepth());
  if (!bitmap) return {};
  const uint8_t* table = dib + kHeaderBytes;
  int depth = bitmap.bitsPerPixel;
  // Filled for indexed screens alone; the pixel loop uses its presence to choose between an index
  // and a direct colour.
  std::optional<NearestIndex> nearest;
  if (depth <= 8) nearest.emplace(ScreenIndexPalette(depth, palette));
  for (int y = 0; y < height; ++y) {
    // A negative height marks rows stored top-down. Otherwise they are bottom-up: with height 3, y
    // = 0 reads stored row 2.
    int stored = h.biHeight < 0 ? y : height - 1 - y;
    const uint8_t* in = dib + rowsAt + uint64_t(stored) * stride;
    uint8_t* out = bitmap.Row(y);
    for (int x = 0; x < width; ++x) {
      RgbQuad c = DibColourAt(in, x, bits, table, colours);
      if (nearest) {
        PutIndex(out, x, depth, nearest->Of(c));
      } else {
        PutDirectColour(out, x, depth, c);
      }
    }
  }
  return bitmap;
}

std::vector<uint8_t> DeviceBitmapBytes(const DeviceBitmap& bitmap) {
  std::vector<uint8_t> bytes(kBitmapDescriptionBytes + bitmap.bits.size());
  Put32(&bytes[0], uint32_t(bitmap.width));
  Put32(&bytes[4], uint32_t(bitmap.height));
  Put32(&bytes[8], bitmap.rowBytes);
  Put16(&bytes[12], 1);
  Put16(&bytes[14], uint16_t(bitmap.bitsPerPixel));
  // Without bits the vector ends right after the description, and indexing at that offset would be
  // out of range.
  if (!bitmap.bits.empty()) std::memcpy(&bytes[kBitmapDescriptionBytes], bitmap.bits.data(), bitmap.bits.size());
  return bytes;
}

// The returned view points into `bytes`, which must stay alive and unchanged while it is used.
std::optional<DeviceBitmapView> DeviceBitmapViewOfBytes(const uint8_t* bytes, size_t size) {
  if (!bytes || size < kBitmapDescriptionBytes) return std::nullopt;
  int width = int(Get32(&bytes[0])), height = int(Get32(&bytes[4]));
  int bits = Get16(&bytes[14]);
  // The stored row length must equal the one computed here, so Row() can rely on it. A negative
  // width is taken as 0 to keep it from turning into a huge unsigned one; the next check rejects
  // it.
  if (NormalisedDepth(bits) != bits || Get32(&bytes[8]) != DeviceRowBytes(std::max(width, 0), bits)) return std::nullopt;
  if (width <= 0 || height <= 0 || width > DIBImage::kMaxSide || height > DIBImage::kMaxSide) return std::nullopt;
  uint32_t rowBytes = DeviceRowBytes(width, bits);
  // The length must match exactly, so trailing bytes are refused too. A 10 x 2 bitmap at 24 bits
  // has 32-byte rows and needs 16 + 64 = 80 bytes.
  if (size != kBitmapDescriptionBytes + size_t(rowBytes) * size_t(height)) return std::nullopt;
  return DeviceBitmapView{width, height, bits, rowBytes, bytes + kBitmapDescriptionBytes};
}

std::optional<DeviceBitmap> DeviceBitmapFromBytes(const std::vector<uint8_t>& bytes) {
  std::optional<DeviceBitmapView> view = DeviceBitmapViewOfBytes(bytes.data(), bytes.size());
  if (!view) return std::nullopt;
  DeviceBitmap bitmap;
  bitmap.width = view->width;
  bitmap.height = view->height;
  bitmap.bitsPerPixel = view->bitsPerPixel;
  bitmap.rowBytes = view->rowBytes;
  // Copies to the end of the input, which is the end of the rows because the view was given only
  // for an exact length.
  bitmap.bits.assign(view->bits, bytes.data() + bytes.size());
  return bitmap;
}

std::vector<uint8_t> PaletteBytes(const LogPalette& palette) {
  size_t count = std::min<size_t>(palette.palNumEntries, kMaxColors);
  std::vector<uint8_t> bytes(kPaletteHeadBytes + 4 * count);
  Put16(&bytes[0], palette.palVersion);
  // Stores the clamped count, not palNumEntries, so that it agrees with the entries written and
  // PaletteFromBytes accepts the result.
  Put16(&bytes[2], uint16_t(count));
  for (size_t i = 0; i < count; ++i) {
    const PaletteEntry& e = palette.entries[i];
    uint8_t* p = &bytes[kPaletteHeadBytes + 4 * i];
    p[0] = e.red;
    p[1] = e.green;
    p[2] = e.blue;
    p[3] = e.flags;
  }
  return bytes;
}

std::optional<LogPalette> PaletteFromBytes(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < kPaletteHeadBytes) return std::nullopt;
  size_t count = Get16(&bytes[2]);
  // The count is bounded before it is used to fill the entries. Three entries need exactly 4 + 12
  // = 16 bytes.
  if (count > kMaxColors || bytes.size() != kPaletteHeadBytes + 4 * count) return std::nullopt;
  LogPalette palette;
  palette.palVersion = Get16(&bytes[0]);
  palette.palNumEntries = uint16_t(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = &bytes[kPaletteHeadBytes + 4 * i];
    palette.entries[i] = {p[0], p[1], p[2], p[3]};
  }
  return palette;
}
