// Brushes, fonts, icons, cursors, system colours and the screen's metrics and capabilities.
// Stock and resource objects have fixed handle numbers; created ones come from the tables.
#include <algorithm>
#include <array>

#include "platform/platform_state.h"
#include "platform/templates.h"

namespace {

// Gives out brushes, fonts, cursors and icons as numbered handles and resolves the number again on
// each use. Stock brushes and resource cursors and icons need no record, because their number is a
// fixed base plus an id; created brushes and fonts live in the shared State() tables under a new
// number until they are deleted. Filling with a brush tries the pattern table first, then the
// stock colours, then the solid brushes. Screen figures, font families and text masks are asked of
// the backend on each call, so nothing here caches them.
constexpr uint32_t kStockBrushBase = 0x7F000000;
constexpr uint32_t kResourceCursorBase = 0x7E000000;
constexpr uint32_t kResourceIconBase = 0x7D000000;
// A palette screen keeps 20 system colours and sets each entry with 8 bits per component.
constexpr int kReservedPaletteEntries = 20;
constexpr int kPaletteColourBits = 24;

// The resource number behind a handle numbered from `base`; 0 for any other handle.
int ResourceIdFrom(uint32_t base, uint32_t handleNumber) {
  // Ids span 16 bits above the base: with the icon base, 0x7D000005 gives 5, while the cursor
  // handle 0x7E000005 lies past the range and gives 0.
  return handleNumber >= base && handleNumber < base + 0x10000 ? int(handleNumber - base) : 0;
}

struct StockColour {
  StockBrush brush;
  COLORREF colour;
};
// NULL_BRUSH has no entry, so GetBrushColor finds no colour for it and FillRect draws nothing.
constexpr std::array<StockColour, 5> kStockColours = {{
    {WHITE_BRUSH, RGB(255, 255, 255)},
    {LTGRAY_BRUSH, RGB(192, 192, 192)},
    {GRAY_BRUSH, RGB(128, 128, 128)},
    {DKGRAY_BRUSH, RGB(64, 64, 64)},
    {BLACK_BRUSH, RGB(0, 0, 0)},
}};

struct SysColourEntry {
  SystemColor which;
  COLORREF colour;
};
constexpr std::array<SysColourEntry, 9> kSysColours = {{
    {COLOR_SCROLLBAR, RGB(192, 192, 192)},
    {COLOR_ACTIVECAPTION, RGB(0, 0, 128)},
    {COLOR_WINDOWFRAME, RGB(0, 0, 0)},
    {COLOR_WINDOW, RGB(255, 255, 255)},
    {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
    {COLOR_BTNFACE, RGB(192, 192, 192)},
    {COLOR_BTNSHADOW, RGB(128, 128, 128)},
    {COLOR_BTNTEXT, RGB(0, 0, 0)},
    {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
}};

}  // namespace

HBRUSH GetStockBrush(StockBrush which) { return HandleFromNumber<HBRUSH>(kStockBrushBase + which); }

// The entry stays in the table until DeleteBrush is called with the handle.
HBRUSH CreateSolidBrush(COLORREF colour) {
  uint32_t n = NewHandleNumber();
  State().brushes[n] = colour;
  return HandleFromNumber<HBRUSH>(n);
}

bool DeleteBrush(HBRUSH brush) {
  uint32_t n = HandleNumber(brush);
  // Both tables are tried, so the caller need not know the kind of brush. A stock brush is in
  // neither: the sum is 0, the result false, and the brush stays usable.
  return State().brushes.erase(n) + State().patternBrushes.erase(n) > 0;
}

HBRUSH CreatePatternBrush(int bitmapId) {
  const BitmapImage* image = FindBitmapImage(bitmapId);
  // The handle number is taken only after all 64 pixels have resolved, so a failure on the way
  // leaves no partial brush in the table.
  if (!image || image->rows.size() != 8) return nullptr;
  BrushPattern tile{};
  for (size_t y = 0; y < 8; ++y) {
    if (image->rows[y].size() != 8) return nullptr;
    for (size_t x = 0; x < 8; ++x) {
      // Row-major order, as DrawingContext::FillPattern reads it: column 3 of row 2 lands in
      // tile[19].
      if (!BitmapPaletteColour(image->rows[y][x], tile[y * 8 + x])) return nullptr;
    }
  }
  uint32_t n = NewHandleNumber();
  State().patternBrushes[n] = tile;
  return HandleFromNumber<HBRUSH>(n);
}

// On false, `tile` keeps what the caller had in it.
bool GetBrushPattern(HBRUSH brush, BrushPattern& tile) {
  auto it = State().patternBrushes.find(HandleNumber(brush));
  if (it == State().patternBrushes.end()) return false;
  tile = it->second;
  return true;
}

void FillRect(HDC dc, const RECT& rect, HBRUSH brush) {
  // Both locals start uninitialised; each is read only in the branch whose lookup returned true
  // and so filled it.
  BrushPattern tile;
  COLORREF colour;
  if (GetBrushPattern(brush, tile)) {
    dc->FillPattern(rect, tile);
  } else if (GetBrushColor(brush, colour)) {
    dc->FillRect(rect, colour);
  }
}

bool GetBrushColor(HBRUSH brush, COLORREF& colour) {
  uint32_t n = HandleNumber(brush);
  for (const StockColour& s : kStockColours) {
    // Stock numbers are compared before the table lookup, since stock brushes have no table entry.
    if (n == kStockBrushBase + s.brush) {
      colour = s.colour;
      return true;
    }
  }
  auto it = State().brushes.find(n);
  if (it == State().brushes.end()) return false;
  colour = it->second;
  return true;
}

COLORREF GetSysColor(SystemColor which) {
  for (const SysColourEntry& e : kSysColours) {
    if (e.which == which) return e.colour;
  }
  // Reached only by a value that is not one of the named system colours.
  return RGB(255, 255, 255);
}

HFONT CreateFontIndirect(const LOGFONT& font) {
  uint32_t n = NewHandleNumber();
  // The caller's description is const, so the face name is cut in a copy; 31 characters is what a
  // Windows face name holds beside its terminator.
  LOGFONT kept = font;
  if (kept.lfFaceName.size() > 31) kept.lfFaceName.resize(31);
  State().fonts[n] = kept;
  return HandleFromNumber<HFONT>(n);
}

bool DeleteFont(HFONT font) { return State().fonts.erase(HandleNumber(font)) > 0; }

// The pointer leads into the font table, so it must not be used after DeleteFont for that handle.
// A null or deleted font gives null, which stands for the dialog font.
const LOGFONT* GetFontDescription(HFONT font) {
  auto it = State().fonts.find(HandleNumber(font));
  return it == State().fonts.end() ? nullptr : &it->second;
}

std::vector<std::string> EnumFontFamilies() {
  std::vector<std::string> families = TheBackend().FontFamilies();
  std::sort(families.begin(), families.end());
  // std::unique drops only equal neighbours, so the sort has to come first.
  families.erase(std::unique(families.begin(), families.end()), families.end());
  return families;
}

TextMask RenderTextMask(HFONT font, const std::string& text) {
  return TheBackend().RenderTextMask(GetFontDescription(font), text);
}

TextMask RenderTextBlock(HFONT font, const std::string& text, int width, int height, UINT flags) {
  // A box without pixels is answered here and never reaches the backend.
  if (width < 1 || height < 1) return {};
  return TheBackend().RenderTextBlock(GetFontDescription(font), text, width, height, flags);
}

HCURSOR LoadCursor(int resourceId) {
  if (!FindCursorImage(resourceId)) return nullptr;
  return HandleFromNumber<HCURSOR>(kResourceCursorBase + uint32_t(resourceId));
}

HCURSOR LoadSystemCursor(SystemCursor which) { return HandleFromNumber<HCURSOR>(which); }

// The cursor resource behind a handle, 0 for a system cursor.
int CursorResourceId(HCURSOR cursor) { return ResourceIdFrom(kResourceCursorBase, HandleNumber(cursor)); }

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR previous = State().cursor;
  State().cursor = cursor;
  // The backend hears only of real changes, so setting the same cursor again and again costs no
  // native call.
  if (cursor != previous) TheBackend().ShowCursorShape(cursor);
  return previous;
}

HCURSOR GetCursor() { return State().cursor; }

HCURSOR GetClassCursor(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  return w ? w->classCursor : nullptr;
}

bool GetCursorPos(POINT& point) {
  point = TheBackend().CursorPos();
  return true;
}

HWND WindowFromPoint(POINT point) {
  HWND best = nullptr;
  // Later windows lie above earlier ones; children above their parents.
  for (WindowRecord* w : AllWindowRecords()) {
    HWND hwnd = w->Handle();
    if (!IsWindowVisible(hwnd)) continue;
    RECT r;
    GetWindowRect(hwnd, r);
    // Right and bottom edges are outside: a window from 10 to 20 contains 19 but not 20. The loop
    // goes on after a hit, because a later match lies above.
    if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom) best = hwnd;
  }
  return best;
}

HICON LoadIcon(int resourceId) {
  if (!FindIconImage(resourceId)) return nullptr;
  return HandleFromNumber<HICON>(kResourceIconBase + uint32_t(resourceId));
}

// The enum value itself is the handle number. IDI_HAND, 32513, is far below the resource icon
// base, so IconResourceId gives 0 for it.
HICON LoadSystemIcon(SystemIcon which) { return HandleFromNumber<HICON>(which); }

int IconResourceId(HICON icon) { return ResourceIdFrom(kResourceIconBase, HandleNumber(icon)); }

int GetDeviceCaps(DeviceCap which) {
  ScreenInfo s = TheBackend().Screen();
  switch (which) {
    case DRIVERVERSION: return s.driverVersion;
    case HORZRES: return s.width;
    case VERTRES: return s.height;
    case BITSPIXEL: return s.bitsPerPixel;
    case PLANES: return 1;
    // An 8-bit screen gives 1 << 8 = 256; deeper screens give -1, the Windows answer for more than
    // 8 bits per pixel.
    case NUMCOLORS: return s.bitsPerPixel <= 8 ? 1 << s.bitsPerPixel : -1;
    // Pictures of any size go to the screen as device-independent bitmaps.
    case RASTERCAPS: return RC_DI_BITMAP | RC_BITMAP64 | (s.hasPalette ? RC_PALETTE : 0);
    // Drawing clips to any region.
    case CLIPCAPS: return CP_REGION;
    case LOGPIXELSX:
    // One figure serves both directions, so pixels count as square.
    case LOGPIXELSY: return s.dpiY;
    case SIZEPALETTE: return s.hasPalette ? 256 : 0;
    case NUMRESERVED: return s.hasPalette ? kReservedPaletteEntries : 0;
    case COLORRES: return s.hasPalette ? kPaletteColourBits : 0;
  }
  return 0;
}

int GetSystemMetrics(SystemMetric which) {
  ScreenInfo s = TheBackend().Screen();
  switch (which) {
    case SM_CXSCREEN: return s.width;
    case SM_CYSCREEN: return s.height;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return s.scrollBarWidth;
    case SM_CYCAPTION:
    case SM_CXSIZE: return s.CaptionHeight();  // the caption's buttons are square
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
    case SM_CXFRAME:
    // The left frame width stands for both directions and for dialog and sizing frames alike.
    case SM_CYFRAME: return s.frame.left;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return s.menuHeight;
    case SM_CXFULLSCREEN: return s.width;
    // The height left under a caption: a 768-pixel screen with a 20-pixel caption gives 748.
    case SM_CYFULLSCREEN: return s.height - s.CaptionHeight();
  }
  return 0;
}
