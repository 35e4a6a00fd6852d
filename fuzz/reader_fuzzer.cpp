// One libFuzzer target per picture reader (the format comes from OMBRIX_FUZZ_FORMAT): each input
// is read through the codec's normal reader and then through its quiet (thumbnail) reader.
#include <cstdio>

#include "formats/codec.h"
#include "fuzz/fuzz_support.h"
#include "image/codec_session.h"
#include "image/dib_image.h"

namespace {

// The normal reader as the load dispatch calls it: file named, a loading session, UI locked.
void ReadNormally(FormatCode code, const std::string& path) {
  DIBImage image;
  image.SetFileName(path);
  image.SetFormatCode(code);
  {
    CodecSession session(image, IoMode::Loading);
    UiLockScope lock;
    FindCodec(code)->reader(image);
  }
  image.RebuildPalette();
}

// The quiet reader with an open stream, fitting into a small thumbnail box.
void ReadQuietly(FormatCode code, const std::string& path) {
  FILE* stream = std::fopen(path.c_str(), "rb");
  if (!stream) return;
  DIBImage image;
  image.SetFileName(path);
  image.SetFormatCode(code);
  CodecSession session(image, IoMode::Idle);
  FindCodec(code)->quietReader(image, stream, 80, 60);
  std::fclose(stream);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SilentHost host;
  static ScratchFile file("reader");
  constexpr FormatCode code = FormatCode::OMBRIX_FUZZ_FORMAT;
  if (size > kMaxFuzzInput || !file.Write(data, size)) return 0;
  ApplyVariant(size, host);
  ReadNormally(code, file.Path());
  ReadQuietly(code, file.Path());
  return 0;
}
