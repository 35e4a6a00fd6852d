// The JPEG codec's entry points for the format table: reader, quiet (thumbnail) reader, header
// reader, writer and the two abort routines, all on libjpeg-turbo through jpeg_bridge.h.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>

#include "formats/jpeg_bridge.h"
#include "image/dib_types.h"

class DIBImage;

// Reads the file named in `image` with the active decompression set. True when the whole
// picture was read; on failure the rows decoded so far stay in the picture (if it was made).
bool JpegReader(DIBImage& image);

// Reads the JPEG file `path` into `image` with `params` (a normal read's; a colour map they
// point to stays the caller's), touching nothing program-wide: no host, settings, quantizer,
// progress caption or record of the running read, so any thread may run it. False, the picture
// empty, whenever the normal reader would have more to do than read: a message or warning of
// the library, a palette it could not make (our quantizer's work), a picture of more than
// `pixelCeiling` pixels (0: no ceiling, as PixelCeiling), or `stop` set meanwhile.
bool JpegReadUnattended(DIBImage& image, const std::string& path, const JpegDecodeParams& params,
                        uint64_t pixelCeiling, const std::atomic<bool>& stop);

// Reads a thumbnail from `stream` at the scale that suits the box, then fits it into the box.
// Shows and asks nothing; leaves no picture on failure.
bool JpegQuietReader(DIBImage& image, FILE* stream, int boxWidth, int boxHeight);

// The picture size from the header of the file named in `image`, also kept as its sniffed size:
// Jpeg, NotSupported for a bad header, CannotOpen when the file cannot be opened.
FormatCode JpegHeaderReader(DIBImage& image, int& width, int& height);

// Writes the picture into image.Output(). False (and the output abandoned) on any failure.
bool JpegWriter(DIBImage& image);

// A cancel of the running read or write of `image`: the bridge ends it at the library's next
// callback or row and the entry point returns false.
void JpegLoadAbort(DIBImage& image);
void JpegSaveAbort(DIBImage& image);
