// The LZW encoder's exact bytes held to a plain encoder written from the GIF rules: a map of
// strings, each code packed at the width of its moment, the table cleared when every code is
// taken, packets of 255 bytes. Inputs are fed in pieces of several sizes, so the encoder's own
// runs, packet flushes and clears fall at many places.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

#include "formats/lzw_encoder.h"

namespace {

class BitPacker {
 public:
  void Put(int code, int width) {
    for (int i = 0; i < width; ++i) {
      if (bit_ == 0) bytes_.push_back(0);
      bytes_.back() = uint8_t(bytes_.back() | ((code >> i) & 1) << bit_);
      bit_ = (bit_ + 1) % 8;
    }
  }
  // Length-prefixed packets of 255 bytes (the last one shorter), then the zero block.
  std::vector<uint8_t> Packets() const {
    std::vector<uint8_t> out;
    for (size_t at = 0; at < bytes_.size(); at += 255) {
      size_t n = std::min<size_t>(255, bytes_.size() - at);
      out.push_back(uint8_t(n));
      out.insert(out.end(), bytes_.begin() + ptrdiff_t(at), bytes_.begin() + ptrdiff_t(at + n));
    }
    out.push_back(0);
    return out;
  }

 private:
  std::vector<uint8_t> bytes_;
  int bit_ = 0;
};

std::vector<uint8_t> ReferenceEncode(const std::vector<uint8_t>& pixels, int codeSize) {
  const int clear = 1 << codeSize, end = clear + 1;
  int width = codeSize + 1, next = clear + 2;
  std::map<std::pair<int, int>, int> strings;
  BitPacker out;
  out.Put(clear, width);
  // A code goes out at the current width; once the next free code needs another bit, so do
  // the codes after it.
  auto send = [&](int code) {
    out.Put(code, width);
    if (next == 1 << width && width < 12) ++width;
  };
  int prefix = pixels[0];
  for (size_t i = 1; i < pixels.size(); ++i) {
    int byte = pixels[i];
    auto found = strings.find({prefix, byte});
    if (found != strings.end()) {
      prefix = found->second;
      continue;
    }
    send(prefix);
    if (next < 4096) {
      strings[{prefix, byte}] = next++;
    } else {
      out.Put(clear, width);
      strings.clear();
      next = clear + 2;
      width = codeSize + 1;
    }
    prefix = byte;
  }
  send(prefix);
  send(end);
  return out.Packets();
}

struct Collector : LzwOutput {
  std::vector<uint8_t> bytes;
  void WriteSubBlock(const uint8_t* data, int length) override {
    bytes.push_back(uint8_t(length));
    bytes.insert(bytes.end(), data, data + length);
  }
};

std::vector<uint8_t> Encode(const std::vector<uint8_t>& pixels, int codeSize, size_t piece) {
  auto tables = std::make_unique<LzwEncodeTables>();
  Collector out;
  LzwEncoder encoder(*tables, out, codeSize);
  for (size_t at = 0; at < pixels.size(); at += piece)
    encoder.Encode(pixels.data() + at, int(std::min(piece, pixels.size() - at)));
  encoder.Finish();
  out.bytes.push_back(0);
  return out.bytes;
}

enum class Kind { Noise, Dithered, Runs };

struct EncodeCase {
  const char* name;
  Kind kind;
  int codeSize;
  size_t count;
  size_t piece;
  friend void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }
};

// Noise, dithered-looking data (a slow walk with noise on top, few strings repeat) and long
// runs (long strings, few codes).
std::vector<uint8_t> Pixels(const EncodeCase& c) {
  std::mt19937 random(17);
  const int mask = (1 << c.codeSize) - 1;
  std::vector<uint8_t> pixels(c.count);
  int level = 0;
  for (size_t i = 0; i < c.count; ++i) {
    switch (c.kind) {
      case Kind::Noise:
        pixels[i] = uint8_t(random() & unsigned(mask));
        break;
      case Kind::Dithered:
        if (i % 64 == 0) level = int(random() % unsigned(mask + 1));
        pixels[i] = uint8_t((level + int(random() % 3)) & mask);
        break;
      case Kind::Runs:
        pixels[i] = uint8_t((i / 5000) & size_t(mask));
        break;
    }
  }
  return pixels;
}

class LzwEncoderReference : public testing::TestWithParam<EncodeCase> {};

TEST_P(LzwEncoderReference, BytesAreThePlainEncoders) {
  const EncodeCase& c = GetParam();
  std::vector<uint8_t> pixels = Pixels(c);
  EXPECT_EQ(Encode(pixels, c.codeSize, c.piece), ReferenceEncode(pixels, c.codeSize));
}

INSTANTIATE_TEST_SUITE_P(
    Streams, LzwEncoderReference,
    testing::Values(EncodeCase{"OneByte", Kind::Noise, 8, 1, 1},
                    EncodeCase{"NoiseCodeSize2OddPieces", Kind::Noise, 2, 200'001, 777},
                    EncodeCase{"NoiseCodeSize4BytePieces", Kind::Noise, 4, 60'000, 1},
                    EncodeCase{"NoiseCodeSize8RowPieces", Kind::Noise, 8, 400'000, 6000},
                    EncodeCase{"DitheredCodeSize8", Kind::Dithered, 8, 600'000, 4099},
                    EncodeCase{"DitheredCodeSize5WholeAtOnce", Kind::Dithered, 5, 300'000,
                               300'000},
                    EncodeCase{"LongRuns", Kind::Runs, 8, 2'000'000, 65536}),
    [](const testing::TestParamInfo<EncodeCase>& info) { return info.param.name; });

}  // namespace
