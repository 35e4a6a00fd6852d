// The GIF LZW encoder and decoder on their own: exact code packing, round trips through the
// clear-block path, and hostile streams that must stop cleanly.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "formats/lzw_decoder.h"
#include "formats/lzw_encoder.h"

namespace {

// Collects the encoder's sub-blocks as they would appear in a file: length byte, bytes.
struct BlockCollector : LzwOutput {
  std::vector<uint8_t> bytes;
  std::vector<int> lengths;
  void WriteSubBlock(const uint8_t* data, int length) override {
    lengths.push_back(length);
    bytes.push_back(uint8_t(length));
    bytes.insert(bytes.end(), data, data + length);
  }
};

// Serves sub-blocks from a byte string laid out as in a file; running off its end is the end
// of the file.
struct BlockReader : LzwInput {
  std::vector<uint8_t> data;
  size_t at = 0;
  bool acceptCorrupt = true;
  int corruptCodes = 0;
  int ReadSubBlock(uint8_t* out) override {
    if (at >= data.size()) return -1;
    int length = data[at++];
    if (at + length > data.size()) return -1;
    std::copy(data.begin() + at, data.begin() + at + length, out);
    at += length;
    return length;
  }
  bool AcceptCorruptCode() override {
    ++corruptCodes;
    return acceptCorrupt;
  }
};

std::vector<uint8_t> EncodeAll(const std::vector<uint8_t>& pixels, int codeSize) {
  auto tables = std::make_unique<LzwEncodeTables>();
  BlockCollector out;
  LzwEncoder encoder(*tables, out, codeSize);
  encoder.Encode(pixels.data(), int(pixels.size()));
  encoder.Finish();
  out.bytes.push_back(0);  // the terminating block
  return out.bytes;
}

std::vector<uint8_t> DecodeAll(BlockReader& reader, int codeSize, size_t count, bool* ok) {
  auto tables = std::make_unique<LzwDecodeTables>();
  LzwDecoder decoder(*tables, reader, codeSize);
  std::vector<uint8_t> pixels(count);
  *ok = decoder.ReadBytes(pixels.data(), int(count));
  return pixels;
}

// Splits a file-layout stream of sub-blocks into sub-blocks of `size` bytes.
std::vector<uint8_t> Rechunk(const std::vector<uint8_t>& blocks, size_t size) {
  std::vector<uint8_t> payload;
  for (size_t at = 0; at < blocks.size() && blocks[at] != 0; at += 1 + blocks[at])
    payload.insert(payload.end(), blocks.begin() + at + 1, blocks.begin() + at + 1 + blocks[at]);
  std::vector<uint8_t> out;
  for (size_t at = 0; at < payload.size(); at += size) {
    size_t n = std::min(size, payload.size() - at);
    out.push_back(uint8_t(n));
    out.insert(out.end(), payload.begin() + at, payload.begin() + at + n);
  }
  out.push_back(0);
  return out;
}

TEST(LzwEncoder, PacksCodesFromTheLowEndWithGrowingWidth) {
  // Code size 2: clear 4, end 5. "0 0 0 0" gives clear(3 bits) 0(3) 6(3) 0(3), the width
  // grows to 4 bits once code 8 is free, then end(4):
  //   100 000 110 000 0101 -> byte 0 = 0b10'000'100 = 0x84, byte 1 = 0b0101'000'1 = 0x51.
  std::vector<uint8_t> expected = {2, 0x84, 0x51, 0};
  EXPECT_EQ(EncodeAll({0, 0, 0, 0}, 2), expected);
}

TEST(LzwEncoder, WritesFullPacketsOf255Bytes) {
  std::mt19937 random(7);
  std::vector<uint8_t> noise(20000);
  for (auto& b : noise) b = uint8_t(random());
  auto tables = std::make_unique<LzwEncodeTables>();
  BlockCollector out;
  LzwEncoder encoder(*tables, out, 8);
  encoder.Encode(noise.data(), int(noise.size()));
  encoder.Finish();
  ASSERT_GT(out.lengths.size(), 2u);
  for (size_t i = 0; i + 1 < out.lengths.size(); ++i) EXPECT_EQ(out.lengths[i], 255);
  EXPECT_GE(out.lengths.back(), 1);
}

struct RoundTripCase {
  const char* name;
  int codeSize;
  size_t count;
  bool noise;
};

class LzwRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(LzwRoundTrip, DecodesWhatWasEncoded) {
  const RoundTripCase& c = GetParam();
  std::mt19937 random(42);
  std::vector<uint8_t> pixels(c.count, uint8_t((1 << c.codeSize) - 1));
  if (c.noise)
    for (auto& b : pixels) b = uint8_t(random() & ((1u << c.codeSize) - 1));
  BlockReader reader;
  reader.data = EncodeAll(pixels, c.codeSize);
  bool ok = false;
  auto decoded = DecodeAll(reader, c.codeSize, pixels.size(), &ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(decoded, pixels);
  EXPECT_EQ(reader.corruptCodes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, LzwRoundTrip,
    testing::Values(
        RoundTripCase{"OnePixel", 2, 1, false},
        // A single colour needs about 8.4 million bytes to use every code once.
        RoundTripCase{"LongRunThroughClearBlock", 8, 12'000'000, false},
        RoundTripCase{"NoiseCodeSize2ManyClears", 2, 300'000, true},
        RoundTripCase{"NoiseCodeSize8ManyClears", 8, 300'000, true}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

TEST(LzwDecoder, TakesWholeCodesFromOneByteSubBlocks) {
  std::mt19937 random(3);
  std::vector<uint8_t> pixels(50000);
  for (auto& b : pixels) b = uint8_t(random() & 0x0F);
  BlockReader reader;
  reader.data = Rechunk(EncodeAll(pixels, 8), 1);
  bool ok = false;
  EXPECT_EQ(DecodeAll(reader, 8, pixels.size(), &ok), pixels);
  EXPECT_TRUE(ok);
}

TEST(LzwDecoder, ZeroLengthDataGivesOneZeroPixelThenEnds) {
  // The first code after the implied clear reads as the end code, which counts as pixel 0.
  BlockReader reader;
  reader.data = {0};
  bool ok = true;
  auto decoded = DecodeAll(reader, 2, 2, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(decoded[0], 0);
}

TEST(LzwDecoder, EndOfFileInsideTheDataEndsTheDecode) {
  BlockReader reader;
  reader.data = {10, 0x84};  // promises 10 bytes, holds 1
  bool ok = true;
  DecodeAll(reader, 2, 4, &ok);
  EXPECT_FALSE(ok);
}

TEST(LzwDecoder, EndCodeBeforeTheLastPixelIsShortData) {
  BlockReader reader;
  reader.data = EncodeAll({1, 2, 3}, 2);
  bool ok = true;
  auto decoded = DecodeAll(reader, 2, 5, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(decoded[0], 1);
  EXPECT_EQ(decoded[2], 3);
  EXPECT_EQ(reader.at, reader.data.size()) << "the rest of the data blocks is skipped";
}

// Code size 2 (3-bit codes): clear 4, then 1, then code 7 while the next free code is 6,
// then end 5; packed from the low end into 0xCC 0x0B.
std::vector<uint8_t> StreamWithCodeAboveNextFree() {
  uint32_t bits = 4 | 1 << 3 | 7 << 6 | 5 << 9;
  return {2, uint8_t(bits & 0xFF), uint8_t(bits >> 8), 0};
}

TEST(LzwDecoder, CodeAboveNextFreeAsksAndStopsWhenRefused) {
  BlockReader reader;
  reader.data = StreamWithCodeAboveNextFree();
  reader.acceptCorrupt = false;
  auto tables = std::make_unique<LzwDecodeTables>();
  LzwDecoder decoder(*tables, reader, 2);
  uint8_t out[4] = {};
  EXPECT_FALSE(decoder.ReadBytes(out, 4));
  EXPECT_TRUE(decoder.StoppedOnCorruptCode());
  EXPECT_EQ(reader.corruptCodes, 1);
  EXPECT_EQ(out[0], 1);
}

TEST(LzwDecoder, CodeAboveNextFreeContinuesAsThePreviousString) {
  BlockReader reader;
  reader.data = StreamWithCodeAboveNextFree();
  auto tables = std::make_unique<LzwDecodeTables>();
  LzwDecoder decoder(*tables, reader, 2);
  uint8_t out[3] = {};
  // 1, then the bad code reads as "previous string + its first byte" = 1 1.
  EXPECT_TRUE(decoder.ReadBytes(out, 3));
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[1], 1);
  EXPECT_EQ(out[2], 1);
  EXPECT_EQ(reader.corruptCodes, 1);
}

TEST(LzwDecoder, HostileRandomStreamsStayInsideTheTables) {
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) {
    BlockReader reader;
    for (int block = 0; block < 8; ++block) {
      int n = 1 + int(random() % 255);
      reader.data.push_back(uint8_t(n));
      for (int i = 0; i < n; ++i) reader.data.push_back(uint8_t(random()));
    }
    int codeSize = 2 + round % 10;
    bool ok = false;
    DecodeAll(reader, codeSize, 100000, &ok);
    EXPECT_FALSE(ok);  // the data is far shorter than 100000 pixels
  }
}

}  // namespace
