// The BMP run-length decoder: encoded runs, literal runs padded to 16 bits, and the escapes
// for end of line, end of bitmap and delta moves.
#include "formats/bmp_rle.h"

#include <cstring>

namespace {

enum Escape : uint8_t { kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2 };

class Decoder {
 public:
  Decoder(BmpRleSource& source, int bits, const BmpRleRows& rows)
      : source_(source), bits_(bits), rows_(rows) {}
  BmpRleResult Run();

 private:
  bool Fits(int count) const { return y_ < rows_.height && x_ + count <= rows_.width; }
  uint8_t* Cursor() const { return rows_.bottomRow + uint64_t(y_) * rows_.stride + x_; }
  BmpRleResult EncodedRun(int count, uint8_t value);
  BmpRleResult LiteralRun(int count);
  BmpRleResult Delta();
  bool MoveUp(int rows);
  // The data ran out: complete only when every row had been reached.
  BmpRleResult Ended() const {
    bool lastRowFull = y_ == rows_.height - 1 && x_ == rows_.width;
    return y_ >= rows_.height || lastRowFull ? BmpRleResult::Complete : BmpRleResult::DataEnded;
  }

  BmpRleSource& source_;
  const int bits_;
  const BmpRleRows rows_;
  int x_ = 0;
  int y_ = 0;
};

BmpRleResult Decoder::Run() {
  for (;;) {
    uint8_t code[2];
    if (!source_.Read(code, 2)) return Ended();
    BmpRleResult result = BmpRleResult::Complete;
    if (code[0] > 0) {
      result = EncodedRun(code[0], code[1]);
    } else if (code[1] == kEndOfLine) {
      x_ = 0;
      if (!MoveUp(1)) return BmpRleResult::Cancelled;
    } else if (code[1] == kEndOfBitmap) {
      return BmpRleResult::Complete;
    } else if (code[1] == kDelta) {
      result = Delta();
    } else {
      result = LiteralRun(code[1]);
    }
    if (result != BmpRleResult::Complete) return result;
  }
}

// `count` pixels of one byte (RLE8), or of the byte's two nibbles by turns, high first (RLE4).
BmpRleResult Decoder::EncodedRun(int count, uint8_t value) {
  if (!Fits(count)) return BmpRleResult::OutsidePicture;
  uint8_t* out = Cursor();
  if (bits_ == 8) {
    std::memset(out, value, size_t(count));
  } else {
    for (int i = 0; i < count; ++i) out[i] = (i & 1) ? value & 0x0F : value >> 4;
  }
  x_ += count;
  return BmpRleResult::Complete;
}

// `count` pixels given one by one, their bytes padded to an even number.
BmpRleResult Decoder::LiteralRun(int count) {
  if (!Fits(count)) return BmpRleResult::OutsidePicture;
  size_t bytes = bits_ == 8 ? size_t(count) : size_t(count + 1) / 2;
  uint8_t data[256];
  if (!source_.Read(data, bytes + (bytes & 1))) return BmpRleResult::DataEnded;
  uint8_t* out = Cursor();
  if (bits_ == 8) {
    std::memcpy(out, data, size_t(count));
  } else {
    for (int i = 0; i < count; ++i) out[i] = (i & 1) ? data[i / 2] & 0x0F : data[i / 2] >> 4;
  }
  x_ += count;
  return BmpRleResult::Complete;
}

// A move right and up; it may end just past the last column or row, where nothing is written.
BmpRleResult Decoder::Delta() {
  uint8_t move[2];
  if (!source_.Read(move, 2)) return BmpRleResult::DataEnded;
  if (x_ + move[0] > rows_.width || y_ + move[1] > rows_.height)
    return BmpRleResult::OutsidePicture;
  x_ += move[0];
  if (move[1] > 0 && !MoveUp(move[1])) return BmpRleResult::Cancelled;
  return BmpRleResult::Complete;
}

// Rows above the picture all count as its top edge, where nothing more can be written.
bool Decoder::MoveUp(int rows) {
  y_ = y_ + rows < rows_.height ? y_ + rows : rows_.height;
  return source_.RowsDone(y_);
}

}  // namespace

BmpRleResult DecodeBmpRle(BmpRleSource& source, int bits, const BmpRleRows& rows) {
  return Decoder(source, bits, rows).Run();
}
