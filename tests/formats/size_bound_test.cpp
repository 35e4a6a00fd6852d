// Headers that promise more pixels than the rest of the file could hold: the GIF and Targa
// readers refuse them with their own short-file text before making the picture, while a file
// right at the bound still gets its picture (whole, or partial when it is cut short).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/gif_codec.h"
#include "formats/tga_codec.h"
#include "gif_tga_test_util.h"
#include "support/recording_host.h"

namespace {

using namespace codec_test;
using Bytes = std::vector<uint8_t>;

Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// An 18-byte true-colour Targa header, top row first, followed by `pixelBytes`.
Bytes Targa(int imageType, int width, int height, const Bytes& pixelBytes) {
  Bytes header = {0, 0, uint8_t(imageType),        // no ID, no map, type
                  0, 0, 0, 0, 0,                   // map spec
                  0, 0, 0, 0,                      // origin
                  uint8_t(width), uint8_t(width >> 8), uint8_t(height), uint8_t(height >> 8),
                  24, 0x20};                       // depth, top-left origin
  return Concat(header, pixelBytes);
}

// A GIF with a 2-colour table and minimum code size 2 (codes of 3 bits at least), followed by
// `data`: what is left of the file after the code size byte.
Bytes Gif(int width, int height, const Bytes& data) {
  Bytes head = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0,  // signature, 1 x 1 screen
                0x80, 0, 0,                                // global table of 2, background, aspect
                0, 0, 0, 255, 255, 255,                    // the table
                ',', 0, 0, 0, 0,                           // image at 0, 0
                uint8_t(width), uint8_t(width >> 8), uint8_t(height), uint8_t(height >> 8), 0,
                2};                                        // LZW minimum code size
  return Concat(head, data);
}

using Reader = bool (*)(DIBImage&);

struct BoundCase {
  const char* name;
  Bytes bytes;
  Reader reader;
  std::vector<std::string> messages;
  bool keepsPicture;
};

void PrintTo(const BoundCase& c, std::ostream* out) { *out << c.name; }

class SizeBound : public testing::TestWithParam<BoundCase> {
 protected:
  SettingsScope settings_;
  RecordingHost host_;
  ScratchDir dir_;
  DIBImage image_;
};

TEST_P(SizeBound, RefusesOnlyWhatTheFileCannotHold) {
  const BoundCase& c = GetParam();
  std::string path = dir_.File("bound.bin");
  WriteBytes(path, c.bytes);
  ReadFile(image_, path, c.reader);
  EXPECT_EQ(host_.messages, c.messages);
  EXPECT_EQ(image_.HasPicture(), c.keepsPicture);
}

const std::vector<std::string> kTargaShort = {"Premature EOF in Targa file"};
const std::vector<std::string> kGifShort = {"Premature EOF in GIF file"};
// One run packet of 128 pixels: 4 bytes stand for at most 256 pixels (this packet and one more
// whose pixel is cut off).
const Bytes kOneRun = {0xFF, 10, 20, 30};
// Three data bytes hold at most eight 3-bit codes, which decode to at most 1 + 2 + ... + 8 = 36
// pixels; the file ends before the data do.
const Bytes kThreeDataBytes = {2, 0x00, 0x00};

INSTANTIATE_TEST_SUITE_P(
    Readers, SizeBound,
    testing::Values(
        // 16 x 16 plain pixels are 768 bytes; an eighth of them is enough to make the picture,
        // pixels past the end reading as 255, and the read is reported partial.
        BoundCase{"TargaPlainHoldingAnEighth", Targa(2, 16, 16, Bytes(96, 7)), TgaRead,
                  kTargaShort, true},
        BoundCase{"TargaPlainHoldingLess", Targa(2, 16, 16, Bytes(95, 7)), TgaRead, kTargaShort,
                  false},
        BoundCase{"TargaRunsAtTheBound", Targa(10, 16, 16, kOneRun), TgaRead, kTargaShort, true},
        BoundCase{"TargaRunsPastTheBound", Targa(10, 16, 17, kOneRun), TgaRead, kTargaShort,
                  false},
        BoundCase{"GifAtTheBound", Gif(6, 6, kThreeDataBytes), GifRead, kGifShort, true},
        BoundCase{"GifPastTheBound", Gif(6, 7, kThreeDataBytes), GifRead, kGifShort, false}),
    [](const testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

}  // namespace
