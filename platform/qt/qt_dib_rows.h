// DIB rows copied straight onto a 32-bit surface, one picture pixel per surface pixel: only
// the rows and columns that are shown are read, with no picture converted or copied between.
#pragma once

#include <QImage>

#include "platform/graphics.h"

// True for the surfaces CopyDibRows writes into (32 bits a pixel, opaque).
bool TakesDibRows(const QImage& surface);

// Copies the `source` rectangle of the DIB (rows counted from the top as shown) to
// (`destLeft`, `destTop`) of `surface`, cut to both. The DIB's header must be sound and its
// colour table, for 8 bits, must hold 256 entries; 24-bit pixels are blue, green, red.
void CopyDibRows(QImage& surface, int destLeft, int destTop, const RECT& source, const DibView& dib);
// Stretches the `source` rectangle of the DIB onto `dest` of `surface`, one picture pixel
// standing for each surface pixel (rows and columns are repeated or left out, as colour on
// colour stretching does). Only the picture pixels that land on the surface are read.
void StretchDibRows(QImage& surface, const RECT& dest, const RECT& source, const DibView& dib);
