// HSV and YCbCr adjustment: convert, add the offsets with clamping (the hue wraps), convert
// back.
#include "retouch/color_adjust.h"

#include <algorithm>

#include "retouch/color_levels.h"
#include "retouch/hsv.h"

namespace {

int ClampLevel(int level) { return std::clamp(level, 0, 255); }

// Neither round trip gives every colour back (the hue has whole degrees, the colour
// differences eight bits), so offsets that ask for no change must not take it.
bool NoOffsets(int d0, int d1, int d2) { return d0 == 0 && d1 == 0 && d2 == 0; }

void CopyBgr(const uint8_t* in, uint8_t* out) {
  out[0] = in[0];
  out[1] = in[1];
  out[2] = in[2];
}

int WrapHue(int hue) {
  if (hue < 0) return hue + 360;
  if (hue >= 360) return hue - 360;
  return hue;
}

}  // namespace

void AdjustHsv(const uint8_t* in, uint8_t* out, int dh, int ds, int dv) {
  if (NoOffsets(dh, ds, dv)) return CopyBgr(in, out);
  Hsv hsv = RgbToHsv(in[2], in[1], in[0]);
  StoreBgr(HsvToRgb(WrapHue(hsv.h + dh), ClampLevel(hsv.s + ds), ClampLevel(hsv.v + dv)), out);
}

void AdjustYcc(const uint8_t* in, uint8_t* out, int dy, int dcb, int dcr) {
  if (NoOffsets(dy, dcb, dcr)) return CopyBgr(in, out);
  Ycc ycc = RgbToYcc(in[2], in[1], in[0]);
  StoreBgr(YccToRgb(ClampLevel(ycc.y + dy), ClampLevel(ycc.cb + dcb), ClampLevel(ycc.cr + dcr)),
           out);
}

void ApplyHsv(RetouchContext& context, int dh, int ds, int dv) {
  MapRetouch(context, [=](const uint8_t* in, uint8_t* out) { AdjustHsv(in, out, dh, ds, dv); });
}

void ApplyYcc(RetouchContext& context, int dy, int dcb, int dcr) {
  MapRetouch(context, [=](const uint8_t* in, uint8_t* out) { AdjustYcc(in, out, dy, dcb, dcr); });
}
