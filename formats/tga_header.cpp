// The Targa header check: a few field combinations, everything else refused.
#include "formats/tga_header.h"

#include "formats/byte_order.h"

namespace {

// Header offsets.
constexpr int kMapType = 1;
constexpr int kImageType = 2;
constexpr int kMapLength = 5;
constexpr int kPixelDepth = 16;
constexpr int kDescriptor = 17;

constexpr uint8_t kInterleaveBits = 0xC0;

// Which pixel sizes (bytes) each base image type allows, and whether it needs a map.
struct TypeRule {
  int type;
  int minBytes, maxBytes;
  bool needsMap;
};

constexpr TypeRule kTypeRules[] = {
    {1, 1, 1, true},   // colour-mapped
    {2, 2, 4, false},  // true colour
    {3, 1, 1, false},  // grayscale
};

}  // namespace

bool TgaHeaderAcceptable(const uint8_t* header) {
  int mapType = header[kMapType];
  int depth = header[kPixelDepth] == 15 ? 16 : header[kPixelDepth];
  int pixelBytes = depth / 8;
  if (mapType > 1 || pixelBytes == 0 || pixelBytes > 4 || depth % 8 != 0) return false;
  if ((header[kDescriptor] & kInterleaveBits) != 0) return false;
  if (mapType == 1 && ReadLe16(header + kMapLength) == 0) return false;

  int type = header[kImageType];
  if (type >= 9) type -= 8;
  for (const TypeRule& rule : kTypeRules) {
    if (rule.type != type) continue;
    return pixelBytes >= rule.minBytes && pixelBytes <= rule.maxBytes &&
           (!rule.needsMap || mapType == 1);
  }
  return false;
}
