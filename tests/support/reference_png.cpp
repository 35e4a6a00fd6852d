// The reference PNG reader, on top of QImage: test code only, the core never reads PNG.
#include "reference_png.h"

#ifdef OMBRIX_HAVE_QT_GUI
#include <QImage>
#include <QString>
#endif

#ifdef OMBRIX_HAVE_QT_GUI

// With Qt, the PNG is loaded as a QImage, converted to one pixel layout and copied row by row into
// the DIBImage. Without it, both functions simply return false, so callers still link.
bool ReferencePngSupported() { return true; }

bool LoadReferencePng(const std::string& path, DIBImage& picture,
                      std::vector<uint8_t>* transparent) {
  QImage loaded(QString::fromStdString(path));
  if (loaded.isNull()) return false;
  // One layout for gray, RGB and RGBA files lets the loop below treat them alike. ARGB32 is not
  // premultiplied, so partly transparent pixels keep their colour values.
  QImage argb = loaded.convertToFormat(QImage::Format_ARGB32);
  int width = argb.width(), height = argb.height();
  if (!picture.Create(width, height, true, nullptr, 0, 0)) return false;
  if (transparent) transparent->assign(size_t(width) * size_t(height), 0);
  ImageLock lock(picture);
  if (!lock) return false;
  for (int y = 0; y < height; ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    uint8_t* out = picture.RowPtr(y);
    for (int x = 0; x < width; ++x, out += 3) {
      out[0] = uint8_t(qBlue(in[x]));
      out[1] = uint8_t(qGreen(in[x]));
      out[2] = uint8_t(qRed(in[x]));
      // Only a fully transparent pixel is marked; one with alpha 1 is still compared.
      if (transparent && qAlpha(in[x]) == 0) (*transparent)[size_t(y) * width + x] = 1;
    }
  }
  return true;
}

#else

bool ReferencePngSupported() { return false; }

bool LoadReferencePng(const std::string&, DIBImage&, std::vector<uint8_t>*) { return false; }

#endif
