// The Targa reader: types 1, 2, 3 and their run-length forms 9, 10, 11 at 8, 15, 16, 24 or 32
// bits, rows bottom-up or top-down, quantized on the fly when the options ask for a palette.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "base/texts.h"
#include "base/ui_host.h"
#include "colour/quantizer.h"
#include "formats/byte_order.h"
#include "formats/bytes_left.h"
#include "formats/codec.h"
#include "formats/codec_reader.h"
#include "formats/pixel_ceiling.h"
#include "formats/progress.h"
#include "formats/tga_codec.h"
#include "formats/tga_header.h"
#include "formats/tga_pixel_source.h"
#include "image/dib_image.h"
#include "settings/settings.h"

namespace {

// The header fields the reader uses, little-endian in the file.
struct TgaFields {
  int idLength, mapType, imageType, mapFirst, mapLength, mapEntryBits;
  int width, height, depth, descriptor;

  explicit TgaFields(const uint8_t* h)
      : idLength(h[0]),
        mapType(h[1]),
        imageType(h[2]),
        mapFirst(ReadLe16(h + 3)),
        mapLength(ReadLe16(h + 5)),
        mapEntryBits(h[7]),
        width(ReadLe16(h + 12)),
        height(ReadLe16(h + 14)),
        depth(h[16] == 15 ? 16 : h[16]),
        descriptor(h[17]) {}
  int BaseType() const { return imageType >= 9 ? imageType - 8 : imageType; }
  bool RunLength() const { return imageType >= 9; }
  int PixelBytes() const { return depth / 8; }
  bool TopDown() const { return (descriptor & 0x20) != 0; }
  bool RightToLeft() const { return (descriptor & 0x10) != 0; }
};

// 5-bit components to 8 bits: i x 255 / 31.
struct FiveBitTable {
  uint8_t value[32];
  FiveBitTable() {
    for (int i = 0; i < 32; ++i) value[i] = uint8_t(i * 255 / 31);
  }
};
const FiveBitTable kFiveBit;

// Row builders: `count` file pixels to picture or work-buffer pixels.
void BuildIndexRow(const uint8_t* in, uint8_t* out, int count) { std::memcpy(out, in, count); }

void BuildWordRow(const uint8_t* in, uint8_t* out, int count) {
  for (int i = 0; i < count; ++i, in += 2, out += 3) {
    int word = in[0] | in[1] << 8;
    out[0] = kFiveBit.value[word & 31];
    out[1] = kFiveBit.value[(word >> 5) & 31];
    out[2] = kFiveBit.value[(word >> 10) & 31];
  }
}

void BuildBgr24Row(const uint8_t* in, uint8_t* out, int count) {
  std::memcpy(out, in, size_t(count) * 3);
}

void BuildBgr32Row(const uint8_t* in, uint8_t* out, int count) {
  for (int i = 0; i < count; ++i, in += 4, out += 3) std::memcpy(out, in, 3);
}

// The gray value becomes blue, green and red of a true-colour pixel.
void BuildGrayRow(const uint8_t* in, uint8_t* out, int count) {
  for (int i = 0; i < count; ++i, out += 3) out[0] = out[1] = out[2] = in[i];
}

// Files stored right to left hold each row's pixels from the right edge.
void MirrorRow(uint8_t* row, int count, int pixelBytes) {
  for (int a = 0, b = count - 1; a < b; ++a, --b)
    std::swap_ranges(row + a * pixelBytes, row + (a + 1) * pixelBytes, row + b * pixelBytes);
}

using RowBuilder = void (*)(const uint8_t*, uint8_t*, int);

RowBuilder ChooseRowBuilder(const TgaFields& f) {
  if (f.BaseType() == 1) return BuildIndexRow;
  if (f.BaseType() == 3) return BuildGrayRow;
  static const RowBuilder byBytes[5] = {nullptr, nullptr, BuildWordRow, BuildBgr24Row,
                                        BuildBgr32Row};
  return byBytes[f.PixelBytes()];
}

// How the rows reach the picture.
enum class RowPath { Straight, FixedColors, TwoPasses };

class TgaReadContext {
 public:
  TgaReadContext(DIBImage& image, FILE* stream, bool quiet)
      : image_(image), stream_(stream), quiet_(quiet) {}
  ~TgaReadContext() { image_.FreeWorkBuffer(); }

  void Run();
  [[noreturn]] void Abort();

 private:
  [[noreturn]] void Fatal(const char* text);
  void SkipId(int bytes);
  void ReadColorMap(const TgaFields& f);
  bool FileCanHoldPicture(const TgaFields& f);
  void ChoosePicture(const TgaFields& f);
  void ReadRows(TgaPixelSource& source, int pass);
  bool ReadsRowsInPlace(const TgaFields& f) const;
  int ReadRowBatch(TgaPixelSource& source, int row);
  void BuildRow(TgaPixelSource& source, uint8_t* destination);
  void StoreRow(uint8_t* pictureRow);

  DIBImage& image_;
  FILE* stream_;
  bool quiet_;
  RowBuilder builder_ = nullptr;
  RowPath path_ = RowPath::Straight;
  bool colorMapped_ = false;
  bool dither_ = false;
  int passes_ = 1;
  int width_ = 0;
  int height_ = 0;
  int pixelBytes_ = 1;
  bool topDown_ = false;
  bool rightToLeft_ = false;
  bool inPlaceBatches_ = false;
  uint8_t fileMap_[kColorTableBytes] = {};
  int mapLength_ = 0;
  std::unique_ptr<uint8_t[]> fileRow_;
};

TgaReadContext* activeRead = nullptr;

void TgaReadContext::Abort() {
  image_.FreeWorkBuffer();
  if (quiet_) {
    image_.Clear();
  } else {
    ProgressEnd();
    image_.SetIoMode(IoMode::Idle);
  }
  throw CodecAbort{};
}

void TgaReadContext::Fatal(const char* text) {
  if (!quiet_) Host().Warn(text);
  Abort();
}

void TgaReadContext::SkipId(int bytes) {
  for (int i = 0; i < bytes; ++i)
    if (std::getc(stream_) == EOF) Fatal("Premature EOF in Targa file");
}

// The map is read whenever the file has one (also in a true-colour file, where it is not
// used); it always fits the 256 colour-table slots.
void TgaReadContext::ReadColorMap(const TgaFields& f) {
  if (f.mapType != 1) return;
  if (f.mapLength > int(kMaxColors) || f.mapFirst != 0) Fatal("Colormap too large");
  if (f.mapEntryBits != 24) Fatal("Unsupported Targa colormap format");
  uint8_t entries[3 * kMaxColors];
  size_t bytes = size_t(3 * f.mapLength);
  if (std::fread(entries, 1, bytes, stream_) != bytes) Fatal("Premature EOF in Targa file");
  for (int i = 0; i < f.mapLength; ++i) {
    std::memcpy(fileMap_ + 4 * i, entries + 3 * i, 3);
    fileMap_[4 * i + 3] = 0;
  }
  mapLength_ = f.mapLength;
}

// Checked before anything the size of the picture is allocated; a stream of unknown length
// (not a plain file) is trusted.
bool TgaReadContext::FileCanHoldPicture(const TgaFields& f) {
  int64_t left = BytesLeft(stream_);
  if (left < 0) return true;
  uint64_t pixels = uint64_t(f.width) * uint64_t(f.height);
  return pixels <= TgaPixelSource::MostPixels(uint64_t(left), f.PixelBytes(), f.RunLength());
}

void TgaReadContext::ChoosePicture(const TgaFields& f) {
  if (!PictureSizeAllowed(width_, height_, image_, quiet_)) Abort();
  const Settings& settings = TheSettings();
  Quantizer& quantizer = TheQuantizer();
  dither_ = settings.useDithering != 0;
  const uint8_t* table = nullptr;
  int count = 0;  // true colour
  if (colorMapped_) {
    count = mapLength_;
    table = fileMap_;
    if (settings.needQuantizeRead && settings.useSysPalette) path_ = RowPath::FixedColors;
  } else if (settings.needQuantizeRead) {
    path_ = settings.useSysPalette ? RowPath::FixedColors : RowPath::TwoPasses;
  }
  if (path_ == RowPath::FixedColors) {
    count = quantizer.SetWindows16Map();
    if (dither_) quantizer.ResetDither();
    table = quantizer.GetColorMap();
    if (colorMapped_) quantizer.SetSourcePalette(fileMap_, mapLength_);
  } else if (path_ == RowPath::TwoPasses) {
    passes_ = 2;
    count = settings.nColorsCreatePal;
    quantizer.ClearHistogram();
  }
  // The work row holds what the row builder makes: indexes for a colour-mapped file, blue,
  // green, red otherwise.
  if (path_ != RowPath::Straight && !image_.AllocWorkBuffer(width_, !colorMapped_))
    Fatal(kNotEnoughMemory);
  image_.SetNaturalSize(width_, height_);
  bool trueColor = path_ == RowPath::Straight && !colorMapped_;
  if (!image_.Create(width_, height_, trueColor, table, count, 0)) Fatal(kNotEnoughMemory);
}

void TgaReadContext::BuildRow(TgaPixelSource& source, uint8_t* destination) {
  // Index and 24-bit pixels are already in picture order: read them in place.
  bool inPlace = builder_ == BuildIndexRow || builder_ == BuildBgr24Row;
  uint8_t* pixels = inPlace ? destination : fileRow_.get();
  if (!source.ReadPixels(pixels, width_)) Fatal("Premature EOF in Targa file");
  if (!inPlace) builder_(pixels, destination, width_);
  if (rightToLeft_) MirrorRow(destination, width_, colorMapped_ ? 1 : 3);
}

// Maps the work row into the picture row.
void TgaReadContext::StoreRow(uint8_t* pictureRow) {
  Quantizer& quantizer = TheQuantizer();
  const uint8_t* work = image_.GetWorkBuffer();
  if (colorMapped_) {
    if (dither_)
      quantizer.DitherIndexRow(work, pictureRow, width_);
    else
      quantizer.MapIndexRow(work, pictureRow, width_);
  } else if (dither_) {
    quantizer.DitherRgbRow(work, pictureRow, width_);
  } else {
    quantizer.MapRgbRow(work, pictureRow, width_);
  }
}

// Plain index or 24-bit pixels bound for the picture as they are: many rows are read in one
// call straight into the picture.
bool TgaReadContext::ReadsRowsInPlace(const TgaFields& f) const {
  bool inPlace = builder_ == BuildIndexRow || builder_ == BuildBgr24Row;
  return path_ == RowPath::Straight && inPlace && !f.RunLength() && !rightToLeft_;
}

// Reads the rows from file row `row` on, about a megabyte of them; returns how many.
int TgaReadContext::ReadRowBatch(TgaPixelSource& source, int row) {
  constexpr size_t kBatchBytes = size_t(1) << 20;
  constexpr int kMostRows = 1024;  // what one scattered read takes
  size_t rowBytes = size_t(width_) * size_t(pixelBytes_);
  int rows = int(std::clamp<size_t>(kBatchBytes / rowBytes, 1, kMostRows));
  rows = std::min(rows, height_ - row);
  ptrdiff_t stride = ptrdiff_t(image_.GetRowStride());
  uint8_t* first = image_.RowPtr(topDown_ ? row : height_ - 1 - row);
  source.ReadPlainRows(first, topDown_ ? -stride : stride, rows, width_);
  return rows;
}

// One pass over the rows in file order. Pass 0 of a two-pass read only counts colours.
void TgaReadContext::ReadRows(TgaPixelSource& source, int pass) {
  int rowsRead = 0;  // by batches, ahead of the progress
  for (int r = 0; r < height_; ++r) {
    if (!quiet_ && !ProgressStep(image_, pass * height_ + r, height_ * passes_)) Abort();
    uint8_t* pictureRow = image_.RowPtr(topDown_ ? r : height_ - 1 - r);
    if (inPlaceBatches_) {
      if (r == rowsRead) rowsRead += ReadRowBatch(source, r);
      continue;
    }
    if (path_ == RowPath::Straight) {
      BuildRow(source, pictureRow);
      continue;
    }
    uint8_t* work = image_.GetWorkBuffer();
    BuildRow(source, work);
    if (path_ == RowPath::TwoPasses && pass == 0)
      TheQuantizer().PrescanRgbRow(work, width_);
    else
      StoreRow(pictureRow);
  }
}

void TgaReadContext::Run() {
  uint8_t header[kTgaHeaderBytes];
  if (std::fread(header, 1, sizeof header, stream_) != sizeof header)
    Fatal("Unexpected end of file");
  TgaFields f(header);
  // A picture needs both sides; the header check alone lets a zero side through.
  if (!TgaHeaderAcceptable(header) || f.width == 0 || f.height == 0)
    Fatal("Invalid or unsupported Targa file");
  width_ = f.width;
  height_ = f.height;
  pixelBytes_ = f.PixelBytes();
  topDown_ = f.TopDown();
  rightToLeft_ = f.RightToLeft();
  colorMapped_ = f.BaseType() == 1;
  builder_ = ChooseRowBuilder(f);
  SkipId(f.idLength);
  ReadColorMap(f);
  if (!FileCanHoldPicture(f)) Fatal("Premature EOF in Targa file");
  fileRow_.reset(new (std::nothrow) uint8_t[size_t(width_) * 4 + 4]);
  if (!fileRow_) Fatal(kNotEnoughMemory);
  ChoosePicture(f);
  inPlaceBatches_ = ReadsRowsInPlace(f);

  ImageLock lock(image_);
  if (!lock) Fatal(kNotEnoughMemory);
  TgaPixelSource source(stream_, pixelBytes_, f.RunLength());
  if (!quiet_) ProgressBegin();
  long firstPixel = std::ftell(stream_);
  ReadRows(source, 0);
  if (passes_ == 2) {
    Quantizer& quantizer = TheQuantizer();
    quantizer.SelectColors(TheSettings().nColorsCreatePal);
    image_.SetColorTable(quantizer.GetColorMap());
    if (dither_) quantizer.ResetDither();
    // The run-length counters carry over from the first pass.
    if (!source.SeekTo(firstPixel)) Fatal("Premature EOF in Targa file");
    ReadRows(source, 1);
  }
  // A file cut short in its pixels keeps its filled rows but is reported as partly read.
  if (source.RanOut()) Fatal("Premature EOF in Targa file");
  if (!quiet_) ProgressEnd();
}

}  // namespace

bool TgaRead(DIBImage& image) { return RunFileReadContext(image, activeRead); }

bool TgaReadQuiet(DIBImage& image, FILE* stream, int boxWidth, int boxHeight) {
  return RunQuietReadContext(image, stream, boxWidth, boxHeight, activeRead);
}

void TgaAbortLoad(DIBImage& image) {
  if (activeRead) activeRead->Abort();
}
