// The clipboard operations over the platform's clipboard, CF_DIB first.
#include "image/ui/clipboard_transfer.h"

#include <vector>

#include "image/dib_image.h"
#include "platform/clipboard.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

// The clipboard's picture bytes: the packed DIB, or the bitmap when only that is offered.
// Empty when there is neither.
std::vector<uint8_t> ClipboardPictureBytes(HWND owner) {
  if (!OpenClipboard(owner)) return {};
  std::vector<uint8_t> bytes;
  if (IsClipboardFormatAvailable(CF_DIB)) {
    bytes = GetClipboardData(CF_DIB);
  } else if (IsClipboardFormatAvailable(CF_BITMAP)) {
    bytes = GetClipboardData(CF_BITMAP);
  }
  CloseClipboard();
  return bytes;
}

// The packed DIB for "CopyClipbdFmt"; the seam where the device-dependent form will be made.
Block ClipboardBlock(const DIBImage& image, int /*format*/) { return image.CreatePackedDib(); }

}  // namespace

bool CopyToClipboard(const DIBImage& image, int format, HWND owner) {
  BeginBusy();
  bool copied = false;
  if (OpenClipboard(owner)) {
    EmptyClipboard();
    Block dib = ClipboardBlock(image, format);
    if (dib) copied = SetClipboardData(CF_DIB, std::vector<uint8_t>(dib.data(), dib.data() + dib.size()));
    CloseClipboard();
  }
  EndBusy();
  return copied;
}

namespace {

bool PasteWith(bool (DIBImage::*paste)(const uint8_t*, size_t), DIBImage& image, HWND owner) {
  std::vector<uint8_t> bytes = ClipboardPictureBytes(owner);
  BeginBusy();
  bool pasted = !bytes.empty() && (image.*paste)(bytes.data(), bytes.size());
  EndBusy();
  return pasted;
}

}  // namespace

bool PasteFromClipboard(DIBImage& image, HWND owner) { return PasteWith(&DIBImage::PastePackedDib, image, owner); }

bool PasteKeepingSize(DIBImage& image, HWND owner) {
  return PasteWith(&DIBImage::PastePackedDibKeepingSize, image, owner);
}

bool ClipboardHasPicture() { return IsClipboardFormatAvailable(CF_DIB) || IsClipboardFormatAvailable(CF_BITMAP); }

bool FitColoursTo(const DIBImage& picture, DIBImage& copy) {
  bool dither = TheSettings().useDithering == 1;
  if (picture.IsTrueColor()) return copy.IsTrueColor() || copy.ConvertDepth(0, dither, false);
  uint8_t table[kColorTableBytes];
  if (!picture.CopyColorTableTo(table)) return false;
  return copy.MapToPalette(picture.GetColorCount(), dither, table);
}
