// The GIF LZW encoder and decoder on their own: exact code packing, round trips through the
// clear-block path, the last table entry as another encoder uses it, the encoder's clear once
// its table is full, and hostile streams that must stop cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "formats/lzw_decoder.h"
#include "formats/lzw_encoder.h"
#include "image/dib_image.h"
#include "support/paths.h"
#include "support/peer_decode.h"
#include "support/picture_match.h"
#include "support/recording_host.h"
#include "support/scratch_files.h"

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

// The codes of a stream of sub-blocks (file layout), read as any GIF decoder reads them: the
// width grows when the next free code needs another bit, and a clear starts the table anew.
// For each clear after the first, the table size the decoder had reached; and the codes read
// while the table was full (an encoder may go on without clearing).
struct CodeStream {
  std::vector<int> codes;
  std::vector<int> tableSizeAtClear;
  std::vector<int> codesWhileFull;
};

CodeStream ReadCodes(const std::vector<uint8_t>& blocks, int minCodeSize) {
  std::vector<uint8_t> data;
  for (size_t at = 0; at < blocks.size() && blocks[at] != 0; at += 1 + blocks[at])
    data.insert(data.end(), blocks.begin() + at + 1, blocks.begin() + at + 1 + blocks[at]);
  const int clear = 1 << minCodeSize, end = clear + 1;
  int width = minCodeSize + 1, next = clear + 2;
  bool afterClear = true;
  CodeStream stream;
  for (size_t bit = 0; bit + size_t(width) <= data.size() * 8;) {
    int code = 0;
    for (int i = 0; i < width; ++i, ++bit) code |= ((data[bit / 8] >> (bit % 8)) & 1) << i;
    stream.codes.push_back(code);
    if (code == end) break;
    if (code == clear) {
      if (stream.codes.size() > 1) stream.tableSizeAtClear.push_back(next);
      width = minCodeSize + 1;
      next = clear + 2;
      afterClear = true;
      continue;
    }
    if (next == 4096) stream.codesWhileFull.push_back(code);
    if (!afterClear && next < 4096 && ++next == 1 << width && width < 12) ++width;
    afterClear = false;
  }
  return stream;
}

// The minimum code size and the image data sub-blocks of a GIF's first image.
struct GifImageData {
  int minCodeSize = 0;
  std::vector<uint8_t> blocks;
};

GifImageData FirstImageData(const std::vector<uint8_t>& gif) {
  auto tableBytes = [](uint8_t flags) { return flags & 0x80 ? 3 * (2 << (flags & 7)) : 0; };
  size_t at = 13 + size_t(tableBytes(gif[10]));
  while (at < gif.size() && gif[at] == '!') {  // extensions: label, then sub-blocks
    at += 2;
    while (at < gif.size() && gif[at] != 0) at += 1 + gif[at];
    ++at;
  }
  GifImageData image;
  if (at + 11 > gif.size() || gif[at] != ',') return image;
  at += 10 + size_t(tableBytes(gif[at + 9]));
  image.minCodeSize = gif[at++];
  size_t start = at;
  while (at < gif.size() && gif[at] != 0) at += 1 + gif[at];
  image.blocks.assign(gif.begin() + ptrdiff_t(start), gif.begin() + ptrdiff_t(at + 1));
  return image;
}

bool Holds(const std::vector<int>& codes, int code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

struct LastEntryCase {
  const char* name;
  const char* fixture;
  bool fromFullTable;  // code 4095 is sent while the table is full, not just as it is defined
};

class LzwLastEntry : public testing::TestWithParam<LastEntryCase> {};

// Other encoders send code 4095, the last table entry: our decode must be giflib's.
TEST_P(LzwLastEntry, DecodesAsGiflibDoes) {
  std::string path = FixturePath(GetParam().fixture);
  GifImageData data = FirstImageData(test_support::ReadBytes(path));
  CodeStream stream = ReadCodes(data.blocks, data.minCodeSize);
  ASSERT_TRUE(Holds(GetParam().fromFullTable ? stream.codesWhileFull : stream.codes, 4095))
      << "the fixture no longer sends code 4095";

  RecordingHost host;
  DIBImage ours, giflib;
  ASSERT_TRUE(ours.LoadFile(path));
  std::string error;
  ASSERT_TRUE(PeerDecode(PeerTool::Gif2Rgb, path, giflib, error)) << error;
  EXPECT_TRUE(PicturesMatch(ours, giflib));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LzwLastEntry,
    testing::Values(
        LastEntryCase{"ImageMagickRightAfterDefiningIt", "gif/lzw_code4095_imagemagick.gif",
                      false},
        // A decoder that never defines entry 4095 reads these codes wrong.
        LastEntryCase{"DeferredClearFromTheFullTable", "gif/lzw_deferred_clear.gif", true}),
    [](const testing::TestParamInfo<LastEntryCase>& info) { return std::string(info.param.name); });

struct ClearCase {
  const char* name;
  int codeSize;
};

class LzwEncoderClears : public testing::TestWithParam<ClearCase> {};

// A decoder gives the table no more than 4096 entries; an encoder that went on without
// clearing would still be decodable, but compress worse and never meet this.
TEST_P(LzwEncoderClears, OnceEveryCodeIsTaken) {
  std::mt19937 random(5);
  std::vector<uint8_t> noise(200000);
  for (auto& b : noise) b = uint8_t(random() & ((1u << GetParam().codeSize) - 1));
  CodeStream stream = ReadCodes(EncodeAll(noise, GetParam().codeSize), GetParam().codeSize);
  ASSERT_EQ(stream.codes.front(), 1 << GetParam().codeSize) << "the stream starts with a clear";
  ASSERT_GE(stream.tableSizeAtClear.size(), 2u);
  for (int size : stream.tableSizeAtClear) EXPECT_EQ(size, 4096);
}

INSTANTIATE_TEST_SUITE_P(CodeSizes, LzwEncoderClears,
                         testing::Values(ClearCase{"Two", 2}, ClearCase{"Eight", 8}),
                         [](const testing::TestParamInfo<ClearCase>& info) {
                           return std::string(info.param.name);
                         });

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
