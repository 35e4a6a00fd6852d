// The BMP codec: Windows (40-byte header and its 52, 56, 108 and 124-byte versions) and OS/2
// (12-byte header) bitmaps of 1, 4, 8 and 24 bits, run-length coded 4 and 8-bit ones, and 16
// and 32-bit ones with the default channel layout or bit-field masks. 1, 4 and 8-bit files
// become 8-bit palette pictures; the others 24-bit ones unless the quantize-on-read options
// ask for a palette. Files are written uncompressed with a 40 or 12-byte header. Its codec
// row uses these.
#pragma once

#include <cstdio>

class DIBImage;

// Reads the file named in the image (IoMode::Loading set by the caller). On failure its
// message is shown and the image holds no picture.
bool BmpRead(DIBImage& image);
// The same with no message and no progress; `stream` is unused (the file is opened by name).
// A good picture is fitted into the box.
bool BmpReadQuiet(DIBImage& image, FILE* stream, int boxWidth, int boxHeight);
// Reads the stream already in the image's session (a BMP file held in memory) with no
// message, no progress and no quantizing: 1, 4 and 8-bit pictures become palette pictures,
// the others true-colour ones. On failure the image holds no picture.
bool BmpReadAsStored(DIBImage& image);
// Writes the picture into image.Output(): the Windows variant for FormatCode 1, OS/2 for 2,
// at the smallest of 1, 4, 8 or 24 bits that holds its colours.
bool BmpWrite(DIBImage& image);
// Cancel of a running read (the image is left empty) or write (the output is abandoned).
void BmpAbortLoad(DIBImage& image);
void BmpAbortSave(DIBImage& image);
