// The load and save dispatch: detection, the codec call inside the I/O mode and the UI lock,
// the resize-on-load rule, the cancel routing, and the file opening the codecs rely on. Each
// run owns the codec session it attaches to the picture.
#include <cstdio>

#include "base/regular_file.h"
#include "base/ui_host.h"
#include "formats/codec.h"
#include "formats/file_message.h"
#include "formats/fit_box.h"
#include "image/codec_session.h"
#include "image/dib_image.h"
#include "settings/settings.h"

namespace {

constexpr char kNotSupported[] = "File type is not supported:\n\n%s";
constexpr char kCannotOpen[] = "Cannot open:\n\n%s";
constexpr char kCannotCreate[] = "Cannot create:\n\n%s";
constexpr char kErrorWriting[] = "Error writing:\n\n%s";

bool IsSaveFormat(FormatCode code) {
  return code >= FormatCode::WindowsBmp && code <= FormatCode::Targa;
}

// Fits a freshly loaded picture to the screen when "ResizeOnLoad" asks for it.
bool ApplyResizeOnLoad(DIBImage& image) {
  int boxWidth = 0, boxHeight = 0;
  Host().ScreenBox(boxWidth, boxHeight);
  if (image.FitToScreenBox(TheSettings().resizeOnLoad, boxWidth, boxHeight)) return true;
  Host().Warn(kNotEnoughMemory);
  return false;
}

}  // namespace

bool DIBImage::FitToScreenBox(int rule, int boxWidth, int boxHeight) {
  int width = Width(), height = Height();
  if (boxWidth < 1 || boxHeight < 1) return true;
  if (!ResizeOnLoadApplies(rule, width, height, boxWidth, boxHeight)) return true;
  FitSize size = FitIntoBox(width, height, boxWidth, boxHeight);
  return Resize(size.width, size.height);
}

bool DIBImage::LoadFile(const std::string& path) {
  // A file that is never read leaves the shown picture as it was, its name and format too.
  std::string previousName = fileName_;
  FormatCode previousCode = formatCode_;
  SetFileName(path);
  FormatCode code = DetectFormat();
  const CodecEntry* codec = FindCodec(code);
  if (!codec || !codec->reader) {
    WarnAboutFile(code == FormatCode::CannotOpen ? kCannotOpen : kNotSupported, *this);
    SetFileName(previousName);
    SetFormatCode(previousCode);
    return false;
  }
  SetFormatCode(code);

  Clear();
  bool loaded = false;
  {
    CodecSession session(*this, IoMode::Loading);
    UiLockScope lock;
    loaded = codec->reader(*this);
  }

  if (loaded) loaded = ApplyResizeOnLoad(*this);
  RebuildPalette();
  return loaded;
}

bool DIBImage::SaveFile(const std::string& path) {
  SetFileName(path);
  CodecSession session(*this, IoMode::Idle);
  if (!CreateForWrite(false)) {
    WarnAboutFile(kCannotCreate, *this);
    return false;
  }
  SetIoMode(IoMode::Saving);
  const CodecEntry* codec = IsSaveFormat(formatCode_) ? FindCodec(formatCode_) : nullptr;
  bool written = false;
  if (codec && codec->writer) {
    UiLockScope lock;
    written = codec->writer(*this);
  } else {
    WarnAboutFile(kNotSupported, *this);
  }
  // Only a complete file replaces the old one; anything less is dropped with the session.
  if (written && !session.output.Commit()) {
    WarnAboutFile(kErrorWriting, *this);
    written = false;
  }
  return written;
}

void DIBImage::AbortIo() {
  if (GetIoMode() != IoMode::Idle) session_->cancelRequested = true;
}

void FinishCancelledRun(DIBImage& image) {
  IoMode mode = image.GetIoMode();
  if (mode == IoMode::Idle) return;
  const CodecEntry* codec = FindCodec(image.GetFormatCode());
  void (*abort)(DIBImage&) = nullptr;
  if (codec) abort = mode == IoMode::Loading ? codec->abortLoad : codec->abortSave;
  if (abort)
    abort(image);
  else
    image.SetIoMode(IoMode::Idle);
}

bool DIBImage::OpenForRead(bool closeAfter) {
  CloseReadStream();
  if (!closeAfter && !session_) return false;  // nowhere to keep the stream
  FILE* stream = OpenRegularFile(fileName_);
  if (!stream) return false;
  if (closeAfter)
    std::fclose(stream);
  else
    session_->readStream = stream;
  return true;
}

bool DIBImage::CreateForWrite(bool closeAfter) {
  if (!session_ || !session_->output.Open(fileName_)) return false;
  // Asked only whether the file can be made: nothing is left behind, the target untouched.
  if (closeAfter) session_->output.Abandon();
  return true;
}
