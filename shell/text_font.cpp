// CreateTextFont: the style's points become a character height at the screen's resolution.
#include "shell/text_font.h"

namespace {

// MulDiv: a * b / c rounded to the nearest.
int MulDiv(int a, int b, int c) {
  long long p = (long long)a * b;
  long long half = c / 2;
  return int(p >= 0 ? (p + half) / c : (p - half) / c);
}

}  // namespace

LOGFONT TextFontDescription(const TextStyle& style, int pixelsPerInchY) {
  LOGFONT font;
  font.lfHeight = -MulDiv(style.points, pixelsPerInchY, 72);
  font.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = style.italic ? 1 : 0;
  font.lfUnderline = style.underline ? 1 : 0;
  font.lfStrikeOut = style.strike ? 1 : 0;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = 0;
  font.lfQuality = DRAFT_QUALITY;
  font.lfPitchAndFamily = VARIABLE_PITCH;
  font.lfFaceName = style.font;
  return font;
}

HFONT CreateTextFont(const TextStyle& style) {
  return CreateFontIndirect(TextFontDescription(style, GetDeviceCaps(LOGPIXELSY)));
}
