/*
 * Builds the whole picture in memory, patching header fields into zeroed bytes ahead of the
 * pixels, then writes it in one call.
 */
#include "bmp_file.h"

#include <algorithm>
#include <fstream>
#include <vector>

void WriteFlatBmp(const std::string& path, int w, int h, uint8_t level) {
  // BMP rows take a multiple of four bytes: w = 5 gives 15 + 3 = 18, masked down to 16.
  uint32_t stride = (uint32_t(w) * 3 + 3) & ~3u, image = stride * uint32_t(h);
  std::vector<uint8_t> file(54 + image, level);
  auto put = [&](size_t at, uint32_t v, int bytes) {
    // Lowest byte first, the order BMP fields need, whatever the host's own.
    for (int i = 0; i < bytes; ++i) file[at + size_t(i)] = uint8_t(v >> (8 * i));
  };
  std::fill(file.begin(), file.begin() + 54, 0);
  file[0] = 'B';
  file[1] = 'M';
  put(2, uint32_t(file.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, uint32_t(w), 4);
  put(22, uint32_t(h), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(34, image, 4);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
}
