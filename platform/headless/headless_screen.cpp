// The headless backend's screen for capture: a painted pixel buffer turned into a bitmap at
// the simulated screen's depth, an overlay surface the screen's drawing context draws on, and
// a list of other programs' windows.
#include <cstring>

#include "image/dib_image.h"
#include "platform/headless/headless.h"

namespace {

constexpr COLORREF kUnpaintedScreen = RGB(192, 192, 192);

// The screen's pixels as a 24-bit DIB (header, rows bottom-up), unpainted parts light grey.
std::vector<uint8_t> ScreenDib(const SoftSurface& pixels, int width, int height) {
  uint64_t stride = RowStride(uint64_t(width), 24);
  std::vector<uint8_t> dib(kHeaderBytes + stride * uint64_t(height));
  BitmapInfoHeader h;
  h.biWidth = width;
  h.biHeight = height;
  h.biBitCount = 24;
  h.Write(dib.data());
  for (int y = 0; y < height; ++y) {
    // DIB rows run from the bottom up: with a height of 3, screen row 0 goes to stored row 2.
    uint8_t* row = dib.data() + kHeaderBytes + uint64_t(height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      // The painted buffer may be smaller than the screen; At would give black out there, so the
      // grey is chosen here.
      bool painted = x < pixels.width && y < pixels.height;
      COLORREF c = painted ? pixels.At(x, y) : kUnpaintedScreen;
      row[3 * x] = GetBValue(c);
      row[3 * x + 1] = GetGValue(c);
      row[3 * x + 2] = GetRValue(c);
    }
  }
  return dib;
}

// Right and bottom are exclusive, so two windows that meet at an edge do not both contain a point
// on it.
bool Inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

LogPalette CubeSystemPalette() {
  uint8_t table[kColorTableBytes] = {};
  int count = FillColorCube(256, table);
  LogPalette palette;
  palette.palNumEntries = uint16_t(count);
  for (int i = 0; i < count; ++i) {
    // Table entries are four bytes in the order blue, green, red, unused, while a palette entry
    // starts with red.
    const uint8_t* q = table + 4 * i;
    palette.entries[size_t(i)] = {q[2], q[1], q[0], 0};
  }
  return palette;
}

DeviceBitmap HeadlessPlatform::GrabScreen() {
  std::vector<uint8_t> dib = ScreenDib(screenPixels, screen.width, screen.height);
  return DeviceBitmapFromDib(dib.data(), dib.size(), &systemPalette, 0);
}

void HeadlessPlatform::ShowScreenOverlay(const DeviceBitmap& frozen) {
  overlay.Resize(frozen.width, frozen.height);
  Block shown = DibFromDeviceBitmap(frozen, &systemPalette);
  DIBImage picture;
  picture.Attach(std::move(shown));
  ImageLock lock(picture);
  for (int y = 0; y < frozen.height && lock; ++y) {
    const uint8_t* row = picture.RowPtr(y);
    for (int x = 0; x < frozen.width; ++x) {
      // True colour rows hold three bytes a pixel, blue first; otherwise a row byte is an index
      // into the colour table.
      RgbQuad c = picture.IsTrueColor() ? RgbQuad{row[3 * x], row[3 * x + 1], row[3 * x + 2], 0}
                                        : picture.ColorAt(row[x]);
      overlay.pixels[size_t(y) * size_t(frozen.width) + size_t(x)] = RGB(c.red, c.green, c.blue);
    }
  }
  overlayShown = true;
}

std::unique_ptr<DrawingContext> HeadlessPlatform::CreateScreenDC() {
  // There is nothing to draw on until ShowScreenOverlay has run; after that the context draws
  // straight into the overlay's pixels.
  if (!overlayShown) return nullptr;
  return std::make_unique<SoftDC>(overlay);
}

bool HeadlessPlatform::ScreenWindowAt(POINT point, ScreenWindow& window) {
  // The first match wins, so where windows overlap the one earlier in the list is found; the
  // output is unchanged without a match.
  for (const ScreenWindow& w : screenWindows) {
    if (Inside(w.frame, point)) {
      window = w;
      return true;
    }
  }
  return false;
}
