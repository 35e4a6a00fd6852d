// The headless drawing context: plain pixel loops over a COLORREF buffer, text in the
// built-in font (scaled by whole steps for larger fonts), nearest-pixel DIB stretching.
#include "platform/headless/soft_dc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "image/dib_types.h"
#include "image/tiny_font.h"
#include "platform/backend.h"
#include "platform/templates.h"

namespace {

int ScaleFor(const LOGFONT* font) { return TinyFontScale(font ? font->lfHeight : 0); }

// Removes the '&' that marks a shortcut letter: "&File" gives "File" and "A&&B" gives "A&B". An
// '&' at the very end has nothing to mark and stays.
std::string WithoutPrefix(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

// The mask keeps the top byte zero, so inverting a colour twice gives it back.
COLORREF Inverted(COLORREF c) { return ~c & 0x00FFFFFF; }

}  // namespace

// Keeps the part both sizes share and leaves new area white; the logged texts are not touched.
void SoftSurface::Resize(int w, int h) {
  if (w == width && h == height) return;
  std::vector<COLORREF> fresh(size_t(std::max(w, 0)) * size_t(std::max(h, 0)), RGB(255, 255, 255));
  for (int y = 0; y < std::min(h, height); ++y) {
    // At still reads with the old width here, so the size fields may change only after this loop.
    for (int x = 0; x < std::min(w, width); ++x) fresh[size_t(y) * size_t(w) + size_t(x)] = At(x, y);
  }
  pixels = std::move(fresh);
  width = w;
  height = h;
}

COLORREF SoftSurface::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  return pixels[size_t(y) * size_t(width) + size_t(x)];
}

TEXTMETRIC TinyFontMetrics(const LOGFONT* font) {
  int s = ScaleFor(font);
  TEXTMETRIC tm;
  tm.tmHeight = kTinyCellHeight * s;
  tm.tmAscent = kTinyAscent * s;
  tm.tmDescent = (kTinyCellHeight - kTinyAscent) * s;
  tm.tmAveCharWidth = kTinyCellWidth * s;
  tm.tmMaxCharWidth = kTinyCellWidth * s;
  return tm;
}

TextMask TinyTextMask(const LOGFONT* font, const std::string& text) {
  int s = ScaleFor(font);
  // Without word breaking the width plays no part, so the text splits at newlines only: "ab\ncde"
  // at scale 1 gives a mask of 18 by 20 pixels.
  std::vector<std::string> lines = BreakTextLines(text, 1 << 30, kTinyCellWidth, false);
  TextMask mask;
  for (const std::string& line : lines) mask.width = std::max(mask.width, int(line.size()) * kTinyCellWidth * s);
  mask.height = int(lines.size()) * kTinyCellHeight * s;
  mask.coverage.assign(size_t(mask.width) * size_t(mask.height), 0);
  for (size_t l = 0; l < lines.size(); ++l) {
    int top = int(l) * kTinyCellHeight * s;
    ForEachTinyInkPixel(lines[l], s, [&](int x, int y) {
      mask.coverage[size_t(top + y) * size_t(mask.width) + size_t(x)] = 255;
    });
  }
  return mask;
}

// Lets DrawText do the layout on a private black surface in white ink, then reads each pixel that
// is not black as ink.
TextMask TinyTextBlock(const LOGFONT* font, const std::string& text, int width, int height, UINT flags) {
  SoftSurface surface;
  surface.width = width;
  surface.height = height;
  surface.pixels.assign(size_t(width) * size_t(height), RGB(0, 0, 0));
  HFONT handle = font ? CreateFontIndirect(*font) : nullptr;
  {
    SoftDC dc(surface);
    dc.SelectFont(handle);
    dc.SetTextColor(RGB(255, 255, 255));
    // A filled text background in a colour other than black would count as ink below.
    dc.SetBkOpaque(false);
    RECT box = {0, 0, width, height};
    dc.DrawText(text, box, flags);
  }
  if (handle) DeleteFont(handle);
  TextMask mask;
  mask.width = width;
  mask.height = height;
  mask.coverage.resize(surface.pixels.size());
  for (size_t i = 0; i < surface.pixels.size(); ++i) mask.coverage[i] = surface.pixels[i] ? 255 : 0;
  return mask;
}

std::vector<std::string> BreakTextLines(const std::string& text, int width, int charWidth,
                                        bool wordBreak) {
  std::vector<std::string> lines;
  // Whole characters that fit, at least one: width 100 with 6-pixel characters gives 16.
  size_t capacity = size_t(std::max(1, width / std::max(1, charWidth)));
  size_t start = 0;
  // The <= lets a text that is empty or ends in a newline yield a last empty line, so the result
  // has at least one.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    if (!wordBreak) {
      lines.push_back(paragraph);
    } else {
      std::string line;
      size_t i = 0;
      while (i < paragraph.size()) {
        size_t wordEnd = paragraph.find_first_of(" \t", i);
        if (wordEnd == std::string::npos) wordEnd = paragraph.size();
        std::string word = paragraph.substr(i, wordEnd - i);
        // Words are joined by one space whatever blanks stood between them. With a capacity of 8,
        // "one two three" becomes "one two" and "three", as the joined line would need 13.
        std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && candidate.size() > capacity) {
          lines.push_back(line);
          line = word;
        } else {
          line = candidate;
        }
        i = wordEnd;
        while (i < paragraph.size() && (paragraph[i] == ' ' || paragraph[i] == '\t')) ++i;
      }
      lines.push_back(line);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

void SoftDC::FillRect(const RECT& rect, COLORREF colour) {
  RECT r;
  if (!IntersectRect(r, rect, {0, 0, surface_.width, surface_.height})) return;
  for (int y = r.top; y < r.bottom; ++y) {
    std::fill_n(surface_.pixels.begin() + long(y) * surface_.width + r.left, r.right - r.left, colour);
  }
  // The clipped rectangle is compared, so a fill larger than the surface also counts as clearing
  // it and empties the text log.
  if (r == RECT{0, 0, surface_.width, surface_.height}) surface_.texts.clear();
}

void SoftDC::FrameRect(const RECT& r, COLORREF colour) {
  // An empty rectangle must stop here, as the strips below are one pixel thick whatever its height
  // or width.
  if (IsRectEmpty(r)) return;
  FillRect({r.left, r.top, r.right, r.top + 1}, colour);
  FillRect({r.left, r.bottom - 1, r.right, r.bottom}, colour);
  FillRect({r.left, r.top, r.left + 1, r.bottom}, colour);
  FillRect({r.right - 1, r.top, r.right, r.bottom}, colour);
}

void SoftDC::InvertRect(const RECT& rect) {
  RECT r;
  if (!IntersectRect(r, rect, {0, 0, surface_.width, surface_.height})) return;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) SetPixel(x, y, Inverted(GetPixel(x, y)));
  }
}

void SoftDC::SetPixel(int x, int y, COLORREF colour) {
  if (x < 0 || y < 0 || x >= surface_.width || y >= surface_.height) return;
  surface_.pixels[size_t(y) * size_t(surface_.width) + size_t(x)] = colour & 0x00FFFFFF;
}

COLORREF SoftDC::GetPixel(int x, int y) { return surface_.At(x, y); }

bool SoftDC::StretchDIB(const RECT& dest, const RECT& source, const DibView& dib) {
  if (!dib.info || !dib.bits) return false;
  BitmapInfoHeader h = BitmapInfoHeader::Read(dib.info);
  // A negative height, which marks a top-down DIB, is refused, because the row arithmetic below
  // expects bottom-up rows.
  if (h.biWidth <= 0 || h.biHeight <= 0 || (h.biBitCount != 8 && h.biBitCount != 24)) return false;
  int dw = dest.right - dest.left, dh = dest.bottom - dest.top;
  int sw = source.right - source.left, sh = source.bottom - source.top;
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return false;
  uint64_t stride = RowStride(uint64_t(h.biWidth), h.biBitCount);
  const uint8_t* table = dib.info + h.biSize;
  for (int y = 0; y < dh; ++y) {
    // Picks the source row by truncating: 100 source rows on 50 target rows put source row 20 on
    // target row 10. The product is 64-bit so that large sizes do not overflow it.
    int sy = source.top + int(int64_t(y) * sh / dh);
    if (sy < 0 || sy >= h.biHeight) continue;
    const uint8_t* row = dib.bits + uint64_t(h.biHeight - 1 - sy) * stride;
    for (int x = 0; x < dw; ++x) {
      int sx = source.left + int(int64_t(x) * sw / dw);
      if (sx < 0 || sx >= h.biWidth) continue;
      // Either way p points at blue, green, red in that order, in the pixel itself or in its table
      // entry.
      const uint8_t* p = h.biBitCount == 24 ? row + size_t(sx) * 3 : table + size_t(row[sx]) * 4;
      SetPixel(dest.left + x, dest.top + y, RGB(p[2], p[1], p[0]));
    }
  }
  return true;
}

void SoftDC::DrawIcon(int x, int y, HICON icon) {
  const IconImage* image = FindIconImage(IconResourceId(icon));
  if (!image) {
    // System icons: a framed square is enough to see where they stand.
    FillRect({x + 4, y + 4, x + 28, y + 28}, RGB(255, 255, 0));
    FrameRect({x + 4, y + 4, x + 28, y + 28}, RGB(0, 0, 0));
    return;
  }
  for (size_t row = 0; row < image->rows.size(); ++row) {
    for (size_t col = 0; col < image->rows[row].size(); ++col) {
      char c = image->rows[row][col];
      // A letter the palette does not list draws nothing, which leaves the background visible
      // there.
      for (auto [letter, colour] : image->palette) {
        if (letter == c) SetPixel(x + int(col), y + int(row), colour);
      }
    }
  }
}

int SoftDC::Scale() const { return ScaleFor(SelectedFont()); }

void SoftDC::DrawLine(const std::string& line, int x, int y) {
  int s = Scale();
  if (BkOpaque()) {
    FillRect({x, y, x + int(line.size()) * kTinyCellWidth * s, y + kTinyCellHeight * s}, BkColor());
  }
  ForEachTinyInkPixel(line, s, [&](int gx, int gy) { SetPixel(x + gx, y + gy, TextColor()); });
}

int SoftDC::DrawText(const std::string& text, RECT& rect, UINT flags) {
  std::string shown = (flags & DT_NOPREFIX) ? text : WithoutPrefix(text);
  TEXTMETRIC tm = GetTextMetrics();
  bool single = (flags & DT_SINGLELINE) != 0;
  std::vector<std::string> lines =
      single ? std::vector<std::string>{shown}
             : BreakTextLines(shown, rect.right - rect.left, tm.tmAveCharWidth, (flags & DT_WORDBREAK) != 0);
  int height = int(lines.size()) * tm.tmHeight;
  // Measuring only: the rectangle is fitted to the text and nothing is drawn or logged.
  // "Open\nClose" in 6 by 10 cells gives 30 by 20.
  if (flags & DT_CALCRECT) {
    int widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, int(l.size()) * tm.tmAveCharWidth);
    rect.right = rect.left + widest;
    rect.bottom = rect.top + height;
    return height;
  }
  int y = rect.top;
  if (single && (flags & DT_VCENTER)) y = rect.top + (rect.bottom - rect.top - tm.tmHeight) / 2;
  for (const std::string& line : lines) {
    int width = int(line.size()) * tm.tmAveCharWidth;
    // Centring wins over right alignment when both flags are set. A centred line wider than the
    // box sticks out on both sides, since only the surface edge cuts it off.
    int x = (flags & DT_CENTER) ? rect.left + (rect.right - rect.left - width) / 2
            : (flags & DT_RIGHT) ? rect.right - width
                                 : rect.left;
    DrawLine(line, x, y);
    y += tm.tmHeight;
  }
  // Logged after drawing, because an opaque background that covers the whole surface clears the
  // log in FillRect.
  surface_.texts.push_back(shown);
  return height;
}

void SoftDC::TextOut(int x, int y, const std::string& text) {
  DrawLine(text, x, y);
  surface_.texts.push_back(text);
}

SIZE SoftDC::GetTextExtent(const std::string& text) {
  TEXTMETRIC tm = GetTextMetrics();
  return {int(text.size()) * tm.tmAveCharWidth, tm.tmHeight};
}

TEXTMETRIC SoftDC::GetTextMetrics() { return TinyFontMetrics(SelectedFont()); }
