// The tone curves. Each follows its formula to the bit, including where single precision is
// used, so that a retouch gives the same levels wherever it runs (dialog, macro, command line).
#include "retouch/tone_table.h"

#include <algorithm>
#include <cmath>

namespace {

uint16_t ClampLevel(int level) { return uint16_t(std::clamp(level, 0, 255)); }

// Single-precision curves clamp their float result to 0..255 and cut the fraction.
uint16_t TruncatedLevel(float level) { return uint16_t(std::clamp(level, 0.0f, 255.0f)); }

}  // namespace

ToneTable IdentityTable() {
  ToneTable t{};
  for (int i = 0; i < 256; ++i) t[i] = uint16_t(i);
  return t;
}

ToneTable GammaTable(int value) {
  double gamma = (value + 100) / 100.0;
  ToneTable t{};
  for (int i = 0; i < 256; ++i) {
    double level = std::pow(i / 255.0, 1.0 / gamma) * 255.0 + 0.5;
    t[i] = uint16_t(std::min(255, int(level)));
  }
  return t;
}

ToneTable ContrastTable(int a) {
  ToneTable t{};
  if (a == 0) return IdentityTable();
  if (a <= -64) {
    t.fill(128);
    return t;
  }
  if (a >= 64) {
    for (int i = 0; i < 256; ++i) t[i] = i < 128 ? 0 : 255;
    return t;
  }
  if (a < 0) {
    for (int i = 0; i < 256; ++i) t[i] = ClampLevel(((i + 1) * (255 + 4 * a)) / 256 - 2 * a);
    return t;
  }
  for (int i = 0; i < 256; ++i) t[i] = i < 2 * a ? 0 : 255;
  // The stretched middle, which also rewrites its last level 255 - 2a.
  for (int i = 2 * a, k = 1; i <= 255 - 2 * a; ++i, ++k)
    t[i] = ClampLevel((k * 255) / (255 - 4 * a));
  return t;
}

ToneTable LogTable(int value) {
  if (value == 0) return IdentityTable();
  // The two logarithm arguments are single precision; the logarithms themselves are not.
  float s = value / 10.0f;
  double denominator = std::log(double(s + 1.0f));
  ToneTable t{};
  for (int i = 0; i < 256; ++i) {
    float x = i / 256.0f;
    float argument = x * s + 1.0f;
    t[i] = uint16_t(std::log(double(argument)) / denominator * 256.0);
  }
  return t;
}

ToneTable ExpTable(int value) {
  if (value == 0) return IdentityTable();
  float s = (101 - value) / 100.0f;
  ToneTable t{};
  for (int i = 0; i < 256; ++i) {
    float x = i / 255.0f;
    t[i] = TruncatedLevel(std::exp(x - s) * 255.0f);
  }
  return t;
}

ToneTable SineHTable(int value) {
  if (value == 0) return IdentityTable();
  float k = (100 - value) / 100.0f;
  float b0 = std::pow(std::sinh(0.0f), k);
  float b1 = std::pow(std::sinh(1.0f), k);
  ToneTable t{};
  for (int i = 0; i < 256; ++i) {
    float x = i / 255.0f;
    t[i] = TruncatedLevel((std::pow(std::sinh(x), k) - b0) / (b1 - b0) * 255.0f);
  }
  return t;
}

ToneTables GammaTables(int red, int green, int blue, bool lock) {
  if (lock) return SameTables(GammaTable(red));
  return {GammaTable(red), GammaTable(green), GammaTable(blue)};
}

ToneTables OffsetTables(int red, int green, int blue) {
  ToneTables tables{};
  for (int i = 0; i < 256; ++i) {
    tables.red[i] = ClampLevel(i + red);
    tables.green[i] = ClampLevel(i + green);
    tables.blue[i] = ClampLevel(i + blue);
  }
  return tables;
}

ToneTables SameTables(const ToneTable& table) { return {table, table, table}; }
