// The Targa codec: reads types 1, 2, 3, 9, 10 and 11, writes uncompressed type 1 (palette
// pictures, 24-bit map) or type 2 (true colour), top row first. Its codec-table row uses these.
#pragma once

#include <cstdio>

class DIBImage;

// Reads the file named in the image. On failure (its message shown) the rows read so far
// stay in the picture when the picture had been created.
bool TgaRead(DIBImage& image);
// Reads from `stream` with no message or progress and fits a good decode into the box; a
// failure leaves no picture.
bool TgaReadQuiet(DIBImage& image, FILE* stream, int boxWidth, int boxHeight);
// Writes the picture into image.Output().
bool TgaWrite(DIBImage& image);
// Cancel of a running read or write: clean up and throw CodecAbort to the codec's entry.
void TgaAbortLoad(DIBImage& image);
void TgaAbortSave(DIBImage& image);
