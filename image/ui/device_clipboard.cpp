// CF_BITMAP and CF_PALETTE between the picture and the clipboard's bytes.
#include "image/ui/device_clipboard.h"

#include <memory>

#include "image/dib_image.h"
#include "platform/clipboard.h"

DeviceBitmap CreateDeviceBitmap(const DIBImage& picture) {
  ImageLock lock(picture);
  if (!lock) return {};
  std::unique_ptr<LogPalette> palette = picture.CreateLogicalPalette();
  int slots = picture.IsCompactColorTable() ? picture.GetColorCount() : int(kMaxColors);
  uint64_t table = picture.IsCompactColorTable() ? uint64_t(slots) * 4 : kColorTableBytes;
  size_t size = size_t(kHeaderBytes + table + picture.GetImageBytes());
  return DeviceBitmapFromDib(picture.GetBlock(), size, palette.get(), slots);
}

bool PutDeviceBitmap(const DIBImage& picture) {
  if (std::unique_ptr<LogPalette> palette = picture.CreateLogicalPalette()) {
    SetClipboardData(CF_PALETTE, PaletteBytes(*palette));
  }
  DeviceBitmap bitmap = CreateDeviceBitmap(picture);
  if (!bitmap) return false;
  return SetClipboardData(CF_BITMAP, DeviceBitmapBytes(bitmap));
}

Block TakeDeviceBitmap() {
  // The rows are read where the clipboard holds them.
  ClipboardBytes bytes = GetClipboardBytes(CF_BITMAP);
  std::optional<DeviceBitmapView> bitmap = DeviceBitmapViewOfBytes(bytes.data(), bytes.size());
  if (!bitmap) return {};
  std::optional<LogPalette> palette = PaletteFromBytes(GetClipboardData(CF_PALETTE));
  // Without a palette the bitmap's indexes are the system palette's.
  return DibFromDeviceBitmap(*bitmap, palette ? &*palette : nullptr);
}
