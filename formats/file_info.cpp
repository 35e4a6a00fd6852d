// Picture sizes without decoding (the contact-sheet layout), thumbnails through the quiet
// readers, and the fit of a loaded picture into a box.
#include <cstdio>
#include <memory>

#include "base/regular_file.h"
#include "base/ui_host.h"
#include "formats/codec.h"
#include "formats/detect.h"
#include "formats/fit_box.h"
#include "image/codec_session.h"
#include "image/dib_image.h"

namespace {

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

// The JPEG row's header reader when that codec is built, else the plain sniffer (no size).
FormatCode ReadJpegInfo(DIBImage& image) {
  image.SetSniffedSize(0, 0);
  const CodecEntry* jpeg = FindCodec(FormatCode::Jpeg);
  if (!jpeg || !jpeg->headerReader) return SniffJpeg(image);
  int width = 0, height = 0;
  FormatCode code = jpeg->headerReader(image, width, height);
  image.SetSniffedSize(width, height);
  return code;
}

// The quiet readers that take the shared stream, in the order a thumbnail tries them.
constexpr FormatCode kStreamThumbnailFormats[] = {FormatCode::Jpeg, FormatCode::Gif,
                                                  FormatCode::Targa};

bool TryQuietReader(DIBImage& image, FormatCode code, FILE* stream, int boxWidth,
                    int boxHeight) {
  const CodecEntry* codec = FindCodec(code);
  if (!codec || !codec->quietReader) return false;
  if (stream) std::rewind(stream);
  codec->quietReader(image, stream, boxWidth, boxHeight);
  return image.HasPicture();
}

}  // namespace

FormatCode DIBImage::ReadFileInfo(const std::string& path, int& width, int& height) {
  SetFileName(path);
  using Prober = FormatCode (*)(DIBImage&);
  static constexpr Prober kProbers[] = {ReadJpegInfo, SniffGif, SniffTarga, SniffBmp};
  width = height = 0;
  CodecSession session(*this, IoMode::Idle);  // where the sniffers leave the size
  for (Prober probe : kProbers) {
    FormatCode code = probe(*this);
    if (code == FormatCode::NotSupported) continue;
    width = session.sniffedWidth;
    height = session.sniffedHeight;
    return code;
  }
  return FormatCode::NotSupported;
}

void DIBImage::LoadThumbnail(const std::string& path, int boxWidth, int boxHeight) {
  BusyScope busy;
  Clear();
  SetFileName(path);
  CodecSession session(*this, IoMode::Idle);
  std::unique_ptr<FILE, FileCloser> stream(OpenRegularFile(path));
  if (!stream) return;

  bool made = false;
  for (FormatCode code : kStreamThumbnailFormats) {
    made = TryQuietReader(*this, code, stream.get(), boxWidth, boxHeight);
    if (made) break;
  }
  if (!made) {
    stream.reset();  // the BMP reader opens the file by name
    made = TryQuietReader(*this, FormatCode::WindowsBmp, nullptr, boxWidth, boxHeight);
  }
  if (made) RebuildPalette();
}

void DIBImage::FitInside(int boxWidth, int boxHeight) {
  if (boxWidth >= naturalWidth_ && boxHeight >= naturalHeight_) return;
  int width = 0, height = 0;
  if (boxWidth < 1 || boxHeight < 1 || !GetSize(width, height)) return;
  FitSize size = FitIntoBox(width, height, boxWidth, boxHeight);
  Resize(size.width, size.height);
}
