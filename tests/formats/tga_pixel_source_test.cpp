// Targa run-length unpacking through the pixel source's buffer: long packet streams of every
// pixel size read in rows that cut across packets and buffer refills, against a pixel-by-pixel
// unpacking of the same bytes; the file's end inside a packet (made-up bytes reported); where
// the stream is left.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <vector>

#include "formats/tga_pixel_source.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Packets of random kinds and lengths (fixed seed), `pixels` pixels in all.
Bytes MakePackets(int pixelBytes, int pixels) {
  std::mt19937 random(12345u + unsigned(pixelBytes));
  Bytes out;
  while (pixels > 0) {
    int count = std::min(int(random() % 128) + 1, pixels);
    bool run = random() % 2 == 0;
    out.push_back(uint8_t((run ? 0x80 : 0) | (count - 1)));
    int literalBytes = (run ? 1 : count) * pixelBytes;
    for (int i = 0; i < literalBytes; ++i) out.push_back(uint8_t(random()));
    pixels -= count;
  }
  return out;
}

// What the packets stand for, one pixel at a time, as the format describes them.
Bytes UnpackPlainly(const Bytes& packets, int pixelBytes) {
  Bytes out;
  for (size_t at = 0; at < packets.size();) {
    int header = packets[at++];
    int count = (header & 0x7F) + 1;
    for (int i = 0; i < count; ++i) {
      for (int b = 0; b < pixelBytes; ++b) out.push_back(packets[at + size_t(b)]);
      if (!(header & 0x80)) at += size_t(pixelBytes);
    }
    if (header & 0x80) at += size_t(pixelBytes);
  }
  return out;
}

// An in-memory file holding `bytes`.
class MemoryFile {
 public:
  explicit MemoryFile(Bytes bytes) : bytes_(std::move(bytes)) {
    stream_ = fmemopen(bytes_.data(), bytes_.size(), "rb");
  }
  ~MemoryFile() { std::fclose(stream_); }
  FILE* get() const { return stream_; }

 private:
  Bytes bytes_;
  FILE* stream_;
};

// Reads `pixels` pixels in rows of `width` (the last row may be shorter).
Bytes ReadInRows(TgaPixelSource& source, int pixelBytes, int pixels, int width) {
  Bytes out(size_t(pixels) * size_t(pixelBytes));
  for (int done = 0; done < pixels; done += width) {
    int count = std::min(width, pixels - done);
    EXPECT_TRUE(source.ReadPixels(out.data() + size_t(done) * size_t(pixelBytes), count));
  }
  return out;
}

struct StreamCase {
  const char* name;
  int pixelBytes;
  int width;  // pixels per ReadPixels call
  int pixels;
};

class TgaRunLengthStream : public testing::TestWithParam<StreamCase> {};

TEST_P(TgaRunLengthStream, UnpacksAsPixelByPixel) {
  const StreamCase& c = GetParam();
  Bytes packets = MakePackets(c.pixelBytes, c.pixels);
  MemoryFile file(packets);
  TgaPixelSource source(file.get(), c.pixelBytes, true);
  EXPECT_EQ(ReadInRows(source, c.pixelBytes, c.pixels, c.width),
            UnpackPlainly(packets, c.pixelBytes));
  EXPECT_FALSE(source.RanOut());
}

// Streams of several buffer loads.
INSTANTIATE_TEST_SUITE_P(
    PixelSizesAndRowWidths, TgaRunLengthStream,
    testing::Values(StreamCase{"GrayRowsOfOnePixel", 1, 1, 150000},
                    StreamCase{"GrayRowsShorterThanPackets", 1, 37, 300000},
                    StreamCase{"SixteenBitRows", 2, 1000, 100000},
                    StreamCase{"TwentyFourBitRows", 3, 641, 100000},
                    StreamCase{"TwentyFourBitRowsWiderThanTheBuffer", 3, 30000, 100000},
                    StreamCase{"ThirtyTwoBitRows", 4, 129, 60000}),
    [](const testing::TestParamInfo<StreamCase>& info) { return info.param.name; });

struct EndCase {
  const char* name;
  Bytes file;
  int pixels;
  bool complete;
  bool madeUp;     // pixel bytes the file did not hold were made up
  Bytes expected;  // 3-byte pixels
};

class TgaRunLengthEnd : public testing::TestWithParam<EndCase> {};

TEST_P(TgaRunLengthEnd, ReadsWhatTheFileHolds) {
  const EndCase& c = GetParam();
  MemoryFile file(c.file);
  TgaPixelSource source(file.get(), 3, true);
  Bytes out(size_t(c.pixels) * 3, 0);
  EXPECT_EQ(source.ReadPixels(out.data(), c.pixels), c.complete);
  EXPECT_EQ(out, c.expected);
  EXPECT_EQ(source.RanOut(), c.madeUp);
}

INSTANTIATE_TEST_SUITE_P(
    FileEnds, TgaRunLengthEnd,
    testing::Values(
        EndCase{"InsideALiteralPacketTheRestReadsAs255",
                {0x02, 1, 2, 3, 4},  // three literals, one byte and a bit of them present
                3, true, true, {1, 2, 3, 4, 255, 255, 255, 255, 255}},
        EndCase{"InsideARunPixelTheRestReadsAs255",
                {0x81, 7},  // a run of two, its pixel cut after one byte
                2, true, true, {7, 255, 255, 7, 255, 255}},
        EndCase{"WhereAHeaderIsDueTheReadFails",
                {0x80, 5, 6, 7},  // a run of one, then nothing
                2, false, false, {5, 6, 7, 0, 0, 0}}),
    [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

// Packets followed by bytes that are not pixels, as a Targa footer follows them.
Bytes PacketsAndFooter(const Bytes& packets) {
  Bytes file = packets;
  for (char c : std::string("TRUEVISION-XFILE.")) file.push_back(uint8_t(c));
  return file;
}

TEST(TgaRunLengthSource, LeavesTheStreamJustPastThePacketsItUsed) {
  Bytes packets = MakePackets(3, 5000);
  MemoryFile file(PacketsAndFooter(packets));
  {
    TgaPixelSource source(file.get(), 3, true);
    ReadInRows(source, 3, 5000, 100);
  }
  EXPECT_EQ(std::ftell(file.get()), long(packets.size()));
}

TEST(TgaRunLengthSource, SeekingBackReadsTheSamePixelsAgain) {
  Bytes packets = MakePackets(3, 5000);
  MemoryFile file(PacketsAndFooter(packets));
  TgaPixelSource source(file.get(), 3, true);
  Bytes first = ReadInRows(source, 3, 5000, 100);
  ASSERT_TRUE(source.SeekTo(0));
  EXPECT_EQ(ReadInRows(source, 3, 5000, 100), first);
}

}  // namespace
