// The BMP writer: Windows or OS/2 variant by the format code, at the depth the colour count
// needs; 1 and 4-bit rows are packed one at a time, 8 and 24-bit rows go out in one write.
#include <algorithm>
#include <cstring>
#include <vector>

#include "base/atomic_file.h"
#include "formats/bmp_codec.h"
#include "formats/bmp_header.h"
#include "formats/file_message.h"
#include "formats/progress.h"
#include "image/dib_image.h"

namespace {

constexpr char kErrorWriting[] = "Error writing:\n\n%s";

// Index bits of `bits`-deep pixels into a row, the first pixel in the high bits of its byte.
void PackRow(const uint8_t* pixels, uint8_t* out, int width, int bits) {
  int perByte = 8 / bits;
  uint8_t mask = uint8_t((1 << bits) - 1);
  for (int x = 0; x < width; ++x) {
    int shift = (perByte - 1 - x % perByte) * bits;
    out[x / perByte] |= uint8_t((pixels[x] & mask) << shift);
  }
}

class BmpWriter {
 public:
  explicit BmpWriter(DIBImage& image)
      : image_(image), os2_(image.GetFormatCode() == FormatCode::Os2Bmp) {}
  bool Write();

 private:
  int TableEntries() const;
  bool WriteHeaders();
  bool WriteColorTable();
  bool WritePackedRows();
  bool Put(const void* bytes, uint64_t count) {
    return image_.Output().Write(bytes, size_t(count));
  }
  bool Fail();

  DIBImage& image_;
  const bool os2_;
  BitmapInfoHeader header_;
  int colors_ = 0;
  int depth_ = 0;
  uint64_t pixelBytes_ = 0;
  bool progressShown_ = false;
};

bool BmpWriter::Write() {
  ImageLock lock(image_);
  if (!lock) {
    WarnAboutFile(kNotEnoughMemory, image_);
    return false;
  }
  header_ = image_.Header();
  // Planes other than 1 make peer readers refuse the file; no picture has more than one.
  header_.biPlanes = 1;
  colors_ = image_.GetSaveColorCount();
  depth_ = image_.GetSaveBitCount();
  pixelBytes_ = RowStride(uint64_t(header_.biWidth), uint32_t(depth_)) * uint64_t(header_.biHeight);
  if (!WriteHeaders() || !WriteColorTable()) return Fail();
  if (depth_ == 1 || depth_ == 4) return WritePackedRows();
  return Put(image_.GetBits(), pixelBytes_) || Fail();
}

// The OS/2 core header has no colours-used field: its readers expect 2^depth entries.
int BmpWriter::TableEntries() const {
  if (colors_ == 0) return 0;
  return os2_ ? 1 << depth_ : colors_;
}

bool BmpWriter::WriteHeaders() {
  uint32_t infoBytes = os2_ ? kBmpCoreHeaderBytes : kBmpInfoHeaderBytes;
  uint64_t tableBytes = uint64_t(TableEntries()) * (os2_ ? 3 : 4);
  uint64_t pixelOffset = kBmpFileHeaderBytes + infoBytes + tableBytes;
  // The file's size fields are 32-bit: a larger picture cannot be a bitmap file.
  if (pixelOffset + pixelBytes_ > UINT32_MAX) return false;

  BmpFileHeader fileHeader;
  fileHeader.fileSize = uint32_t(pixelOffset + pixelBytes_);
  fileHeader.pixelOffset = uint32_t(pixelOffset);
  uint8_t bytes[kBmpFileHeaderBytes + kBmpInfoHeaderBytes];
  StoreBmpFileHeader(fileHeader, bytes);
  if (os2_) {
    StoreBmpCoreHeader(header_, uint16_t(depth_), bytes + kBmpFileHeaderBytes);
  } else {
    BitmapInfoHeader info = header_;
    info.biSize = kBmpInfoHeaderBytes;
    info.biBitCount = uint16_t(depth_);
    info.biCompression = 0;
    info.biSizeImage = uint32_t(pixelBytes_);
    info.biClrUsed = uint32_t(colors_);
    info.biClrImportant = std::min(info.biClrImportant, uint32_t(colors_));
    StoreBmpInfoHeader(info, bytes + kBmpFileHeaderBytes);
  }
  return Put(bytes, kBmpFileHeaderBytes + infoBytes);
}

// Windows entries as stored (blue, green, red, reserved); OS/2 entries blue, green, red.
bool BmpWriter::WriteColorTable() {
  std::vector<RgbQuad> table = image_.GetSaveColorTable();
  table.resize(size_t(TableEntries()));
  if (!os2_) return Put(table.data(), uint64_t(table.size()) * sizeof(RgbQuad));
  std::vector<uint8_t> entries;
  for (const RgbQuad& q : table) entries.insert(entries.end(), {q.blue, q.green, q.red});
  return Put(entries.data(), entries.size());
}

bool BmpWriter::WritePackedRows() {
  int width = header_.biWidth, height = header_.biHeight;
  uint64_t stride = RowStride(uint64_t(width), uint32_t(depth_));
  if (!image_.AllocWorkBuffer(width, false)) {
    WarnAboutFile(kNotEnoughMemory, image_);
    return false;
  }
  ProgressBegin();
  progressShown_ = true;
  uint8_t* row = image_.GetWorkBuffer();
  for (int y = 0; y < height; ++y) {
    // False after a cancel: the save abort has already abandoned the output.
    if (!ProgressStep(image_, y, height)) return false;
    std::memset(row, 0, size_t(stride));
    PackRow(image_.RowPtr(height - 1 - y), row, width, depth_);
    if (!Put(row, stride)) return Fail();
  }
  ProgressEnd();
  image_.FreeWorkBuffer();
  return true;
}

bool BmpWriter::Fail() {
  if (progressShown_) ProgressEnd();
  image_.FreeWorkBuffer();
  WarnAboutFile(kErrorWriting, image_);
  return false;
}

}  // namespace

bool BmpWrite(DIBImage& image) { return BmpWriter(image).Write(); }

void BmpAbortSave(DIBImage& image) {
  image.SetIoMode(IoMode::Idle);
  image.FreeWorkBuffer();
  image.Output().Abandon();
}
