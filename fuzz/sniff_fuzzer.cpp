// libFuzzer target for format detection: every sniffer over the same bytes, then the header-only
// file information path (which asks the JPEG header reader for the size).
#include "fuzz/fuzz_support.h"
#include "formats/detect.h"
#include "image/dib_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SilentHost host;
  static ScratchFile file("sniff");
  if (size > kMaxFuzzInput || !file.Write(data, size)) return 0;
  DIBImage image;
  image.SetFileName(file.Path());
  for (FormatCode (*sniff)(DIBImage&) : {SniffJpeg, SniffGif, SniffTarga, SniffBmp}) sniff(image);
  image.DetectFormat();
  int width = 0, height = 0;
  image.ReadFileInfo(file.Path(), width, height);
  return 0;
}
