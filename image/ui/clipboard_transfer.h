// Pictures to and from the system clipboard: a picture goes out as a packed DIB (which other
// programs also get as PNG and BMP), and comes in from ours or from any image another program
// offers, read with the checks a BMP file gets.
#pragma once

#include "platform/types.h"

class DIBImage;

// "CopyClipbdFmt" values.
constexpr int kCopyDeviceDependent = 139;
constexpr int kCopyDeviceIndependent = 140;

// Replaces the clipboard's contents by `image` in `format`: 140 a packed DIB, 139 the
// device-dependent bitmap (with its palette). False when the clipboard cannot be opened or
// memory is short.
bool CopyToClipboard(const DIBImage& image, int format, HWND owner);
// `image` becomes the clipboard's picture. False, `image` unchanged, when the clipboard holds
// none or a bad one, or memory is short.
bool PasteFromClipboard(DIBImage& image, HWND owner);
// As PasteFromClipboard, but a picture `image` held before keeps its size: the pasted one is
// resampled to it.
bool PasteKeepingSize(DIBImage& image, HWND owner);
// Whether the clipboard offers a picture Paste can take.
bool ClipboardHasPicture();

// Makes a pasted or lifted copy fit `picture`: a true-colour picture takes palette copies
// widened to 24 bits, a palette picture takes copies mapped onto its own colour table
// ("UseDithering" chooses dithering). False when memory is short.
bool FitColoursTo(const DIBImage& picture, DIBImage& copy);
