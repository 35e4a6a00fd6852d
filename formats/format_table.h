// The file types as the Open and Save as dialogs list them, the extensions that choose one,
// and the names shown for each FormatCode in save confirmations.
#pragma once

#include <string>

#include "image/dib_types.h"

// 1-based position of a file type in the dialogs' type lists; not the FormatCode numbering.
enum class FilterIndex : int16_t {
  Jpeg = 1,
  WindowsBmp = 2,
  Os2Bmp = 3,
  Gif = 4,
  Targa = 5,
};

// The FilterIndex of the path's extension (lowercased, compared whole: ".jpeg" is no ".jpg"),
// or `defaultIndex` when the extension is none of ".jpg", ".bmp", ".dib", ".gif", ".tga".
FilterIndex LookupExtension(const std::string& path, FilterIndex defaultIndex);

// The FormatCode Save as stores before writing; NotSupported for an index outside 1 to 5.
FormatCode FilterToFormat(FilterIndex index);

// "Windows BMP", "OS/2 BMP", "GIF", "JPEG" (or "GRAYSCALE JPEG"), "TGA"; "Unknown" otherwise.
const char* FormatText(FormatCode code, bool grayscaleJpeg = false);
