// The codec rows, one per format, each defined beside its codec (bmp_codec.cpp, and the GIF,
// JPEG and Targa codecs' own files). codec_table.cpp lists the ones that are built.
#pragma once

#include "formats/codec.h"

extern const CodecEntry kBmpCodec;    // FormatCode 1 and 2
extern const CodecEntry kGifCodec;    // FormatCode 3
extern const CodecEntry kJpegCodec;   // FormatCode 4
extern const CodecEntry kTargaCodec;  // FormatCode 5
