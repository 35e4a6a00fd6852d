// The level tables of the tone retouches: 256 output levels indexed by an input level, one
// table per colour component, and the curves that fill them.
#pragma once

#include <array>
#include <cstdint>

// Output levels 0..255 by input level 0..255.
using ToneTable = std::array<uint16_t, 256>;

// One table per component. Operations with a single curve build it once and copy it to all.
struct ToneTables {
  ToneTable red, green, blue;
};

ToneTable IdentityTable();
// Gamma value -99..300: gamma (v + 100) / 100, level = pow(i / 255, 1 / gamma) rounded.
ToneTable GammaTable(int value);
// Contrast -64..64, integer arithmetic: negative values flatten towards 128, positive ones
// stretch the middle and cut the ends.
ToneTable ContrastTable(int value);
// Log 0..200: brightens the dark levels, 0 is the identity.
ToneTable LogTable(int value);
// Exp 0..5: lifts the dark levels towards exp(-s), 0 is the identity.
ToneTable ExpTable(int value);
// SineH 0..99: an S-shaped curve from sinh raised to (100 - v) / 100, 0 is the identity.
ToneTable SineHTable(int value);

// Gamma per component; with `lock` the red value and table serve all three components.
ToneTables GammaTables(int red, int green, int blue, bool lock);
// Each component shifted by its offset and clamped to 0..255 (colour balance).
ToneTables OffsetTables(int red, int green, int blue);
// The same curve for every component.
ToneTables SameTables(const ToneTable& table);
