// The GIF writer: always GIF 87a with one global colour table and one plain (not interlaced)
// image, rows from the top down; true-colour pictures go through a 256-colour copy (undithered,
// its rows are mapped on a second thread while the encoder takes the rows before).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/row_pipeline.h"
#include "base/texts.h"
#include "base/ui_host.h"
#include "colour/quantizer.h"
#include "formats/codec.h"
#include "formats/codec_writer.h"
#include "formats/gif_codec.h"
#include "formats/gif_tables.h"
#include "formats/lzw_encoder.h"
#include "formats/progress.h"
#include "image/dib_image.h"
#include "settings/settings.h"

namespace {

// Table bits: the smallest b >= 1 with 2^b >= colours.
int TableBits(int colors) {
  int bits = 1;
  while ((1 << bits) < colors) ++bits;
  return bits;
}

bool twoThreadSaves = true;

// Pictures below this many pixels are mapped on the encoder's thread: a thread would cost more
// than it saves.
constexpr uint64_t kPixelsForTwoThreads = uint64_t(1) << 16;

bool Dithering() { return TheSettings().useDithering != 0; }

// The rows of a true-colour picture's 256-colour copy. Plain mapping treats each pixel alone:
// the rows are mapped from the top down (the order the encoder takes them) on a second thread
// while the encoder works on the rows before. Dithered rows carry their errors upwards from the
// bottom row, as the Color Depth command maps them: they are all mapped before the encoder
// starts. The quantizer is left to the second thread until the object is gone; both pictures
// stay locked meanwhile.
class QuantizedRows {
 public:
  QuantizedRows(const DIBImage& source, const DIBImage& copy, bool dither)
      : width_(source.Width()), from_(RowsOf(source)), to_(RowsOf(copy)) {
    int height = source.Height();
    if (dither) {
      for (int y = height - 1; y >= 0; --y) TheQuantizer().DitherRgbRow(From(y), To(y), width_);
      return;
    }
    bool big = uint64_t(width_) * uint64_t(height) >= kPixelsForTwoThreads;
    auto map = [this](int y) { TheQuantizer().MapRgbRow(From(y), To(y), width_); };
    pipeline_.emplace(height, map, twoThreadSaves && big);
  }

  void WaitFor(int y) {
    if (pipeline_) pipeline_->WaitFor(y);
  }

 private:
  static std::vector<uint8_t*> RowsOf(const DIBImage& picture) {
    std::vector<uint8_t*> rows(static_cast<size_t>(picture.Height()));
    for (int y = 0; y < picture.Height(); ++y) rows[size_t(y)] = picture.RowPtr(y);
    return rows;
  }
  const uint8_t* From(int y) const { return from_[size_t(y)]; }
  uint8_t* To(int y) const { return to_[size_t(y)]; }

  const int width_;
  const std::vector<uint8_t*> from_;
  const std::vector<uint8_t*> to_;
  std::optional<RowPipeline> pipeline_;  // last: stopped before the rows go
};

class GifWriteContext : public LzwOutput {
 public:
  explicit GifWriteContext(DIBImage& image) : image_(image) {}

  void Run();
  [[noreturn]] void Abort() { AbandonWrite(image_); }

  void WriteSubBlock(const uint8_t* data, int length) override;

 private:
  [[noreturn]] void Fatal(const std::string& text);
  void Put(const void* data, size_t bytes) { image_.Output().Write(data, bytes); }
  void PutWord(int value);
  void WriteHeader(const DIBImage& picture, int tableBits);
  void WriteImage(const DIBImage& picture, int codeSize);
  void StepRow(int i, int height);

  DIBImage& image_;
  std::unique_ptr<DIBImage> quantized_;
};

GifWriteContext* activeWrite = nullptr;

void GifWriteContext::Fatal(const std::string& text) {
  Host().Warn(text);
  Abort();
}

void GifWriteContext::PutWord(int value) {
  uint8_t bytes[2] = {uint8_t(value & 0xFF), uint8_t(value >> 8)};
  Put(bytes, 2);
}

void GifWriteContext::WriteSubBlock(const uint8_t* data, int length) {
  uint8_t count = uint8_t(length);
  if (!image_.Output().Write(&count, 1) || !image_.Output().Write(data, size_t(length)))
    Fatal("Output file write error");
}

// Signature, screen descriptor and a global table of 2^bits entries: the picture's colours,
// then black.
void GifWriteContext::WriteHeader(const DIBImage& picture, int tableBits) {
  Put("GIF87a", 6);
  PutWord(picture.Width());
  PutWord(picture.Height());
  uint8_t screen[3] = {uint8_t(0x80 | (tableBits - 1) << 4 | (tableBits - 1)), 0, 0};
  Put(screen, 3);
  std::vector<RgbQuad> colors = picture.GetSaveColorTable();
  std::vector<uint8_t> triples(size_t(3) << tableBits, 0);
  for (size_t i = 0; i < colors.size(); ++i) {
    triples[3 * i + 0] = colors[i].red;
    triples[3 * i + 1] = colors[i].green;
    triples[3 * i + 2] = colors[i].blue;
  }
  Put(triples.data(), triples.size());
}

void GifWriteContext::StepRow(int i, int height) {
  bool goOn = (i % 32 == 0) ? ProgressStep(image_, i, height) : ProgressPump(image_);
  if (!goOn) Abort();
}

void GifWriteContext::WriteImage(const DIBImage& picture, int codeSize) {
  int width = picture.Width();
  int height = picture.Height();
  Put(",", 1);
  PutWord(0);
  PutWord(0);
  PutWord(width);
  PutWord(height);
  uint8_t flagsAndCodeSize[2] = {0, uint8_t(codeSize)};
  Put(flagsAndCodeSize, 2);

  GifTables* tables = TheGifTables();
  if (!tables) Fatal(kNotEnoughMemory);
  LzwEncoder encoder(tables->encode, *this, codeSize);
  std::unique_ptr<QuantizedRows> mapped;
  if (quantized_) mapped = std::make_unique<QuantizedRows>(image_, picture, Dithering());
  for (int y = 0; y < height; ++y) {
    StepRow(y, height);
    if (mapped) mapped->WaitFor(y);
    encoder.Encode(picture.RowPtr(y), width);
  }
  encoder.Finish();
  Put("\0;", 2);
}

void GifWriteContext::Run() {
  const DIBImage* picture = &image_;
  if (image_.IsTrueColor()) {
    // 256 colours by median cut, never the fixed Windows colours; QuantizedRows maps the rows.
    quantized_ = std::make_unique<DIBImage>();
    if (!quantized_->ChooseColorsFrom(image_, 256, Dithering(), false)) {
      image_.Output().Abandon();
      Host().Warn(kNotEnoughMemory);
      throw CodecAbort{};
    }
    picture = quantized_.get();
  }
  ImageLock lockSource(image_);
  ImageLock lockPicture(*picture);
  if (!lockSource || !lockPicture) Fatal(kNotEnoughMemory);
  ProgressBegin();
  int tableBits = TableBits(quantized_ ? 256 : picture->GetSaveColorCount());
  WriteHeader(*picture, tableBits);
  WriteImage(*picture, tableBits == 1 ? 2 : tableBits);
  if (quantized_) quantized_->RebuildPalette();
  if (!OutputFlushed(image_)) Fatal("Output file write error");
  ProgressEnd();
}

}  // namespace

bool GifWrite(DIBImage& image) {
  return RunWriteContext(image, activeWrite);
}

void GifAbortSave(DIBImage& image) {
  if (activeWrite) activeWrite->Abort();
}

void SetGifSaveTwoThreads(bool on) { twoThreadSaves = on; }
