// The Targa writer: an 18-byte header, a 24-bit colour map for palette pictures, then the
// rows from the top down without padding (descriptor 0x20).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/texts.h"
#include "base/ui_host.h"
#include "formats/byte_order.h"
#include "formats/codec.h"
#include "formats/codec_writer.h"
#include "formats/progress.h"
#include "formats/tga_codec.h"
#include "formats/tga_header.h"
#include "image/dib_image.h"

namespace {

class TgaWriteContext {
 public:
  explicit TgaWriteContext(DIBImage& image) : image_(image) {}

  void Run();
  [[noreturn]] void Abort() { AbandonWrite(image_); }

 private:
  [[noreturn]] void Fatal(const char* text);
  void Write(const void* data, size_t bytes, const char* failText);
  void WriteHeader(int colors);
  void WriteColorMap();
  void WriteRows(int colors);

  DIBImage& image_;
};

TgaWriteContext* activeWrite = nullptr;

void TgaWriteContext::Fatal(const char* text) {
  Host().Warn(text);
  Abort();
}

void TgaWriteContext::Write(const void* data, size_t bytes, const char* failText) {
  if (!image_.Output().Write(data, bytes)) Fatal(failText);
}

void TgaWriteContext::WriteHeader(int colors) {
  bool mapped = colors > 0;
  uint8_t header[kTgaHeaderBytes] = {};           // ID length 0, first map index 0, origin 0
  header[1] = mapped ? 1 : 0;                     // colour map type
  header[2] = mapped ? 1 : 2;                     // colour-mapped or true colour
  PutLe16(header + 5, uint16_t(colors));          // colour map length
  header[7] = mapped ? 24 : 0;                    // colour map entry size
  PutLe16(header + 12, uint16_t(image_.Width()));
  PutLe16(header + 14, uint16_t(image_.Height()));
  header[16] = mapped ? 8 : 24;                   // pixel depth
  header[17] = 0x20;                              // descriptor: top row first
  Write(header, sizeof header, "Could not write Targa header");
}

void TgaWriteContext::WriteColorMap() {
  std::vector<uint8_t> entries;
  for (const RgbQuad& c : image_.GetSaveColorTable())
    entries.insert(entries.end(), {c.blue, c.green, c.red});
  Write(entries.data(), entries.size(), "Write error.");
}

// The rows go out in chunks of about a megabyte: far fewer writes than one per row.
void TgaWriteContext::WriteRows(int colors) {
  constexpr size_t kChunkBytes = size_t(1) << 20;
  int width = image_.Width(), height = image_.Height();
  size_t rowBytes = size_t(width) * (colors > 0 ? 1 : 3);
  std::vector<uint8_t> chunk;
  chunk.reserve(std::max(kChunkBytes, rowBytes));
  for (int y = 0; y < height; ++y) {
    if (!ProgressStep(image_, y, height)) Abort();
    if (chunk.size() + rowBytes > chunk.capacity()) {
      Write(chunk.data(), chunk.size(), "Write error.");
      chunk.clear();
    }
    const uint8_t* row = image_.RowPtr(y);
    chunk.insert(chunk.end(), row, row + rowBytes);
  }
  Write(chunk.data(), chunk.size(), "Write error.");
}

void TgaWriteContext::Run() {
  ImageLock lock(image_);
  if (!lock) Fatal(kNotEnoughMemory);
  int colors = image_.GetSaveColorCount();
  ProgressBegin();
  WriteHeader(colors);
  if (colors > 0) WriteColorMap();
  WriteRows(colors);
  if (!OutputFlushed(image_)) Fatal("Write error.");
  ProgressEnd();
}

}  // namespace

bool TgaWrite(DIBImage& image) {
  return RunWriteContext(image, activeWrite);
}

void TgaAbortSave(DIBImage& image) {
  if (activeWrite) activeWrite->Abort();
}
