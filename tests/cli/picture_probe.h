// Reads a picture file in-process through the core, to check what ombrix-cli wrote.
#pragma once

#include <string>
#include <vector>

#include "image/dib_types.h"

struct Probe {
  bool loaded = false;
  FormatCode format = FormatCode::NotSupported;
  int width = 0, height = 0;
  int colors = 0;                 // 0: true colour
  std::vector<RgbQuad> table;     // the colour table's used entries
  std::vector<RgbQuad> pixels;    // every pixel's colour, top row first (reserved byte 0)
};

// LoadFile with a recording host (messages are kept out of the test output).
Probe ProbePicture(const std::string& path);

// Writes a true-colour test pattern of width x height as a Windows BMP with SaveFile.
bool WritePatternBmp(const std::string& path, int width, int height);
