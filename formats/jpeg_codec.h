// The JPEG codec's entry points for the format table: reader, quiet (thumbnail) reader, header
// reader, writer and the two abort routines, all on libjpeg-turbo through jpeg_bridge.h.
#pragma once

#include <cstdio>

#include "image/dib_types.h"

class DIBImage;

// Reads the file named in `image` with the active decompression set. True when the whole
// picture was read; on failure the rows decoded so far stay in the picture (if it was made).
bool JpegReader(DIBImage& image);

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
