// Format detection from a file's first bytes: one sniffer per format, each opening the file
// named in the image by itself and closing it again. The extension is never looked at.
#pragma once

#include "image/dib_image.h"

// Each answers its format's code, 0 when the file is not of that format, or CannotOpen when
// the file does not open. GIF, Targa and BMP also store the picture size they saw
// (SetSniffedSize).
FormatCode SniffJpeg(DIBImage& image);
FormatCode SniffGif(DIBImage& image);
FormatCode SniffTarga(DIBImage& image);
FormatCode SniffBmp(DIBImage& image);
