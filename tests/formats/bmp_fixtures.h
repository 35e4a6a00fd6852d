// Fixtures of the format tests: scratch folders, bitmap files built from a few fields, small
// pictures, and the settings and host each test starts from.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "image/dib_image.h"
#include "settings/settings.h"
#include "support/recording_host.h"
#include "support/scratch_files.h"

namespace bmp_test {

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline uint32_t Le32(const std::vector<uint8_t>& bytes, size_t at) {
  return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
         uint32_t(bytes[at + 3]) << 24;
}
inline uint16_t Le16(const std::vector<uint8_t>& bytes, size_t at) {
  return uint16_t(bytes[at] | bytes[at + 1] << 8);
}

inline void Put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(uint8_t(value));
  out.push_back(uint8_t(value >> 8));
}
inline void Put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// The fields of a bitmap file to build; rows are given as the file stores them.
struct BmpFields {
  bool os2 = false;
  uint32_t headerSize = 40;  // Windows only
  int32_t width = 1;
  int32_t height = 1;
  uint16_t planes = 1;
  uint16_t bits = 8;
  uint32_t compression = 0;
  uint32_t colorsUsed = 0;
  std::vector<uint32_t> palette = {};  // 0x00RRGGBB
  // Bit-field masks: after a 40-byte header, else inside the header from its byte 40.
  std::vector<uint32_t> masks = {};
  uint32_t gap = 0;               // bytes between the colour table and the pixels
  std::vector<uint8_t> pixels = {};    // file rows, bottom row first unless the height is negative
};

inline std::vector<uint8_t> BuildBmp(const BmpFields& f) {
  uint32_t headerSize = f.os2 ? 12 : f.headerSize;
  uint32_t tableBytes = uint32_t(f.palette.size()) * (f.os2 ? 3 : 4);
  uint32_t maskBytes = headerSize == 40 ? uint32_t(f.masks.size()) * 4 : 0;
  uint32_t offset = 14 + headerSize + maskBytes + tableBytes + f.gap;
  std::vector<uint8_t> out = {'B', 'M'};
  Put32(out, offset + uint32_t(f.pixels.size()));  // file size
  Put32(out, 0);                                    // two reserved words
  Put32(out, offset);                               // pixel offset
  Put32(out, headerSize);
  if (f.os2) {
    Put16(out, uint32_t(f.width));
    Put16(out, uint32_t(f.height));
    Put16(out, f.planes);
    Put16(out, f.bits);
  } else {
    Put32(out, uint32_t(f.width));
    Put32(out, uint32_t(f.height));
    Put16(out, f.planes);
    Put16(out, f.bits);
    Put32(out, f.compression);
    Put32(out, 0);  // image size
    Put32(out, 0);  // horizontal resolution
    Put32(out, 0);  // vertical resolution
    Put32(out, f.colorsUsed);
    Put32(out, 0);  // colours important
    for (uint32_t mask : f.masks) Put32(out, mask);
    out.resize(std::max<size_t>(out.size(), 14 + headerSize), 0);
  }
  for (uint32_t color : f.palette) {
    out.push_back(uint8_t(color));
    out.push_back(uint8_t(color >> 8));
    out.push_back(uint8_t(color >> 16));
    if (!f.os2) out.push_back(0);
  }
  out.resize(out.size() + f.gap, 0xEE);
  out.insert(out.end(), f.pixels.begin(), f.pixels.end());
  return out;
}

// An 8-bit picture whose pixel (x, y) is `index(x, y)`, with `count` colours (slot i is red
// i, green 255 - i, blue 7i).
template <typename IndexOf>
void MakePalettePicture(DIBImage& picture, int width, int height, int count, IndexOf index) {
  std::vector<uint8_t> table(kColorTableBytes, 0);
  for (int i = 0; i < count; ++i) {
    table[i * 4 + 0] = uint8_t(7 * i);
    table[i * 4 + 1] = uint8_t(255 - i);
    table[i * 4 + 2] = uint8_t(i);
  }
  ASSERT_TRUE(picture.Create(width, height, false, table.data(), count, 0));
  ImageLock lock(picture);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.RowPtr(y)[x] = uint8_t(index(x, y));
}

// A true-colour picture whose pixel (x, y) has blue x, green y, red x + y (mod 256).
inline void MakeTrueColorPicture(DIBImage& picture, int width, int height) {
  ASSERT_TRUE(picture.Create(width, height, true, nullptr, 0, 0));
  ImageLock lock(picture);
  for (int y = 0; y < height; ++y) {
    uint8_t* p = picture.RowPtr(y);
    for (int x = 0; x < width; ++x, p += 3) {
      p[0] = uint8_t(x);
      p[1] = uint8_t(y);
      p[2] = uint8_t(x + y);
    }
  }
}

// Every test starts from the default options and a recording host, and puts both back.
class FormatsTest : public ::testing::Test {
 protected:
  FormatsTest() : savedSettings_(TheSettings()) { TheSettings() = Settings{}; }
  ~FormatsTest() override { TheSettings() = savedSettings_; }

  RecordingHost host_;
  test_support::ScratchDir folder_;

 private:
  Settings savedSettings_;
};

}  // namespace bmp_test
