// CMYK and YCCK JPEGs: ink turned into blue, green and red (Adobe's inverted ink recognised
// from its marker), and the reading options applied to them as to any colour JPEG. The files
// are written here through libjpeg with flat blocks of known ink.
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <vector>

#include "colour/quantizer.h"
#include "formats/jpeg_codec.h"
#include "jpeg_test_util.h"
#include "support/picture_match.h"

namespace {

using namespace jpeg_test;

// Two 16 x 16 blocks of flat ink, side by side: whole blocks at every sampling the library
// chooses, so nothing bleeds from one into the other.
struct Ink {
  int c, m, y, k;  // the samples as stored in the file
};
const Ink kInks[2] = {{255, 128, 0, 255}, {200, 100, 50, 128}};
constexpr int kBlock = 16;

std::vector<uint8_t> WriteInkJpeg(J_COLOR_SPACE space, bool adobeMarker) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr error;
  cinfo.err = jpeg_std_error(&error);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = 2 * kBlock;
  cinfo.image_height = kBlock;
  cinfo.input_components = 4;
  cinfo.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&cinfo);
  jpeg_set_colorspace(&cinfo, space);
  jpeg_set_quality(&cinfo, 100, TRUE);
  cinfo.write_Adobe_marker = adobeMarker ? TRUE : FALSE;
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row;
  for (int x = 0; x < 2 * kBlock; ++x) {
    const Ink& ink = kInks[x / kBlock];
    row.insert(row.end(), {JSAMPLE(ink.c), JSAMPLE(ink.m), JSAMPLE(ink.y), JSAMPLE(ink.k)});
  }
  JSAMPROW rows[1] = {row.data()};
  while (cinfo.next_scanline < cinfo.image_height) jpeg_write_scanlines(&cinfo, rows, 1);
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<uint8_t> file(buffer, buffer + size);
  std::free(buffer);
  return file;
}

// What is left of white: each colour is its ink's complement times black's.
PixelRgb Expected(const Ink& ink, bool inverted) {
  auto light = [&](int sample) { return inverted ? sample : 255 - sample; };
  auto times = [&](int a) { return (light(a) * light(ink.k) + 127) / 255; };
  return {times(ink.c), times(ink.m), times(ink.y)};
}

struct InkCase {
  const char* name;
  J_COLOR_SPACE space;
  bool adobeMarker;
};

class JpegCmyk : public ::testing::TestWithParam<InkCase> {
 protected:
  std::string Write() {
    std::string path = dir.File("ink.jpg");
    WriteBytes(path, WriteInkJpeg(GetParam().space, GetParam().adobeMarker));
    return path;
  }
  // Within the loss of a quality-100 file; palette pictures through their table.
  static void ExpectNear(const DIBImage& image, int x, const PixelRgb& want, int tolerance) {
    ImageLock lock(image);
    PixelRgb got = PixelRgbAt(image, x, kBlock / 2);
    EXPECT_NEAR(got.red, want.red, tolerance) << "x " << x;
    EXPECT_NEAR(got.green, want.green, tolerance) << "x " << x;
    EXPECT_NEAR(got.blue, want.blue, tolerance) << "x " << x;
  }

  SettingsScope settings;
  CaptionHost host;
  ScratchDir dir;
};

TEST_P(JpegCmyk, InkBecomesTheColourLeftOfWhite) {
  DIBImage image;
  ASSERT_TRUE(image.LoadFile(Write()));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(image.IsTrueColor());
  for (int block = 0; block < 2; ++block)
    ExpectNear(image, block * kBlock + kBlock / 2, Expected(kInks[block], GetParam().adobeMarker),
               2);
}

TEST_P(JpegCmyk, GrayscaleOptionGivesTheColoursLuminance) {
  TheSettings().loadJpegGSNormal = 1;
  DIBImage image;
  ASSERT_TRUE(image.LoadFile(Write()));
  for (int block = 0; block < 2; ++block) {
    PixelRgb colour = Expected(kInks[block], GetParam().adobeMarker);
    int gray = (299 * colour.red + 587 * colour.green + 114 * colour.blue + 500) / 1000;
    ExpectNear(image, block * kBlock + kBlock / 2, {gray, gray, gray}, 2);
  }
}

TEST_P(JpegCmyk, QuantizingOptionsGiveAPalettePicture) {
  TheSettings().needQuantizeRead = 1;
  TheSettings().nColorsCreatePal = 8;
  DIBImage image;
  ASSERT_TRUE(image.LoadFile(Write()));
  EXPECT_FALSE(image.IsTrueColor());
  EXPECT_LE(image.GetColorCount(), 8);

  TheSettings().useSysPalette = 1;
  DIBImage windows;
  ASSERT_TRUE(windows.LoadFile(Write()));
  ASSERT_EQ(windows.GetColorCount(), 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(windows.ColorAt(i), Windows16Table[i]) << i;
}

TEST_P(JpegCmyk, QuietReaderReadsIt) {
  TheSettings().imagePreviewGray = 0;
  std::string path = Write();
  FILE* stream = std::fopen(path.c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  DIBImage image;
  EXPECT_TRUE(JpegQuietReader(image, stream, 2 * kBlock, kBlock));
  std::fclose(stream);
  EXPECT_TRUE(host.messages.empty());
  ExpectNear(image, kBlock / 2, Expected(kInks[0], GetParam().adobeMarker), 2);
}

INSTANTIATE_TEST_SUITE_P(Files, JpegCmyk,
                         ::testing::Values(InkCase{"AdobeCmyk", JCS_CMYK, true},
                                           InkCase{"PlainCmyk", JCS_CMYK, false},
                                           InkCase{"AdobeYcck", JCS_YCCK, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
