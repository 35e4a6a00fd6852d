// The largest picture a reader makes without asking. A few hundred kilobytes of GIF or JPEG
// can claim gigabytes of pixels; every reader checks the size here before it allocates.
#pragma once

#include <cstdint>
#include <optional>

class DIBImage;

// The ceiling in pixels: the override when one is set, else "MaxMegapixels" million.
// 0 means no ceiling.
uint64_t PixelCeiling();
// Puts `pixels` in place of the setting for the rest of the run (ombrix-cli --max-pixels);
// nullopt goes back to the setting.
void OverridePixelCeiling(std::optional<uint64_t> pixels);

// Whether a reader of `image`'s file may make a `width` x `height` picture: true up to the
// ceiling; above it only when the user agrees to go on. A quiet read (a thumbnail) never asks.
bool PictureSizeAllowed(int64_t width, int64_t height, const DIBImage& image, bool quiet);
