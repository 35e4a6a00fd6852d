// Pictures as the clipboard carries them: the packed DIB (a BMP file without its 14-byte file
// header), the BMP file image offered beside it, and the size a paste keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "image/block.h"
#include "image/size_presets.h"

class DIBImage;

// Where the rows of a packed DIB start, counted from its first byte: after the header, the
// channel masks that follow a 40-byte bit-field header and the colour table (biClrUsed
// entries, or the full table of a depth up to 8 bits; 3-byte entries after an OS/2 header).
// Empty when the header cannot be told or the rows would start past `size`.
std::optional<uint64_t> PackedDibPixelOffset(const uint8_t* dib, size_t size);

// The BMP file image of a packed DIB: the file header, then the DIB's bytes. Empty when the
// DIB's header cannot be told or memory is short.
Block BmpFileFromPackedDib(const uint8_t* dib, size_t size);

// The size a pasted picture is resampled to: that of the picture it replaces, when the
// target holds one; none when the paste keeps its own size.
std::optional<PictureSize> KeptPasteSize(const DIBImage& target);
