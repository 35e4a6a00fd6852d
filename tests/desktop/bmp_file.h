// A plain 24-bit BMP of one grey level, for starting the real viewer on a picture of known size.
#pragma once

#include <cstdint>
#include <string>

void WriteFlatBmp(const std::string& path, int w, int h, uint8_t level);
