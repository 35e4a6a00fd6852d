// A drawing context that draws into a pixel buffer with the built-in font: the headless
// backend's window surfaces. It also logs the texts drawn since the surface was last cleared.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics.h"

struct SoftSurface {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;
  std::vector<std::string> texts;  // texts drawn since the last full fill, in order

  void Resize(int w, int h);
  COLORREF At(int x, int y) const;
};

class SoftDC : public DrawingContext {
 public:
  explicit SoftDC(SoftSurface& surface) : surface_(surface) {}

  void FillRect(const RECT& rect, COLORREF colour) override;
  void FrameRect(const RECT& rect, COLORREF colour) override;
  void InvertRect(const RECT& rect) override;
  void SetPixel(int x, int y, COLORREF colour) override;
  COLORREF GetPixel(int x, int y) override;
  bool StretchDIB(const RECT& dest, const RECT& source, const DibView& dib) override;
  void DrawIcon(int x, int y, HICON icon) override;
  int DrawText(const std::string& text, RECT& rect, UINT flags) override;
  void TextOut(int x, int y, const std::string& text) override;
  SIZE GetTextExtent(const std::string& text) override;
  TEXTMETRIC GetTextMetrics() override;

 private:
  int Scale() const;
  void DrawLine(const std::string& line, int x, int y);

  SoftSurface& surface_;
};

// The metrics of the built-in font at a LOGFONT height (null: the dialog font).
TEXTMETRIC TinyFontMetrics(const LOGFONT* font);
// A text in the built-in font as a coverage mask.
TextMask TinyTextMask(const LOGFONT* font, const std::string& text);
// A text block in the built-in font, laid out in a width x height box as DrawText does: ink 255,
// background 0.
TextMask TinyTextBlock(const LOGFONT* font, const std::string& text, int width, int height, UINT flags);
// Lines of `text` broken as DrawText does for a width (DT_WORDBREAK: at blanks only; a word
// longer than the line stays whole).
std::vector<std::string> BreakTextLines(const std::string& text, int width, int charWidth, bool wordBreak);
