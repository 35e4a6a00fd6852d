// The BMP reader: judges the header, checks that the file holds what the header promises
// before allocating, then reads the colour table and rows into an 8-bit or 24-bit block,
// quantizing or remapping to the Windows colours when the settings ask for a palette.
// Run-length coded rows become 8-bit rows and 16 or 32-bit pixels 24-bit ones on the way in,
// so every later step sees the kinds of the uncompressed files.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/file_reads.h"
#include "colour/quantizer.h"
#include "formats/bmp_bitfields.h"
#include "formats/bmp_codec.h"
#include "formats/bmp_header.h"
#include "formats/bmp_rle.h"
#include "formats/byte_order.h"
#include "formats/file_message.h"
#include "formats/pixel_ceiling.h"
#include "formats/progress.h"
#include "image/dib_image.h"
#include "settings/settings.h"

namespace {

constexpr char kShortFile[] = "Short file: %s";
constexpr char kNotBitmap[] = "Not a BITMAP file:\n\n%s";

// One pixel per byte from a 1-bit row (most significant bit first) or a 4-bit row (left pixel
// in the high nibble).
void ExpandRow(const uint8_t* in, uint8_t* out, int width, int bits) {
  for (int x = 0; x < width; ++x) {
    if (bits == 1)
      out[x] = (in[x >> 3] >> (7 - (x & 7))) & 1;
    else
      out[x] = (x & 1) ? in[x >> 1] & 0x0F : in[x >> 1] >> 4;
  }
}

// The working state of one read.
class BmpReader {
 public:
  // `asStored`: no quantizing or remapping on the way in, whatever the settings ask.
  BmpReader(DIBImage& image, bool quiet, bool asStored = false)
      : image_(image),
        quiet_(quiet),
        remap16_(!asStored && settings_.useSysPalette),
        quantize_(!asStored && (settings_.needQuantizeRead || remap16_)) {}
  bool Read();

 private:
  // The coded pixels straight from the file, with progress by rows.
  class RleFromFile : public BmpRleSource {
   public:
    RleFromFile(BmpReader& reader, int total) : reader_(reader), total_(total) {}
    bool Read(uint8_t* bytes, size_t count) override { return reader_.ReadBytes(bytes, count); }
    // Each row is announced as it starts, as the packed rows are.
    bool RowsDone(int rows) override {
      return rows >= reader_.height_ || reader_.Step(rows, total_);
    }

   private:
    BmpReader& reader_;
    int total_;
  };

  bool ReadInformationHeader();
  bool JudgeHeader();
  bool ReadChannelMasks();
  bool FileHoldsPixels();
  bool ReadPalettePicture();
  bool ReadColorTable();
  bool ReadPackedRows();
  bool ReadRleRows();
  bool RemapToWindows16(int start, int total);
  bool ReadTrueColorPicture();
  bool ReadUnpackedRows();
  bool ReadTrueColorRow(uint8_t* out);
  bool ReadQuantizedPicture();
  bool QuantizePass(int start, int total, bool prescan);
  bool Finish();

  bool Fail(const char* message);
  bool AllocateBlock(int bits);
  bool SeekToPixels();
  bool ReadBytes(void* buffer, uint64_t bytes);
  void FlipTopDownRows();
  uint8_t* ColorArea() { return block_.data() + kHeaderBytes; }
  uint8_t* MemoryRow(int fileRow);
  void BeginProgress();
  bool Step(int done, int total);
  void EndProgress();

  DIBImage& image_;
  const bool quiet_;
  const Settings& settings_ = TheSettings();
  const bool remap16_;   // palette pictures onto the 16 Windows colours
  const bool quantize_;  // true-colour files into palette pictures
  FILE* file_ = nullptr;
  BmpFileHeader fileHeader_;
  BitmapInfoHeader header_;
  uint8_t headerBytes_[kBmpLargestHeaderBytes] = {};
  uint32_t headerSize_ = 0;  // as stored in the file
  bool os2_ = false;
  int fileBits_ = 0;
  uint32_t compression_ = kBmpUncompressed;
  BmpPixelUnpacker unpacker_{BmpChannelMasks{}, 32};
  Block fileRow_;  // one 16 or 32-bit row as the file holds it
  int width_ = 0;
  int height_ = 0;
  bool topDown_ = false;
  int colors_ = 0;
  uint64_t stride_ = 0;  // of the rows in memory
  Block block_;
  bool progressShown_ = false;
};

bool BmpReader::Read() {
  // A stream already in the session (a picture held in memory) is read as it is.
  if (!image_.ReadStream() && !image_.OpenForRead(false)) return false;
  file_ = image_.ReadStream();
  uint8_t bytes[kBmpFileHeaderBytes];
  if (!ReadBytes(bytes, sizeof bytes)) return Fail(kShortFile);
  fileHeader_ = ParseBmpFileHeader(bytes);
  if (fileHeader_.type != kBmpType) return Fail(kNotBitmap);
  image_.SetFormatCode(FormatCode::WindowsBmp);
  if (!ReadInformationHeader() || !JudgeHeader() || !ReadChannelMasks()) return false;
  if (!FileHoldsPixels()) return Fail(kShortFile);
  return fileBits_ > 8 ? ReadTrueColorPicture() : ReadPalettePicture();
}

// The Windows header, or the OS/2 core header widened to one. A header of a size not read
// is taken as 40 bytes for judging. The colour table follows the header directly, whatever
// the pixel offset says.
bool BmpReader::ReadInformationHeader() {
  if (!ReadBytes(headerBytes_, 4)) return Fail(kShortFile);
  headerSize_ = ReadLe32(headerBytes_);
  os2_ = headerSize_ == kBmpCoreHeaderBytes;
  uint32_t size = os2_ || KnownWindowsHeaderSize(headerSize_) ? headerSize_ : kBmpInfoHeaderBytes;
  if (!ReadBytes(headerBytes_ + 4, size - 4)) return Fail(kShortFile);
  if (os2_) {
    image_.SetFormatCode(FormatCode::Os2Bmp);
    header_ = Os2CoreToInfoHeader(headerBytes_);
  } else {
    header_ = ParseBmpInfoHeader(headerBytes_);
  }
  return true;
}

bool BmpReader::JudgeHeader() {
  if (const char* refusal = JudgeBmpHeader(headerSize_, header_)) return Fail(refusal);
  compression_ = header_.biCompression;
  topDown_ = header_.biHeight < 0;
  width_ = header_.biWidth;
  height_ = int(topDown_ ? -int64_t(header_.biHeight) : header_.biHeight);
  fileBits_ = header_.biBitCount;
  return true;
}

// 16 and 32-bit pixels: the masks of a bit-field file (inside a longer header, or after a
// 40-byte one), else the default layout. Masks that overlap, leave the pixel or split a
// channel describe no picture.
bool BmpReader::ReadChannelMasks() {
  if (fileBits_ != 16 && fileBits_ != 32) return true;
  BmpChannelMasks masks = DefaultBmpMasks(fileBits_);
  if (compression_ == kBmpBitFields) {
    uint8_t* at = headerBytes_ + kBmpInfoHeaderBytes;
    if (headerSize_ == kBmpInfoHeaderBytes && !ReadBytes(at, kBmpMaskBytes))
      return Fail(kShortFile);
    masks = ParseBmpMasks(at);
    if (!ValidBmpMasks(masks, fileBits_)) return Fail(kBmpNotWindowsOrOs2);
  }
  unpacker_ = BmpPixelUnpacker(masks, fileBits_);
  return true;
}

// A header may promise far more rows than the file holds: refuse it before allocating. Coded
// data gives at most 255 pixels for each 2 bytes of a run; deltas and an early end may leave
// parts of a picture out, not nearly all of it.
bool BmpReader::FileHoldsPixels() {
  // Measured by seeking, so a file held in memory is measured as one on disk.
  off_t start = ftello(file_);
  if (start < 0 || fseeko(file_, 0, SEEK_END) != 0) return false;
  off_t size = ftello(file_);
  if (size < 0 || fseeko(file_, start, SEEK_SET) != 0) return false;
  uint64_t pixels = uint64_t(width_) * uint64_t(height_);
  bool coded = compression_ == kBmpRle8 || compression_ == kBmpRle4;
  uint64_t pixelBytes = coded ? 2 * ((pixels + 254) / 255)
                              : RowStride(uint64_t(width_), uint32_t(fileBits_)) * uint64_t(height_);
  return uint64_t(size) >= uint64_t(fileHeader_.pixelOffset) + pixelBytes;
}

// ---- 1, 4 and 8 bits ----

bool BmpReader::ReadPalettePicture() {
  uint32_t fullTable = 1u << fileBits_;
  // More colours than the depth can index would run past the 256-slot colour area.
  colors_ = int(header_.biClrUsed == 0 ? fullTable : std::min(header_.biClrUsed, fullTable));
  // Nor does a colour table reach into the pixels that follow it.
  uint32_t tableStart = kBmpFileHeaderBytes + headerSize_;
  uint32_t entryBytes = os2_ ? 3 : 4;
  if (fileHeader_.pixelOffset > tableStart &&
      fileHeader_.pixelOffset < tableStart + uint64_t(colors_) * entryBytes)
    colors_ = std::max(1, int((fileHeader_.pixelOffset - tableStart) / entryBytes));

  header_.biClrUsed = header_.biClrImportant = uint32_t(colors_);
  if (!AllocateBlock(8)) return false;
  if (!ReadColorTable() || !SeekToPixels()) return false;
  if (compression_ == kBmpRle8 || compression_ == kBmpRle4) {
    if (!ReadRleRows()) return false;
    if (remap16_ && !RemapToWindows16(height_, 2 * height_)) return false;
  } else if (fileBits_ == 8) {
    if (!ReadBytes(block_.data() + kHeaderBytes + kColorTableBytes, stride_ * height_))
      return Fail(kShortFile);
    FlipTopDownRows();
    if (remap16_) {
      BeginProgress();
      if (!RemapToWindows16(0, height_)) return false;
    }
  } else {
    if (!ReadPackedRows()) return false;
    if (remap16_ && !RemapToWindows16(height_, 2 * height_)) return false;
  }
  return Finish();
}

bool BmpReader::ReadColorTable() {
  uint8_t* area = ColorArea();
  if (!os2_) return ReadBytes(area, uint64_t(colors_) * 4) || Fail(kShortFile);
  for (int i = 0; i < colors_; ++i, area += 4) {
    if (!ReadBytes(area, 3)) return Fail(kShortFile);
    area[3] = 0;
  }
  return true;
}

bool BmpReader::ReadPackedRows() {
  uint64_t fileStride = RowStride(uint64_t(width_), uint32_t(fileBits_));
  if (!image_.AllocWorkBuffer(width_, false)) return Fail(kNotEnoughMemory);
  int total = remap16_ ? 2 * height_ : height_;
  BeginProgress();
  for (int row = 0; row < height_; ++row) {
    if (!Step(row, total)) return false;
    if (!ReadBytes(image_.GetWorkBuffer(), fileStride)) return Fail(kShortFile);
    ExpandRow(image_.GetWorkBuffer(), MemoryRow(row), width_, fileBits_);
  }
  if (!remap16_) EndProgress();
  image_.FreeWorkBuffer();
  return true;
}

// Coded rows decoded into the 8-bit rows; pixels the data skips keep index 0.
bool BmpReader::ReadRleRows() {
  int total = remap16_ ? 2 * height_ : height_;
  BeginProgress();
  if (!Step(0, total)) return false;
  RleFromFile source(*this, total);
  BmpRleRows rows{block_.data() + kHeaderBytes + kColorTableBytes, stride_, width_, height_};
  switch (DecodeBmpRle(source, fileBits_, rows)) {
    case BmpRleResult::Complete:
      break;
    case BmpRleResult::DataEnded:
      return Fail(kShortFile);
    case BmpRleResult::OutsidePicture:
      return Fail(kBmpNotWindowsOrOs2);
    case BmpRleResult::Cancelled:
      return false;
  }
  if (!remap16_) EndProgress();
  return true;
}

// The palette picture mapped onto the 16 fixed Windows colours, row by row from the bottom.
bool BmpReader::RemapToWindows16(int start, int total) {
  if (colors_ >= 2) {
    Quantizer& quantizer = TheQuantizer();
    int count = quantizer.SetWindows16Map();
    quantizer.SetSourcePalette(ColorArea(), colors_);
    if (settings_.useDithering) quantizer.ResetDither();
    if (!image_.AllocWorkBuffer(width_, false)) return Fail(kNotEnoughMemory);
    uint8_t* work = image_.GetWorkBuffer();
    uint8_t* bits = block_.data() + kHeaderBytes + kColorTableBytes;
    for (int row = 0; row < height_; ++row) {
      if (!Step(row + start, total)) return false;
      uint8_t* pixels = bits + uint64_t(row) * stride_;
      std::memcpy(work, pixels, size_t(width_));
      if (settings_.useDithering)
        quantizer.DitherIndexRow(work, pixels, width_);
      else
        quantizer.MapIndexRow(work, pixels, width_);
    }
    image_.FreeWorkBuffer();
    std::memcpy(ColorArea(), quantizer.GetColorMap(), size_t(count) * 4);
    colors_ = count;
    header_.biClrUsed = header_.biClrImportant = uint32_t(count);
  }
  EndProgress();
  return true;
}

// ---- 16, 24 and 32 bits ----

bool BmpReader::ReadTrueColorPicture() {
  if (fileBits_ != 24) {
    fileRow_ = Block::Allocate(RowStride(uint64_t(width_), uint32_t(fileBits_)));
    if (!fileRow_) return Fail(kNotEnoughMemory);
  }
  if (quantize_) return ReadQuantizedPicture();
  // A true-colour picture has no colour table, whatever the file carried.
  header_.biClrUsed = header_.biClrImportant = 0;
  if (!AllocateBlock(24) || !SeekToPixels()) return false;
  if (fileBits_ != 24) {
    if (!ReadUnpackedRows()) return false;
  } else {
    if (!ReadBytes(block_.data() + kHeaderBytes + kColorTableBytes, stride_ * height_))
      return Fail(kShortFile);
    FlipTopDownRows();
  }
  return Finish();
}

// 16 or 32-bit rows widened row by row into the 24-bit rows.
bool BmpReader::ReadUnpackedRows() {
  BeginProgress();
  for (int row = 0; row < height_; ++row)
    if (!Step(row, height_) || !ReadTrueColorRow(MemoryRow(row))) return false;
  EndProgress();
  return true;
}

// The next file row as blue, green, red bytes: 24-bit rows as they are, others unpacked.
bool BmpReader::ReadTrueColorRow(uint8_t* out) {
  if (fileBits_ == 24)
    return ReadBytes(out, RowStride(uint64_t(width_), 24)) || Fail(kShortFile);
  if (!ReadBytes(fileRow_.data(), fileRow_.size())) return Fail(kShortFile);
  unpacker_.UnpackRow(fileRow_.data(), out, width_);
  return true;
}

bool BmpReader::ReadQuantizedPicture() {
  bool fixedColors = remap16_;
  int count = fixedColors ? 16 : std::clamp(settings_.nColorsCreatePal, 1, int(kMaxColors));
  header_.biClrUsed = header_.biClrImportant = uint32_t(count);
  if (!AllocateBlock(8)) return false;
  if (!image_.AllocWorkBuffer(width_, true)) return Fail(kNotEnoughMemory);
  if (!SeekToPixels()) return false;

  Quantizer& quantizer = TheQuantizer();
  if (settings_.useDithering) quantizer.ResetDither();
  BeginProgress();
  if (fixedColors) {
    count = quantizer.SetWindows16Map();
    if (!QuantizePass(0, height_, false)) return false;
  } else {
    quantizer.ClearHistogram();
    if (!QuantizePass(0, 2 * height_, true) || !SeekToPixels()) return false;
    if (settings_.useDithering) quantizer.ResetDither();
    quantizer.SelectColors(count);
    count = quantizer.GetColorMapCount();
    if (!QuantizePass(height_, 2 * height_, false)) return false;
  }
  std::memcpy(ColorArea(), quantizer.GetColorMap(), size_t(count) * 4);
  header_.biClrUsed = header_.biClrImportant = uint32_t(count);
  EndProgress();
  image_.FreeWorkBuffer();
  return Finish();
}

// One pass over the true-colour rows: counted into the histogram, or mapped into the 8-bit
// rows.
bool BmpReader::QuantizePass(int start, int total, bool prescan) {
  Quantizer& quantizer = TheQuantizer();
  uint8_t* work = image_.GetWorkBuffer();
  for (int row = 0; row < height_; ++row) {
    if (!Step(start + row, total) || !ReadTrueColorRow(work)) return false;
    if (prescan)
      quantizer.PrescanRgbRow(work, width_);
    else if (settings_.useDithering)
      quantizer.DitherRgbRow(work, MemoryRow(row), width_);
    else
      quantizer.MapRgbRow(work, MemoryRow(row), width_);
  }
  return true;
}

// ---- Common steps ----

// The block's header is a plain 40-byte one of bottom-up, uncompressed rows.
bool BmpReader::Finish() {
  header_.biSize = kBmpInfoHeaderBytes;
  header_.biCompression = kBmpUncompressed;
  header_.biHeight = height_;
  uint64_t imageBytes = stride_ * uint64_t(height_);
  header_.biSizeImage = imageBytes <= UINT32_MAX ? uint32_t(imageBytes) : 0;
  header_.Write(block_.data());
  image_.CloseReadStream();
  image_.FreeWorkBuffer();
  image_.Attach(std::move(block_));
  return true;
}

bool BmpReader::Fail(const char* message) {
  if (progressShown_) EndProgress();
  image_.CloseReadStream();
  image_.FreeWorkBuffer();
  block_.Reset();
  if (!quiet_ && message) WarnAboutFile(message, image_);
  return false;
}

bool BmpReader::AllocateBlock(int bits) {
  header_.biBitCount = uint16_t(bits);
  stride_ = RowStride(uint64_t(width_), uint32_t(bits));
  if (!PictureSizeAllowed(width_, height_, image_, quiet_)) return Fail(nullptr);
  block_ = Block::Allocate(kHeaderBytes + kColorTableBytes + stride_ * uint64_t(height_));
  if (!block_) return Fail(kNotEnoughMemory);
  image_.SetNaturalSize(width_, height_);
  return true;
}

bool BmpReader::SeekToPixels() {
  return fseeko(file_, off_t(fileHeader_.pixelOffset), SEEK_SET) == 0 || Fail(kShortFile);
}

bool BmpReader::ReadBytes(void* buffer, uint64_t bytes) { return ReadStreamBytes(file_, buffer, bytes); }

// Rows go to memory bottom-up; a top-down file's first row is the top one.
uint8_t* BmpReader::MemoryRow(int fileRow) {
  int row = topDown_ ? height_ - 1 - fileRow : fileRow;
  return block_.data() + kHeaderBytes + kColorTableBytes + uint64_t(row) * stride_;
}

void BmpReader::FlipTopDownRows() {
  if (!topDown_) return;
  uint8_t* bits = block_.data() + kHeaderBytes + kColorTableBytes;
  for (int low = 0, high = height_ - 1; low < high; ++low, --high)
    std::swap_ranges(bits + uint64_t(low) * stride_, bits + uint64_t(low + 1) * stride_,
                     bits + uint64_t(high) * stride_);
}

void BmpReader::BeginProgress() {
  if (quiet_) return;
  ProgressBegin();
  progressShown_ = true;
}

// False after a cancel: the load abort has already closed the file and freed the buffers.
bool BmpReader::Step(int done, int total) {
  return quiet_ || ProgressStep(image_, done, total);
}

void BmpReader::EndProgress() {
  if (!progressShown_) return;
  ProgressEnd();
  progressShown_ = false;
}

}  // namespace

bool BmpRead(DIBImage& image) { return BmpReader(image, false).Read(); }

bool BmpReadAsStored(DIBImage& image) { return BmpReader(image, true, true).Read(); }

bool BmpReadQuiet(DIBImage& image, FILE*, int boxWidth, int boxHeight) {
  if (!BmpReader(image, true).Read()) return false;
  image.FitInside(boxWidth, boxHeight);
  return true;
}

void BmpAbortLoad(DIBImage& image) {
  image.SetIoMode(IoMode::Idle);
  image.FreeWorkBuffer();
  image.CloseReadStream();
  image.Clear();
}
