// The JPEG codec on the program's side of the bridge: settings to parameters, the picture
// the decoder fills, rows for the encoder, messages, questions, captions and cancels.
#include "formats/jpeg_codec.h"

#include <string>

#include "base/atomic_file.h"
#include "base/regular_file.h"
#include "base/ui_host.h"
#include "colour/quantizer.h"
#include "formats/codec_rows.h"
#include "formats/file_message.h"
#include "formats/jpeg_bridge.h"
#include "formats/jpeg_params.h"
#include "formats/pixel_ceiling.h"
#include "formats/progress.h"
#include "image/dib_image.h"
#include "settings/settings.h"

namespace {

constexpr char kAbortDecompression[] = ".\nAbort decompression?";
constexpr char kAbortCompression[] = ".\nAbort compression?";
constexpr char kCannotOpen[] = "Cannot open:\n\n%s";
constexpr char kCannotCreate[] = "Cannot create:\n\n%s";

// Captions by stage (Starting, Finishing).
constexpr const char* kDecompressionCaptions[] = {"starting decompression...",
                                                  "finishing decompression..."};
constexpr const char* kCompressionCaptions[] = {"starting compression...",
                                                "finishing compression..."};

// The one JPEG read or write in progress, so that the abort routines can reach it.
struct RunningOperation {
  DIBImage* image = nullptr;
  bool cancelled = false;
};
RunningOperation* running = nullptr;

class OperationScope {
 public:
  explicit OperationScope(DIBImage& image) : previous_(running) {
    state_.image = &image;
    running = &state_;
  }
  ~OperationScope() { running = previous_; }
  OperationScope(const OperationScope&) = delete;
  OperationScope& operator=(const OperationScope&) = delete;
  RunningOperation& State() { return state_; }

 private:
  RunningOperation state_;
  RunningOperation* previous_;
};

void CancelRunning(const DIBImage& image) {
  if (running && running->image == &image) running->cancelled = true;
}

// The colour table of a quantized picture from the library's map: grayscale output repeats its
// one component, colour output has components 0, 1, 2 as blue, green, red.
void BuildColorTable(const JpegOutput& output, uint8_t* table) {
  bool gray = output.components == 1;
  for (int i = 0; i < output.colorCount; ++i) {
    uint8_t* quad = table + 4 * i;
    for (int c = 0; c < 3; ++c) quad[c] = output.colorMap[gray ? 0 : c][i];
    quad[3] = 0;
  }
}

// The picture a decode fills, kept locked while the library writes into it.
class PictureSink : public JpegDecodeSink {
 public:
  PictureSink(DIBImage& image, RunningOperation& operation, bool quiet)
      : image_(image), operation_(operation), quiet_(quiet) {}
  ~PictureSink() {
    if (locked_) image_.Unlock();
  }
  PictureSink(const PictureSink&) = delete;
  PictureSink& operator=(const PictureSink&) = delete;

  // The library's own buffers can be as large as the picture: judged before they exist.
  bool HeaderRead(int width, int height, JpegDecodeParams&) override {
    return PictureSizeAllowed(width, height, image_, quiet_);
  }

  bool CreatePicture(const JpegOutput& output, uint8_t*& topRow, ptrdiff_t& rowStep) override {
    uint8_t table[kColorTableBytes] = {};
    if (output.quantized) BuildColorTable(output, table);
    if (!image_.Create(output.width, output.height, !output.quantized,
                       output.quantized ? table : nullptr, output.colorCount, 0) ||
        !image_.Lock()) {
      NoMemory();
      return false;
    }
    locked_ = true;
    topRow = image_.RowPtr(0);
    rowStep = -ptrdiff_t(image_.GetRowStride());  // rows are stored bottom-up
    return true;
  }

 protected:
  virtual void NoMemory() {}

  DIBImage& image_;
  RunningOperation& operation_;

 private:
  const bool quiet_;
  bool locked_ = false;
};

// A palette was asked for but the library could not make one (CMYK and YCCK files, fewer
// than 8 colours to choose): the true-colour picture is reduced with our own quantizer, to
// the same colours.
bool ReduceToAskedColors(DIBImage& image, const JpegDecodeParams& params) {
  int width = 0, height = 0;
  // During the read the picture counts as not there yet, so its block is asked for itself.
  if (!params.quantize || !image.GetSize(width, height) || !image.IsTrueColor()) return true;
  bool windows16 = params.fixedMap != nullptr;
  return image.ConvertDepth(params.desiredColors, params.dither != JpegDither::None, windows16);
}

// A read in the open: captions, progress, messages and questions through the host.
class ReaderSink : public PictureSink {
 public:
  ReaderSink(DIBImage& image, RunningOperation& operation) : PictureSink(image, operation, false) {}

  void Stage(JpegStage stage) override { Host().ShowCaption(kDecompressionCaptions[int(stage)]); }

  bool Progress(int percent) override {
    switch (JpegProgressRule(percent, lastPercent_)) {
      case JpegProgressAction::Report:
        lastPercent_ = percent;
        if (!ProgressPercent(image_, percent)) operation_.cancelled = true;
        break;
      case JpegProgressAction::Pump:
        if (!ProgressPump(image_)) operation_.cancelled = true;
        break;
      case JpegProgressAction::Nothing:
        break;
    }
    return !operation_.cancelled;
  }

  void Error(const char* text) override { Host().Warn(text); }
  bool Warning(const char* text) override {
    return Host().AskYesNo(text + std::string(kAbortDecompression)) || operation_.cancelled;
  }

 protected:
  void NoMemory() override { Host().Warn(kNotEnoughMemory); }

 private:
  int lastPercent_ = -1;
};

// A thumbnail read: silent, at the scale that suits the box.
class QuietSink : public PictureSink {
 public:
  QuietSink(DIBImage& image, RunningOperation& operation, int boxWidth, int boxHeight)
      : PictureSink(image, operation, true), boxWidth_(boxWidth), boxHeight_(boxHeight) {}

  bool HeaderRead(int width, int height, JpegDecodeParams& params) override {
    image_.SetNaturalSize(width, height);
    params.scaleDenominator = ThumbnailScaleDenominator(width, height, boxWidth_, boxHeight_);
    return PictureSink::HeaderRead(width, height, params);
  }

 private:
  int boxWidth_;
  int boxHeight_;
};

// A read nobody watches: whatever would be shown or asked ends it instead.
class UnattendedSink : public PictureSink {
 public:
  UnattendedSink(DIBImage& image, RunningOperation& operation, uint64_t pixelCeiling,
                 const std::atomic<bool>& stop)
      : PictureSink(image, operation, true), pixelCeiling_(pixelCeiling), stop_(stop) {}

  bool HeaderRead(int width, int height, JpegDecodeParams&) override {
    return pixelCeiling_ == 0 || uint64_t(width) * uint64_t(height) <= pixelCeiling_;
  }
  bool Progress(int) override { return !stop_.load(std::memory_order_relaxed); }
  bool Warning(const char*) override { return true; }

 private:
  uint64_t pixelCeiling_;
  const std::atomic<bool>& stop_;
};

// Picture rows for the encoder: 24-bit rows as they are, 8-bit rows through the colour table.
class WriterSink : public JpegEncodeSink {
 public:
  WriterSink(DIBImage& image, RunningOperation& operation)
      : image_(image), operation_(operation), trueColor_(image.IsTrueColor()) {}

  const uint8_t* Row(int y, uint8_t* scratch) override {
    const uint8_t* row = image_.RowPtr(y);
    if (trueColor_) return row;
    const uint8_t* table = image_.GetColorTable();
    int width = image_.Width();
    for (int x = 0; x < width; ++x) {
      const uint8_t* quad = table + 4 * row[x];
      scratch[3 * x] = quad[0];
      scratch[3 * x + 1] = quad[1];
      scratch[3 * x + 2] = quad[2];
    }
    return scratch;
  }

  void Stage(JpegStage stage) override { Host().ShowCaption(kCompressionCaptions[int(stage)]); }

  bool Progress(int done, int total) override {
    if (!ProgressStep(image_, done, total)) operation_.cancelled = true;
    return !operation_.cancelled;
  }

  void Error(const char* text) override { Host().Warn(text); }
  bool Warning(const char* text) override {
    return Host().AskYesNo(text + std::string(kAbortCompression)) || operation_.cancelled;
  }

 private:
  DIBImage& image_;
  RunningOperation& operation_;
  bool trueColor_;
};

}  // namespace

bool JpegReader(DIBImage& image) {
  if (!image.OpenForRead(true)) return false;
  FILE* stream = OpenRegularFile(image.GetFileName());
  if (!stream) {
    WarnAboutFile(kCannotOpen, image);
    return false;
  }
  image.SetFormatCode(FormatCode::Jpeg);
  OperationScope operation(image);
  JpegDecodeParams params = JpegReaderParams(TheSettings(), TheQuantizer());
  bool ok;
  {
    ReaderSink sink(image, operation.State());
    ok = JpegDecompress(stream, params, sink);
  }
  std::fclose(stream);
  if (!ReduceToAskedColors(image, params)) {
    Host().Warn(kNotEnoughMemory);
    ok = false;
  }
  if (!ok) image.SetIoMode(IoMode::Idle);
  ProgressEnd();
  return ok;
}

bool JpegReadUnattended(DIBImage& image, const std::string& path, const JpegDecodeParams& params,
                        uint64_t pixelCeiling, const std::atomic<bool>& stop) {
  FILE* stream = OpenRegularFile(path);
  if (!stream) return false;
  // Kept out of the running-read record: no abort routine is meant for this read.
  RunningOperation unlisted;
  JpegDecodeParams watched = params;
  watched.reportProgress = true;  // where `stop` is seen
  bool ok;
  {
    UnattendedSink sink(image, unlisted, pixelCeiling, stop);
    ok = JpegDecompress(stream, watched, sink);
  }
  std::fclose(stream);
  if (ok && params.quantize && image.IsTrueColor()) ok = false;
  if (!ok) image.Clear();
  return ok;
}

bool JpegQuietReader(DIBImage& image, FILE* stream, int boxWidth, int boxHeight) {
  OperationScope operation(image);
  JpegDecodeParams params = JpegQuietReaderParams(TheSettings(), TheQuantizer());
  bool ok;
  {
    QuietSink sink(image, operation.State(), boxWidth, boxHeight);
    ok = JpegDecompress(stream, params, sink);
  }
  if (!ok || !ReduceToAskedColors(image, params)) {
    image.Clear();
    return false;
  }
  image.FitInside(boxWidth, boxHeight);
  return true;
}

FormatCode JpegHeaderReader(DIBImage& image, int& width, int& height) {
  FILE* stream = OpenRegularFile(image.GetFileName());
  if (!stream) return FormatCode::CannotOpen;
  int fileWidth = 0, fileHeight = 0;
  bool ok = JpegReadSize(stream, fileWidth, fileHeight);
  std::fclose(stream);
  if (!ok) return FormatCode::NotSupported;
  image.SetSniffedSize(fileWidth, fileHeight);
  width = fileWidth;
  height = fileHeight;
  return FormatCode::Jpeg;
}

bool JpegWriter(DIBImage& image) {
  AtomicFile& output = image.Output();
  if (!output.IsOpen()) {
    WarnAboutFile(kCannotCreate, image);
    return false;
  }
  JpegEncodeParams params = JpegWriterParams(TheSettings(), image);
  OperationScope operation(image);
  bool ok = false;
  {
    ImageLock lock(image);
    if (!lock) {
      Host().Warn(kNotEnoughMemory);
    } else {
      WriterSink sink(image, operation.State());
      ProgressBegin();
      ok = JpegCompress(output.Stream(), params, sink);
    }
  }
  if (!ok) {
    output.Abandon();
    image.SetIoMode(IoMode::Idle);
  }
  ProgressEnd();
  return ok;
}

void JpegLoadAbort(DIBImage& image) { CancelRunning(image); }

void JpegSaveAbort(DIBImage& image) { CancelRunning(image); }

const CodecEntry kJpegCodec = {
    FormatCode::Jpeg, JpegReader,    JpegWriter,    JpegQuietReader,
    JpegHeaderReader, JpegLoadAbort, JpegSaveAbort,
};
