// The GIF reader: signature, screen descriptor and colour tables, the search for the first
// image past any extensions, then the LZW rows in plain or interlaced order.
#include <cstring>
#include <string>

#include "base/texts.h"
#include "base/ui_host.h"
#include "colour/quantizer.h"
#include "formats/byte_order.h"
#include "formats/bytes_left.h"
#include "formats/codec.h"
#include "formats/codec_reader.h"
#include "formats/gif_codec.h"
#include "formats/gif_tables.h"
#include "formats/lzw_decoder.h"
#include "formats/pixel_ceiling.h"
#include "formats/progress.h"
#include "image/dib_image.h"
#include "settings/settings.h"

namespace {

// The row (from the top) that decoded row `i` belongs to.
int PictureRow(int i, int height, bool interlaced) {
  if (!interlaced) return i;
  int pass1 = (height + 7) / 8;
  int pass2 = pass1 + (height + 3) / 8;
  int pass3 = pass2 + (height + 1) / 4;
  if (i < pass1) return 8 * i;
  if (i < pass2) return 8 * (i - pass1) + 4;
  if (i < pass3) return 4 * (i - pass2) + 2;
  return 2 * (i - pass3) + 1;
}

// The most pixels `bytes` bytes of LZW data can decode to: every code takes at least
// minCodeSize + 1 bits; the n-th code after a clear stands for at most n bytes (each string
// added is one byte longer than a string already decoded), and none for more than the 4096
// entries of the string table.
uint64_t MostLzwPixels(uint64_t bytes, int minCodeSize) {
  constexpr uint64_t kLongest = LzwDecodeTables::kCodes;
  uint64_t codes = bytes * 8 / uint64_t(minCodeSize + 1);
  if (codes <= kLongest) return codes * (codes + 1) / 2;
  return kLongest * (kLongest + 1) / 2 + (codes - kLongest) * kLongest;
}

// The working state of one read. Fatal errors and refused warnings end in Abort(), which
// throws to the entry point.
class GifReadContext : public LzwInput {
 public:
  GifReadContext(DIBImage& image, FILE* stream, bool quiet);
  ~GifReadContext() override;

  void Run();
  [[noreturn]] void Abort();

  int ReadSubBlock(uint8_t* data) override;
  bool AcceptCorruptCode() override { return Warning("Corrupt data in GIF file"); }

 private:
  [[noreturn]] void Fatal(const std::string& text);
  bool Warning(const std::string& text);
  void ReadExact(uint8_t* data, size_t bytes, const char* shortText);
  int ReadByte();
  void ReadSignature();
  void ReadScreen();
  void FindImage();
  void SkipSubBlocks();
  void ReadColorTable(uint8_t flags);
  void ReadImageDescriptor();
  bool FileCanHoldPicture(int minCodeSize);
  void CreatePicture();
  void DecodeRows(int minCodeSize);
  void StepRow(int i);

  DIBImage& image_;
  FILE* stream_;
  bool quiet_;
  bool mapToWindows16_ = false;
  bool dither_ = false;
  uint8_t colorTable_[kColorTableBytes] = {};
  int colorCount_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool interlaced_ = false;
};

GifReadContext* activeRead = nullptr;

GifReadContext::GifReadContext(DIBImage& image, FILE* stream, bool quiet)
    : image_(image), stream_(stream), quiet_(quiet) {}

GifReadContext::~GifReadContext() { image_.FreeWorkBuffer(); }

void GifReadContext::Abort() {
  image_.FreeWorkBuffer();
  if (!quiet_) {
    ProgressEnd();
    image_.SetIoMode(IoMode::Idle);
  }
  throw CodecAbort{};
}

void GifReadContext::Fatal(const std::string& text) {
  if (!quiet_) Host().Warn(text);
  Abort();
}

bool GifReadContext::Warning(const std::string& text) {
  if (quiet_) return true;
  if (!Host().AskOkCancel(text + "\n\nDo you want to continue ?")) Abort();
  return true;
}

void GifReadContext::ReadExact(uint8_t* data, size_t bytes, const char* shortText) {
  if (std::fread(data, 1, bytes, stream_) != bytes) Fatal(shortText);
}

int GifReadContext::ReadByte() {
  int c = std::getc(stream_);
  if (c == EOF) Fatal("Premature EOF in GIF file");
  return c;
}

int GifReadContext::ReadSubBlock(uint8_t* data) {
  int length = std::getc(stream_);
  if (length == EOF) Fatal("Premature EOF in GIF file");
  if (length > 0) ReadExact(data, size_t(length), "Premature EOF in GIF file");
  return length;
}

void GifReadContext::SkipSubBlocks() {
  uint8_t scratch[255];
  while (ReadSubBlock(scratch) > 0) {
  }
}

void GifReadContext::ReadSignature() {
  uint8_t signature[6];
  if (std::fread(signature, 1, 6, stream_) != 6 || std::memcmp(signature, "GIF", 3) != 0)
    Fatal("Not a GIF file");
  if (std::memcmp(signature + 3, "87a", 3) != 0 && std::memcmp(signature + 3, "89a", 3) != 0) {
    char text[64];
    std::snprintf(text, sizeof text, "Unexpected GIF version number '%c%c%c'", signature[3],
                  signature[4], signature[5]);
    Warning(text);
  }
}

// Fills the colour table from a file table of 2^((flags & 7) + 1) red, green, blue triples
// (at most 256, so the 256 slots always hold it).
void GifReadContext::ReadColorTable(uint8_t flags) {
  colorCount_ = 2 << (flags & 7);
  if (!(flags & 0x80)) return;
  uint8_t triples[3 * kMaxColors];
  ReadExact(triples, size_t(3 * colorCount_), "Premature EOF in GIF file");
  for (int i = 0; i < colorCount_; ++i) {
    colorTable_[4 * i + 0] = triples[3 * i + 2];
    colorTable_[4 * i + 1] = triples[3 * i + 1];
    colorTable_[4 * i + 2] = triples[3 * i + 0];
    colorTable_[4 * i + 3] = 0;
  }
}

void GifReadContext::ReadScreen() {
  uint8_t screen[7];
  ReadExact(screen, sizeof screen, "Short file");
  ReadColorTable(screen[4]);
}

void GifReadContext::FindImage() {
  for (;;) {
    int c = ReadByte();
    if (c == ';') Fatal("Too few images in GIF file");
    if (c == ',') return;
    if (c == '!') {
      ReadByte();  // the extension's label
      SkipSubBlocks();
      continue;
    }
    char text[64];
    std::snprintf(text, sizeof text, "Bogus input char 0x%02x, ignoring", c);
    Warning(text);
  }
}

void GifReadContext::ReadImageDescriptor() {
  uint8_t descriptor[9];
  ReadExact(descriptor, sizeof descriptor, "Premature EOF in GIF file");
  width_ = ReadLe16(descriptor + 4);
  height_ = ReadLe16(descriptor + 6);
  uint8_t flags = descriptor[8];
  if (flags & 0x80) ReadColorTable(flags);
  interlaced_ = (flags & 0x40) != 0;
}

// Checked before the picture is allocated; a stream of unknown length (not a plain file) is
// trusted.
bool GifReadContext::FileCanHoldPicture(int minCodeSize) {
  int64_t left = BytesLeft(stream_);
  if (left < 0) return true;
  return uint64_t(width_) * uint64_t(height_) <= MostLzwPixels(uint64_t(left), minCodeSize);
}

// A palette picture with the file's colours, or with the 16 fixed colours when the
// quantizing options ask for them on reading.
void GifReadContext::CreatePicture() {
  const Settings& settings = TheSettings();
  mapToWindows16_ = settings.needQuantizeRead && settings.useSysPalette;
  dither_ = settings.useDithering != 0;
  Quantizer& quantizer = TheQuantizer();
  int count = colorCount_;
  const uint8_t* table = colorTable_;
  if (mapToWindows16_) {
    count = quantizer.SetWindows16Map();
    if (dither_) quantizer.ResetDither();
    quantizer.SetSourcePalette(colorTable_, colorCount_);
    table = quantizer.GetColorMap();
  }
  image_.SetNaturalSize(width_, height_);
  if (!PictureSizeAllowed(width_, height_, image_, quiet_)) Abort();
  if (!image_.Create(width_, height_, false, table, count, 0)) Fatal(kNotEnoughMemory);
  if (mapToWindows16_ && !image_.AllocWorkBuffer(width_, false)) Fatal(kNotEnoughMemory);
}

// Progress once every 32 rows, plain message dispatching on the others.
void GifReadContext::StepRow(int i) {
  if (quiet_) return;
  bool goOn = (i % 32 == 0) ? ProgressStep(image_, i, height_) : ProgressPump(image_);
  if (!goOn) Abort();
}

void GifReadContext::DecodeRows(int minCodeSize) {
  GifTables* tables = TheGifTables();
  if (!tables) Fatal(kNotEnoughMemory);
  LzwDecoder decoder(tables->decode, *this, minCodeSize);
  ImageLock lock(image_);
  if (!lock) Fatal(kNotEnoughMemory);
  Quantizer& quantizer = TheQuantizer();
  uint8_t* work = image_.GetWorkBuffer();
  if (!quiet_) ProgressBegin();
  for (int i = 0; i < height_; ++i) {
    StepRow(i);
    uint8_t* row = image_.RowPtr(PictureRow(i, height_, interlaced_));
    if (!decoder.ReadBytes(mapToWindows16_ ? work : row, width_)) {
      Fatal(decoder.StoppedOnCorruptCode() ? "Corrupt data in GIF file"
                                           : "Premature EOF in GIF file");
    }
    if (!mapToWindows16_) continue;
    if (dither_)
      quantizer.DitherIndexRow(work, row, width_);
    else
      quantizer.MapIndexRow(work, row, width_);
  }
}

void GifReadContext::Run() {
  ReadSignature();
  ReadScreen();
  FindImage();
  ReadImageDescriptor();
  if (width_ == 0 || height_ == 0) Fatal("Empty GIF image");
  int minCodeSize = ReadByte();
  if (minCodeSize < 2 || minCodeSize > 11) {
    char text[64];
    std::snprintf(text, sizeof text, "Bogus codesize %d", minCodeSize);
    Fatal(text);
  }
  // A header that promises more pixels than the rest of the file could hold would only make a
  // huge picture of zeros.
  if (!FileCanHoldPicture(minCodeSize)) Fatal("Premature EOF in GIF file");
  CreatePicture();
  DecodeRows(minCodeSize);
  if (!quiet_) ProgressEnd();
}

}  // namespace

bool GifRead(DIBImage& image) { return RunFileReadContext(image, activeRead); }

bool GifReadQuiet(DIBImage& image, FILE* stream, int boxWidth, int boxHeight) {
  return RunQuietReadContext(image, stream, boxWidth, boxHeight, activeRead);
}

void GifAbortLoad(DIBImage& image) {
  if (activeRead) activeRead->Abort();
}
