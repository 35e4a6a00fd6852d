// QtDC: rectangles, inversions, lines and pixels on the surface; DIBs row by row into it (or
// through QImage when stretched); text through QPainter in the selected font.
#include "platform/qt/qt_dc.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <cstdlib>

#include "image/dib_types.h"
#include "platform/backend.h"
#include "platform/qt/qt_dib_rows.h"
#include "platform/templates.h"

namespace {

// Carries out drawing calls on a QImage surface, turning the platform's colours, rectangles, fonts
// and text flags into Qt's on the way. Text drawing and measuring both build their QFont from the
// selected font, so measured sizes agree with what is drawn. Bitmaps are checked first, then go to
// the DIB row functions if the surface format allows it, and otherwise through a temporary QImage.
// Icons come from the program's own pictures before the style's standard ones.
QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF FromQRgb(QRgb c) { return RGB(uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c))); }
// The right and bottom edges are exclusive: left 10 and right 20 give a width of 10, covering
// columns 10 to 19.
QRect ToQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

struct SystemIconStyle {
  SystemIcon icon;
  QStyle::StandardPixmap pixmap;
};
constexpr SystemIconStyle kSystemIcons[] = {
    {IDI_QUESTION, QStyle::SP_MessageBoxQuestion},
    {IDI_EXCLAMATION, QStyle::SP_MessageBoxWarning},
    {IDI_ASTERISK, QStyle::SP_MessageBoxInformation},
    {IDI_HAND, QStyle::SP_MessageBoxCritical},
};

}  // namespace

QFont DialogQFont() {
  // The size is in pixels, so it does not vary with the screen's resolution as a point size would.
  QFont font = QApplication::font();
  font.setPixelSize(11);
  return font;
}

QFont QFontFrom(const LOGFONT* logFont) {
  if (!logFont) return DialogQFont();
  QFont font(QString::fromStdString(logFont->lfFaceName));
  // A height of -13 gives 13 pixels and 16 gives 64 / 5 = 12. A height of 1 would round down to 0,
  // which Qt does not accept, so it is raised to 1. A height of 0 leaves Qt's default size.
  int height = std::abs(logFont->lfHeight);
  // A positive height is the whole cell; the character height is about four fifths of it.
  if (height) font.setPixelSize(logFont->lfHeight < 0 ? height : std::max(1, height * 4 / 5));
  // Weights collapse to two: 600 and above is bold, anything lighter is normal.
  font.setWeight(logFont->lfWeight >= 600 ? QFont::Bold : QFont::Normal);
  font.setItalic(logFont->lfItalic != 0);
  font.setUnderline(logFont->lfUnderline != 0);
  font.setStrikeOut(logFont->lfStrikeOut != 0);
  font.setStyleStrategy(QFont::PreferDefault);
  return font;
}

// The 52 letters' width divided by 26 is twice the average, and adding 1 before halving rounds it:
// 338 pixels give 13, then 14 / 2 = 7 for a true average of 6.5.
TEXTMETRIC MetricsOf(const QFont& font) {
  QFontMetrics m(font);
  TEXTMETRIC tm;
  tm.tmHeight = m.height();
  tm.tmAscent = m.ascent();
  tm.tmDescent = m.descent();
  // The average over the letters, as dialog units are measured.
  tm.tmAveCharWidth = (m.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
  tm.tmMaxCharWidth = m.maxWidth();
  tm.tmExternalLeading = m.leading();
  return tm;
}

// A program icon is stored as rows of letters, each looked up in its palette. Letters without a
// palette entry and places beyond short rows stay transparent; anything past 32 pixels is cut off.
QImage IconImageOf(HICON icon) {
  if (const IconImage* image = FindIconImage(IconResourceId(icon))) {
    QImage out(32, 32, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    for (int y = 0; y < int(image->rows.size()) && y < 32; ++y) {
      for (int x = 0; x < int(image->rows[size_t(y)].size()) && x < 32; ++x) {
        for (auto [letter, colour] : image->palette) {
          if (letter == image->rows[size_t(y)][size_t(x)]) out.setPixel(x, y, ToQColor(colour).rgb());
        }
      }
    }
    return out;
  }
  for (const SystemIconStyle& s : kSystemIcons) {
    if (HandleNumber(icon) == s.icon) {
      return QApplication::style()->standardIcon(s.pixmap).pixmap(32, 32).toImage();
    }
  }
  // A null image for an unknown icon; DrawIcon then paints nothing.
  return {};
}

// Built anew on each call, so it follows whatever font is selected at that moment.
QFont QtDC::Font() const { return QFontFrom(SelectedFont()); }

void QtDC::FillRect(const RECT& rect, COLORREF colour) {
  QPainter p(&surface_);
  p.fillRect(ToQRect(rect), ToQColor(colour));
}

void QtDC::FillPattern(const RECT& rect, const BrushPattern& tile) {
  QImage texture(8, 8, QImage::Format_RGB32);
  // The tile's 64 colours run row by row: entry 10 is column 2 of row 1.
  for (int i = 0; i < 64; ++i) texture.setPixel(i % 8, i / 8, ToQColor(tile[size_t(i)]).rgb());
  QPainter p(&surface_);
  // The brush origin is the surface's, which is the client origin.
  p.fillRect(ToQRect(rect), QBrush(texture));
}

void QtDC::FrameRect(const RECT& r, COLORREF colour) {
  // Without this test an empty rectangle would still get strips, at right - 1 and bottom - 1,
  // outside itself.
  if (IsRectEmpty(r)) return;
  QPainter p(&surface_);
  QColor c = ToQColor(colour);
  p.fillRect(QRect(r.left, r.top, r.right - r.left, 1), c);
  p.fillRect(QRect(r.left, r.bottom - 1, r.right - r.left, 1), c);
  p.fillRect(QRect(r.left, r.top, 1, r.bottom - r.top), c);
  p.fillRect(QRect(r.right - 1, r.top, 1, r.bottom - r.top), c);
}

void QtDC::InvertRect(const RECT& rect) {
  QPainter p(&surface_);
  // XOR with white flips each colour bit, so a second call on the same rectangle restores the
  // picture: 0x10 becomes 0xEF and then 0x10 again.
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.fillRect(ToQRect(rect), Qt::white);
}

void QtDC::SetPixel(int x, int y, COLORREF colour) {
  if (surface_.valid(x, y)) surface_.setPixel(x, y, ToQColor(colour).rgb());
}

// Outside the surface the result is 0, which a caller cannot tell from a black pixel.
COLORREF QtDC::GetPixel(int x, int y) { return surface_.valid(x, y) ? FromQRgb(surface_.pixel(x, y)) : 0; }

// False means that the bitmap is missing or of a kind not handled; a source rectangle that misses
// the picture draws nothing and still returns true.
bool QtDC::StretchDIB(const RECT& dest, const RECT& source, const DibView& dib) {
  if (!dib.info || !dib.bits) return false;
  BitmapInfoHeader h = BitmapInfoHeader::Read(dib.info);
  // Must come before either drawing path: the row functions rely on a positive width and height
  // and on 8 or 24 bits a pixel.
  if (h.biWidth <= 0 || h.biHeight <= 0 || (h.biBitCount != 8 && h.biBitCount != 24)) return false;
  QRect to = ToQRect(dest), from = ToQRect(source);
  if (TakesDibRows(surface_)) {
    if (to.size() == from.size()) {
      CopyDibRows(surface_, dest.left, dest.top, source, dib);
    } else {
      StretchDibRows(surface_, dest, source, dib);
    }
    return true;
  }
  // Stretched: only the rows and columns the source rectangle meets become a picture to draw.
  QRect wanted = from.intersected(QRect(0, 0, h.biWidth, h.biHeight));
  if (wanted.isEmpty()) return true;
  int stride = int(RowStride(uint64_t(h.biWidth), h.biBitCount));
  // For a picture 100 rows high with rows 10 to 29 wanted, this is 100 - 1 - 29 = 70, so stored
  // rows 70 to 89 are used.
  int firstStored = h.biHeight - 1 - wanted.bottom();  // rows are stored bottom-up
  const uint8_t* bits = dib.bits + uint64_t(firstStored) * uint64_t(stride);
  QImage rows;
  if (h.biBitCount == 24) {
    // This QImage wraps the DIB's memory without copying it, and its format matches the blue,
    // green, red byte order.
    rows = QImage(bits, h.biWidth, wanted.height(), stride, QImage::Format_BGR888);
  } else {
    rows = QImage(bits, h.biWidth, wanted.height(), stride, QImage::Format_Indexed8);
    QList<QRgb> table(256);
    // The colour table follows the header directly, four bytes an entry in the order blue, green,
    // red, unused; all 256 entries are read.
    const uint8_t* quad = dib.info + h.biSize;
    for (int i = 0; i < 256; ++i) table[i] = qRgb(quad[4 * i + 2], quad[4 * i + 1], quad[4 * i]);
    rows.setColorTable(table);
  }
  // Cuts the columns and flips the rows to top-down, giving a picture that owns its pixels.
  QImage picture = rows.copy(wanted.x(), 0, wanted.width(), wanted.height()).mirrored(false, true);
  QPainter p(&surface_);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // The picture starts at the corner of wanted, so the source rectangle is shifted by the same
  // amount to keep each pixel at its place in the target.
  p.drawImage(to, picture, from.translated(-wanted.topLeft()));
  return true;
}

void QtDC::DrawIcon(int x, int y, HICON icon) {
  QPainter p(&surface_);
  p.drawImage(QPoint(x, y), IconImageOf(icon));
}

// Centring wins over right alignment when both are set. Vertical centring counts just for
// single-line text, so DT_CENTER with DT_VCENTER alone centres across but stays at the top. Unless
// DT_NOPREFIX is set, an ampersand underlines the next letter.
int QtTextFlags(UINT flags) {
  int align = (flags & DT_CENTER) ? Qt::AlignHCenter : (flags & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
  align |= (flags & DT_SINGLELINE) ? Qt::TextSingleLine : 0;
  align |= (flags & DT_SINGLELINE) && (flags & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
  align |= (flags & DT_WORDBREAK) ? Qt::TextWordWrap : 0;
  align |= (flags & DT_NOPREFIX) ? 0 : Qt::TextShowMnemonic;
  return align;
}

int QtDC::DrawText(const std::string& text, RECT& rect, UINT flags) {
  int align = QtTextFlags(flags);
  QString shown = QString::fromLocal8Bit(text.c_str());
  QFont font = Font();
  QRect area = ToQRect(rect);
  QRect bounds = QFontMetrics(font).boundingRect(area, align, shown);
  // Measures without drawing: left and top stay, right and bottom move to fit. With DT_WORDBREAK
  // the lines break at the width passed in, so the caller must set it beforehand.
  if (flags & DT_CALCRECT) {
    rect.right = rect.left + bounds.width();
    rect.bottom = rect.top + bounds.height();
    return bounds.height();
  }
  QPainter p(&surface_);
  p.setFont(font);
  // The background covers the text's bounds within the rectangle, not the whole rectangle, and
  // must be painted before the text.
  if (BkOpaque()) p.fillRect(bounds.intersected(area), ToQColor(BkColor()));
  p.setPen(ToQColor(TextColor()));
  p.drawText(area, align, shown);
  return bounds.height();
}

void QtDC::TextOut(int x, int y, const std::string& text) {
  QFont font = Font();
  QFontMetrics m(font);
  QString shown = QString::fromLocal8Bit(text.c_str());
  QPainter p(&surface_);
  p.setFont(font);
  if (BkOpaque()) p.fillRect(QRect(x, y, m.horizontalAdvance(shown), m.height()), ToQColor(BkColor()));
  p.setPen(ToQColor(TextColor()));
  // Qt places text by its baseline while y is the top of the line: y 20 with an ascent of 11 draws
  // at 31. Ampersands are drawn as they are, unlike in DrawText.
  p.drawText(QPoint(x, y + m.ascent()), shown);
}

// Measures with the font and decoding TextOut uses, so the size equals the background TextOut
// fills. The text ends at its first zero byte in both.
SIZE QtDC::GetTextExtent(const std::string& text) {
  QFontMetrics m(Font());
  return {m.horizontalAdvance(QString::fromLocal8Bit(text.c_str())), m.height()};
}

TEXTMETRIC QtDC::GetTextMetrics() { return MetricsOf(Font()); }
