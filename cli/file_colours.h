// The colour count of a file's picture, read from as little of its header as tells it, so
// that listing a folder of pictures decodes none of them.
#pragma once

#include <optional>
#include <string>

#include "image/dib_types.h"

struct FileColours {
  FormatCode format = FormatCode::NotSupported;  // refined: OS/2 BMP is told from Windows BMP
  int colors = 0;                                // 0 for a true-colour picture
  const char* refusal = nullptr;  // the reader's message when it would refuse the header
};

// `format` is what ReadFileInfo recognised. Empty when the header cannot be read.
std::optional<FileColours> ReadFileColours(const std::string& path, FormatCode format);
