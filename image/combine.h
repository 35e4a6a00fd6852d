// The palette-combining branches of DIBImage::CopyRegion, as "CombineMode" says: copying between
// 8-bit pictures with different colour tables, and quantizing 24-bit pixels into an 8-bit
// picture. Both pictures are locked and the rectangle is already clipped by the caller:
// source columns left..left+width-1, rows top..top+height-1 go to (x, y) in the destination.
#pragma once

class DIBImage;

// Both 8 bits, tables differ: the destination's colour table and count may change.
bool CombinePaletteRegion(DIBImage& destination, int x, int y, const DIBImage& source, int left,
                          int top, int width, int height);
// Destination 8 bits, source 24 bits.
bool QuantizeRegionInto(DIBImage& destination, int x, int y, const DIBImage& source, int left,
                        int top, int width, int height);
