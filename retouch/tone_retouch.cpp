// Tone retouches: three table look-ups per pixel or palette entry. The 16-bit tables are
// narrowed to bytes first (their levels are 0..255), which keeps the per-pixel tables in the
// first-level cache.
#include "retouch/tone_retouch.h"

#include <array>

namespace {

struct ByteTables {
  std::array<uint8_t, 256> red, green, blue;
};

ByteTables Narrow(const ToneTables& tables) {
  ByteTables bytes{};
  for (int i = 0; i < 256; ++i) {
    bytes.red[i] = uint8_t(tables.red[i]);
    bytes.green[i] = uint8_t(tables.green[i]);
    bytes.blue[i] = uint8_t(tables.blue[i]);
  }
  return bytes;
}

}  // namespace

void ApplyToneTables(RetouchContext& context, const ToneTables& tables) {
  const ByteTables t = Narrow(tables);
  MapRetouch(context, [&t](const uint8_t* in, uint8_t* out) {
    out[0] = t.blue[in[0]];
    out[1] = t.green[in[1]];
    out[2] = t.red[in[2]];
  });
}

void ApplyGamma(RetouchContext& context, int red, int green, int blue) {
  ApplyToneTables(context, GammaTables(red, green, blue, context.lock));
}

void ApplyColorBalance(RetouchContext& context, int red, int green, int blue) {
  ApplyToneTables(context, OffsetTables(red, green, blue));
}

void ApplyContrast(RetouchContext& context, int value) {
  ApplyToneTables(context, SameTables(ContrastTable(value)));
}

void ApplyExp(RetouchContext& context, int value) {
  ApplyToneTables(context, SameTables(ExpTable(value)));
}

void ApplyLog(RetouchContext& context, int value) {
  ApplyToneTables(context, SameTables(LogTable(value)));
}

void ApplySineH(RetouchContext& context, int value) {
  ApplyToneTables(context, SameTables(SineHTable(value)));
}
