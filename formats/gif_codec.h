// The GIF codec: reads the first image of a GIF 87a or 89a file into a palette picture and
// writes any picture as a single-image GIF 87a file. Its row in the codec table uses these.
#pragma once

#include <cstdio>

class DIBImage;

// Reads the file named in the image. On failure (its message shown) the rows decoded so far
// stay in the picture when the picture had been created.
bool GifRead(DIBImage& image);
// Reads from `stream` with no message, question or progress; warnings continue. A good
// decode is fitted into the box; a failed one keeps the partial picture, unfitted.
bool GifReadQuiet(DIBImage& image, FILE* stream, int boxWidth, int boxHeight);
// Writes the picture into image.Output(); a true-colour picture is quantized to 256 colours
// into a temporary picture first (undithered, its rows are mapped as they are encoded). The
// picture itself is not changed.
bool GifWrite(DIBImage& image);
// On (the default): a big true-colour picture's rows, when not dithered, are mapped on a
// second thread while this one encodes them. Off: both in turn on this thread. The bytes
// written are the same.
void SetGifSaveTwoThreads(bool on);
// Cancel of a running read or write: clean up and throw CodecAbort to the codec's entry.
void GifAbortLoad(DIBImage& image);
void GifAbortSave(DIBImage& image);
