// libFuzzer target for pasted pictures: any bytes as a packed DIB (and, when they start with
// "BM", as a BMP file image), pasted into an empty picture and into a picture whose size the
// paste keeps, which it keeps whether the paste is taken or refused.
#include <cstdlib>

#include "fuzz_support.h"
#include "image/dib_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 20)) return 0;
  SilentHost host;
  DIBImage pasted;
  pasted.PastePackedDib(data, size);
  DIBImage kept;
  if (!kept.Create(3, 2, false, nullptr, 16, 0)) return 0;
  // Pasted or refused, the picture keeps its size.
  kept.PastePackedDibKeepingSize(data, size);
  if (kept.Width() != 3 || kept.Height() != 2) std::abort();
  return 0;
}
