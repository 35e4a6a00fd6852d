// The drawing context, fonts, brushes and text masks of our platform API. A context draws
// into the window's retained surface, so drawing outside WM_PAINT shows as on Windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/types.h"

// Fonts as the program describes them.
struct LOGFONT {
  int32_t lfHeight = 0;  // negative: character height in pixels; positive: cell height
  int32_t lfWidth = 0;
  int32_t lfWeight = 400;
  uint8_t lfItalic = 0;
  uint8_t lfUnderline = 0;
  uint8_t lfStrikeOut = 0;
  uint8_t lfCharSet = 1;
  uint8_t lfOutPrecision = 0;
  uint8_t lfQuality = 1;
  uint8_t lfPitchAndFamily = 2;
  std::string lfFaceName;  // at most 31 characters are used
};
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr uint8_t DEFAULT_CHARSET = 1;
constexpr uint8_t DRAFT_QUALITY = 1;
constexpr uint8_t VARIABLE_PITCH = 2;

// A face that is not installed is drawn with the platform's nearest family.
HFONT CreateFontIndirect(const LOGFONT& font);
bool DeleteFont(HFONT font);
const LOGFONT* GetFontDescription(HFONT font);
// The installed font families, sorted, no duplicates.
std::vector<std::string> EnumFontFamilies();

struct TEXTMETRIC {
  int32_t tmHeight = 0;
  int32_t tmAscent = 0;
  int32_t tmDescent = 0;
  int32_t tmAveCharWidth = 0;
  int32_t tmMaxCharWidth = 0;
  int32_t tmExternalLeading = 0;
};

// A text drawn in a font: one coverage byte per pixel (0 background .. 255 ink), rows top-down.
struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
  uint8_t At(int x, int y) const { return coverage[size_t(y) * size_t(width) + size_t(x)]; }
};
// Null font: the dialog font. A text with line breaks makes one line per part, left aligned.
TextMask RenderTextMask(HFONT font, const std::string& text);
// A text block as DrawText lays it out in a width x height box with `flags` (DT_WORDBREAK, the
// alignment), drawn without smoothing: every byte is 0 or 255, so the ink keeps the font's
// strokes when the mask is stamped. An empty mask when the box or the font cannot be made.
TextMask RenderTextBlock(HFONT font, const std::string& text, int width, int height, UINT flags);

// Stock brushes and system colours.
enum StockBrush : uint32_t { WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4, NULL_BRUSH = 5 };
HBRUSH GetStockBrush(StockBrush which);
HBRUSH CreateSolidBrush(COLORREF colour);
bool DeleteBrush(HBRUSH brush);
// The colour of a brush; false for the hollow brush, pattern brushes and unknown handles.
bool GetBrushColor(HBRUSH brush, COLORREF& colour);
// An 8 x 8 tile, row by row from the top-left; a pattern brush repeats it from the client
// origin, so neighbouring fills line up.
using BrushPattern = std::array<COLORREF, 64>;
// A brush repeating bitmap resource `bitmapId`, which must be 8 x 8; null otherwise.
HBRUSH CreatePatternBrush(int bitmapId);
// The tile of a pattern brush; false for any other brush.
bool GetBrushPattern(HBRUSH brush, BrushPattern& tile);
// Fills a rectangle with a solid or pattern brush; the hollow brush draws nothing.
void FillRect(HDC dc, const RECT& rect, HBRUSH brush);
enum SystemColor : int { COLOR_SCROLLBAR = 0, COLOR_ACTIVECAPTION = 2, COLOR_WINDOW = 5, COLOR_WINDOWFRAME = 6, COLOR_WINDOWTEXT = 8, COLOR_BTNFACE = 15, COLOR_BTNSHADOW = 16, COLOR_BTNTEXT = 18, COLOR_BTNHIGHLIGHT = 20 };
COLORREF GetSysColor(SystemColor which);

// DrawText flags.
constexpr UINT DT_LEFT = 0x0;
constexpr UINT DT_CENTER = 0x1;
constexpr UINT DT_RIGHT = 0x2;
constexpr UINT DT_VCENTER = 0x4;
constexpr UINT DT_SINGLELINE = 0x20;
constexpr UINT DT_WORDBREAK = 0x10;
constexpr UINT DT_NOPREFIX = 0x800;
constexpr UINT DT_CALCRECT = 0x400;

// A 24-bit or 8-bit device-independent bitmap to draw: a BITMAPINFOHEADER followed by the colour
// table, and the bottom-up rows.
struct DibView {
  const uint8_t* info = nullptr;  // header + colour table
  const uint8_t* bits = nullptr;
};

// What a backend draws with. Coordinates are client pixels of the window (or the screen).
class DrawingContext {
 public:
  virtual ~DrawingContext() = default;
  virtual void FillRect(const RECT& rect, COLORREF colour) = 0;
  // Tiles the rectangle with an 8 x 8 pattern aligned to the client origin.
  virtual void FillPattern(const RECT& rect, const BrushPattern& tile);
  // One-pixel frame just inside the rectangle.
  virtual void FrameRect(const RECT& rect, COLORREF colour) = 0;
  // Inverts every pixel of the rectangle (drawing twice restores it).
  virtual void InvertRect(const RECT& rect) = 0;
  // A one-pixel line, both ends included.
  void Line(POINT from, POINT to, COLORREF colour);
  // Inverts the pixels along the line segments (XOR curves and rubber bands); a joint is
  // inverted once.
  void InvertPolyline(const std::vector<POINT>& points);
  virtual void SetPixel(int x, int y, COLORREF colour) = 0;
  virtual COLORREF GetPixel(int x, int y) = 0;
  // Draws the picture's source rectangle (x, y from its top-left) into the destination.
  virtual bool StretchDIB(const RECT& dest, const RECT& source, const DibView& dib) = 0;
  virtual void DrawIcon(int x, int y, HICON icon) = 0;

  // Text in the selected font and colours; returns the text height.
  virtual int DrawText(const std::string& text, RECT& rect, UINT flags) = 0;
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  virtual SIZE GetTextExtent(const std::string& text) = 0;
  virtual TEXTMETRIC GetTextMetrics() = 0;
  // Returns the previous font; null selects the dialog font.
  HFONT SelectFont(HFONT font) { std::swap(font, font_); return font; }
  COLORREF SetTextColor(COLORREF c) { std::swap(c, textColour_); return c; }
  COLORREF SetBkColor(COLORREF c) { std::swap(c, backColour_); return c; }
  // Opaque text fills its cell with the background colour first.
  bool SetBkOpaque(bool opaque) { std::swap(opaque, opaque_); return opaque; }
  COLORREF TextColor() const { return textColour_; }
  COLORREF BkColor() const { return backColour_; }
  bool BkOpaque() const { return opaque_; }

 protected:
  // The description of the selected font; null for the dialog font.
  const LOGFONT* SelectedFont() const { return GetFontDescription(font_); }

 private:
  HFONT font_ = nullptr;
  COLORREF textColour_ = RGB(0, 0, 0);
  COLORREF backColour_ = RGB(255, 255, 255);
  bool opaque_ = true;
};

// Device capabilities of the screen.
enum DeviceCap : int {
  DRIVERVERSION = 0, HORZRES = 8, VERTRES = 10, BITSPIXEL = 12, PLANES = 14, NUMCOLORS = 24,
  CLIPCAPS = 36, RASTERCAPS = 38, ASPECTX = 40, ASPECTY = 42, LOGPIXELSX = 88, LOGPIXELSY = 90,
  SIZEPALETTE = 104, NUMRESERVED = 106, COLORRES = 108,
};
// RASTERCAPS bits.
constexpr int RC_BITMAP64 = 0x0008;
constexpr int RC_DI_BITMAP = 0x0080;
constexpr int RC_PALETTE = 0x0100;
constexpr int RC_STRETCHDIB = 0x2000;
// CLIPCAPS: 0 no clipping, 1 to rectangles, CP_REGION to regions.
constexpr int CP_REGION = 2;
int GetDeviceCaps(DeviceCap which);

enum SystemMetric : int {
  SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CXVSCROLL = 2, SM_CYHSCROLL = 3, SM_CYCAPTION = 4,
  SM_CXBORDER = 5, SM_CYBORDER = 6, SM_CXDLGFRAME = 7, SM_CYDLGFRAME = 8, SM_CXICON = 11,
  SM_CYICON = 12, SM_CXCURSOR = 13, SM_CYCURSOR = 14, SM_CYMENU = 15, SM_CXFULLSCREEN = 16,
  SM_CYFULLSCREEN = 17, SM_CXSIZE = 30, SM_CXFRAME = 32, SM_CYFRAME = 33,
};
int GetSystemMetrics(SystemMetric which);

// Icons: a program icon resource or a system one.
enum SystemIcon : uint32_t { IDI_APPLICATION = 32512, IDI_HAND = 32513, IDI_QUESTION = 32514, IDI_EXCLAMATION = 32515, IDI_ASTERISK = 32516 };
HICON LoadIcon(int resourceId);
HICON LoadSystemIcon(SystemIcon which);
