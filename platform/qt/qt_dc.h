// The Qt drawing context: draws into a window's retained QImage surface, one QPainter per
// operation so that several contexts on one surface never clash.
#pragma once

#include <QFont>
#include <QImage>

#include "platform/graphics.h"

// The dialog font: the application's sans-serif face at the size of the classic dialog font.
QFont DialogQFont();
// A LOGFONT as a QFont; a face that is not installed falls back to Qt's nearest family.
QFont QFontFrom(const LOGFONT* font);
TEXTMETRIC MetricsOf(const QFont& font);
// DrawText flags as Qt's alignment and text flags.
int QtTextFlags(UINT flags);
// A picture of a program icon or a system icon, 32 x 32.
QImage IconImageOf(HICON icon);

class QtDC : public DrawingContext {
 public:
  explicit QtDC(QImage& surface) : surface_(surface) {}

  void FillRect(const RECT& rect, COLORREF colour) override;
  void FillPattern(const RECT& rect, const BrushPattern& tile) override;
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
  QFont Font() const;
  QImage& surface_;
};
