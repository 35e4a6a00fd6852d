// The ceiling's value and the question asked above it.
#include "formats/pixel_ceiling.h"

#include <cinttypes>
#include <cstdio>
#include <string>

#include "base/ui_host.h"
#include "formats/file_message.h"
#include "image/dib_image.h"
#include "settings/settings.h"

namespace {

// An empty value and 0 differ here: empty falls back to the setting, while 0 is an override that
// lifts the ceiling.
std::optional<uint64_t> overridden;

constexpr char kTooLarge[] = "Picture too large:\n\n%s\n\n";
constexpr char kSizeAndLimit[] = "%" PRId64 " x %" PRId64 " is %" PRIu64
                                 " pixels, more than the limit of %" PRIu64
                                 " pixels.\n\nDo you want to load it anyway ?";

}  // namespace

uint64_t PixelCeiling() {
  if (overridden) return *overridden;
  return uint64_t(TheSettings().maxMegapixels) * 1000000u;
}

void OverridePixelCeiling(std::optional<uint64_t> pixels) { overridden = pixels; }

bool PictureSizeAllowed(int64_t width, int64_t height, const DIBImage& image, bool quiet) {
  uint64_t ceiling = PixelCeiling();
  // The 64-bit product keeps large claims intact: 65536 x 65536 gives 4294967296, where 32 bits
  // would wrap to 0 and pass.
  uint64_t pixels = uint64_t(width) * uint64_t(height);
  // Zero is tested first, or every non-empty picture would exceed it. The limit itself passes: at
  // 100 megapixels, 10000 x 10000 loads unasked.
  if (ceiling == 0 || pixels <= ceiling) return true;
  if (quiet) return false;
  char sizes[256];
  std::snprintf(sizes, sizeof sizes, kSizeAndLimit, width, height, pixels, ceiling);
  return Host().AskYesNo(WithFileName(kTooLarge, image.GetFileName()) + sizes);
}
