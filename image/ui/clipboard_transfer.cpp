// The clipboard operations over the platform's clipboard, CF_DIB first.
#include "image/ui/clipboard_transfer.h"

#include <optional>
#include <vector>

#include "formats/packed_dib.h"
#include "image/dib_image.h"
#include "image/ui/device_clipboard.h"
#include "platform/clipboard.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

// The clipboard's picture into `pasted`: the packed DIB, read with the checks a BMP file gets,
// or the device bitmap when only that is offered.
bool ReadClipboardPicture(DIBImage& pasted, HWND owner) {
  if (!OpenClipboard(owner)) return false;
  bool read = false;
  if (IsClipboardFormatAvailable(CF_DIB)) {
    // Read where the clipboard holds it: a copy of a large picture costs more than the read.
    ClipboardBytes bytes = GetClipboardBytes(CF_DIB);
    read = !bytes.empty() && pasted.PastePackedDib(bytes.data(), bytes.size());
  } else if (IsClipboardFormatAvailable(CF_BITMAP)) {
    pasted.Attach(TakeDeviceBitmap());
    read = pasted.HasPicture();
  }
  CloseClipboard();
  return read;
}

// `image` becomes the clipboard's picture, resampled to `kept` when given; unchanged on failure.
bool Paste(DIBImage& image, HWND owner, std::optional<PictureSize> kept) {
  DIBImage pasted;
  BeginBusy();
  bool done = ReadClipboardPicture(pasted, owner) && (!kept || pasted.Resize(kept->width, kept->height));
  if (done) {
    image.Clear();
    image.Attach(pasted.Detach());
  }
  EndBusy();
  return done;
}

}  // namespace

bool CopyToClipboard(const DIBImage& image, int format, HWND owner) {
  BeginBusy();
  bool copied = false;
  if (OpenClipboard(owner)) {
    EmptyClipboard();
    if (format == kCopyDeviceDependent) {
      copied = PutDeviceBitmap(image);
    } else if (Block dib = image.CreatePackedDib()) {
      copied = SetClipboardData(CF_DIB, std::vector<uint8_t>(dib.data(), dib.data() + dib.size()));
    }
    CloseClipboard();
  }
  EndBusy();
  return copied;
}

bool PasteFromClipboard(DIBImage& image, HWND owner) { return Paste(image, owner, std::nullopt); }

bool PasteKeepingSize(DIBImage& image, HWND owner) { return Paste(image, owner, KeptPasteSize(image)); }

bool ClipboardHasPicture() { return IsClipboardFormatAvailable(CF_DIB) || IsClipboardFormatAvailable(CF_BITMAP); }

bool FitColoursTo(const DIBImage& picture, DIBImage& copy) {
  bool dither = TheSettings().useDithering == 1;
  if (picture.IsTrueColor()) return copy.IsTrueColor() || copy.ConvertDepth(0, dither, false);
  uint8_t table[kColorTableBytes];
  if (!picture.CopyColorTableTo(table)) return false;
  return copy.MapToPalette(picture.GetColorCount(), dither, table);
}
