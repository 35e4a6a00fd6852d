// Format detection from the first bytes: each sniffer on small annotated files, the order of
// the sniffers, the sizes they report, and that none of them leaves a file open.
#include <gtest/gtest.h>

#include <filesystem>

#include "bmp_fixtures.h"
#include "formats/detect.h"
#include "image/codec_session.h"
#include "image/dib_image.h"

namespace {

using bmp_test::FormatsTest;
using bmp_test::WriteFile;

const std::vector<uint8_t> kJpegStart = {0xFF, 0xD8, 0xFF, 0xE0};  // SOI, then an APP0 marker

// The image is 4 x 2 on a 5 x 3 logical screen, so a sniffer that reported the screen size would
// fail the size check. The two extensions in front of the image descriptor make the sniffer step
// over blocks of different lengths to reach it.
const std::vector<uint8_t> kGif = {
    'G', 'I', 'F', '8', '9', 'a',  // signature and version
    5, 0, 3, 0,                    // logical screen 5 x 3
    0x80,                          // flags: global colour table of 2 entries
    0, 0,                          // background index, aspect
    0, 0, 0, 255, 255, 255,        // global colour table
    '!', 0xF9, 4, 0, 0, 0, 0, 0,   // graphic control extension, one 4-byte sub-block
    '!', 0xFE, 2, 'h', 'i', 0,     // comment extension
    ',', 0, 0, 0, 0,               // image descriptor: left, top
    4, 0, 2, 0,                    //   width 4, height 2
    0,                             //   no local colour table
    2,                             // LZW minimum code size
    2, 0x44, 0x01, 0, ';',         // one data sub-block, terminator, trailer
};
// Offset of the LZW minimum code size in kGif: 13 bytes of header, 6 of colour table, 8 of graphic
// control extension, 6 of comment and 10 of image descriptor come first. It must be recounted when
// bytes before it are added or removed.
constexpr size_t kGifCodeSizeAt = 43;

// Exactly the 18 header bytes and no pixels, so cutting one byte already makes the header too
// short. The cases below patch it by offset: 2 is the image type, 16 the pixel depth, 17 the
// descriptor byte.
const std::vector<uint8_t> kTga = {
    0,          // ID length
    0,          // no colour map
    2,          // true colour
    0, 0, 0, 0, // first map index, map length
    0,          // map entry size
    0, 0, 0, 0, // origin
    7, 0, 9, 0, // width 7, height 9
    24,         // pixel depth
    0x20,       // top-down, no interleave
};

// The negative height marks a top-down bitmap; the sniffed height is still expected as 4. A row of
// six 8-bit pixels is padded to 8 bytes, so four rows take 32.
std::vector<uint8_t> Bmp40() {
  return bmp_test::BuildBmp({.width = 6, .height = -4, .bits = 8, .palette = {0, 0xFFFFFF},
                             .pixels = std::vector<uint8_t>(32, 1)});
}
// Three 24-bit pixels take 9 bytes, padded to 12, so two rows take 24.
std::vector<uint8_t> Bmp12() {
  return bmp_test::BuildBmp({.os2 = true, .width = 3, .height = 2, .bits = 24,
                             .pixels = std::vector<uint8_t>(24, 9)});
}

// Takes the vector by value, so the shared constants stay as they are and calls can be nested to
// patch two bytes. The index is not checked, so it must lie inside the vector.
std::vector<uint8_t> With(std::vector<uint8_t> bytes, size_t at, uint8_t value) {
  bytes[at] = value;
  return bytes;
}
// Meant for lengths below the current size; a larger one would append zeros instead of cutting.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t length) {
  bytes.resize(length);
  return bytes;
}

// A negative width means the size is not checked. Zero is a real expectation: the bitmap with the
// 66-byte header is recognised but must report 0 x 0.
struct DetectCase {
  const char* name;
  std::vector<uint8_t> bytes;
  FormatCode expected;
  int width, height;  // sniffed size, when the sniffer that answered reports one
};

class Detection : public FormatsTest, public ::testing::WithParamInterface<DetectCase> {};

// The directory iterator holds a descriptor of its own while it counts, so the result includes it.
// That does no harm as long as two results are compared with each other, since both carry the same
// extra entry.
size_t OpenDescriptors() {
  return size_t(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                              std::filesystem::directory_iterator()));
}

TEST_P(Detection, AnswersTheFormatAndClosesEveryFile) {
  const DetectCase& c = GetParam();
  std::string path = folder_.File("file.bin");
  WriteFile(path, c.bytes);
  DIBImage image;
  image.SetFileName(path);
  CodecSession session(image, IoMode::Idle);  // where the sniffers leave the size
  // Counted after the file is written and the session exists, so a difference later can come only
  // from the detection itself.
  size_t before = OpenDescriptors();
  EXPECT_EQ(image.DetectFormat(), c.expected);
  EXPECT_EQ(OpenDescriptors(), before);
  // The size is read while the session is still alive, because that is where the sniffers left it.
  if (c.width >= 0) {
    EXPECT_EQ(image.GetSniffedWidth(), c.width);
    EXPECT_EQ(image.GetSniffedHeight(), c.height);
  }
}

// The GIF rows pin both ends of the accepted code sizes: 2 (in kGif itself) and 11 pass, 1 and 12
// do not. Cutting at 16 ends the file inside the colour table, which fills bytes 13 to 18, and
// cutting at 43 drops just the code size byte. The mapped Targa row needs two patches, type 1 and
// depth 8, so that the absent colour map is what remains wrong with it.
INSTANTIATE_TEST_SUITE_P(
    Files, Detection,
    ::testing::Values(
        DetectCase{"Jpeg", kJpegStart, FormatCode::Jpeg, -1, -1},
        DetectCase{"JpegBeforeEverything", {0xFF, 0xD8, 'B', 'M'}, FormatCode::Jpeg, -1, -1},
        DetectCase{"GifWithExtensions", kGif, FormatCode::Gif, 4, 2},
        DetectCase{"Gif87aVersionNotChecked", With(kGif, 4, '7'), FormatCode::Gif, 4, 2},
        DetectCase{"GifCodeSize1IsNotGif", With(kGif, kGifCodeSizeAt, 1),
                   FormatCode::NotSupported, -1, -1},
        DetectCase{"GifCodeSize11", With(kGif, kGifCodeSizeAt, 11), FormatCode::Gif, 4, 2},
        DetectCase{"GifCodeSize12IsNotGif", With(kGif, kGifCodeSizeAt, 12),
                   FormatCode::NotSupported, -1, -1},
        DetectCase{"GifCutInColourTable", Cut(kGif, 16), FormatCode::NotSupported, -1, -1},
        DetectCase{"GifCutBeforeCodeSize", Cut(kGif, kGifCodeSizeAt), FormatCode::NotSupported,
                   -1, -1},
        DetectCase{"GifTrailerBeforeImage",
                   {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ';'},
                   FormatCode::NotSupported, -1, -1},
        DetectCase{"Targa", kTga, FormatCode::Targa, 7, 9},
        DetectCase{"TargaRunLength", With(kTga, 2, 10), FormatCode::Targa, 7, 9},
        DetectCase{"TargaMappedWithoutMap", With(With(kTga, 2, 1), 16, 8),
                   FormatCode::NotSupported, -1, -1},
        DetectCase{"TargaInterleaved", With(kTga, 17, 0x40), FormatCode::NotSupported, -1, -1},
        DetectCase{"TargaShortHeader", Cut(kTga, 17), FormatCode::NotSupported, -1, -1},
        DetectCase{"WindowsBmpTopDownSize", Bmp40(), FormatCode::WindowsBmp, 6, 4},
        DetectCase{"Os2Bmp", Bmp12(), FormatCode::WindowsBmp, 3, 2},
        DetectCase{"BmpV5HeaderSize",
                   bmp_test::BuildBmp({.headerSize = 124, .width = 2, .height = 2, .bits = 24,
                                       .pixels = std::vector<uint8_t>(16)}),
                   FormatCode::WindowsBmp, 2, 2},
        DetectCase{"BmpHeaderOfNoVersionLeftToTheReader",
                   bmp_test::BuildBmp({.headerSize = 66, .width = 2, .height = 2, .bits = 24,
                                       .pixels = std::vector<uint8_t>(16)}),
                   FormatCode::WindowsBmp, 0, 0},
        DetectCase{"BitmapArrayIsNot", With(Bmp40(), 1, 'A'), FormatCode::NotSupported, -1, -1},
        DetectCase{"Empty", {}, FormatCode::NotSupported, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be opened has a code of its own, distinct from the NotSupported given for an
// empty or unknown file.
TEST_F(FormatsTest, MissingFileCannotBeOpened) {
  DIBImage image;
  image.SetFileName(folder_.File("absent.bmp"));
  EXPECT_EQ(image.DetectFormat(), FormatCode::CannotOpen);
}

TEST_F(FormatsTest, TheExtensionNeverDecides) {
  std::string jpegNamedGif = folder_.File("photo.gif");
  std::string bmpNamedJpg = folder_.File("picture.jpg");
  WriteFile(jpegNamedGif, kJpegStart);
  WriteFile(bmpNamedJpg, Bmp40());
  DIBImage image;
  image.SetFileName(jpegNamedGif);
  EXPECT_EQ(image.DetectFormat(), FormatCode::Jpeg);
  image.SetFileName(bmpNamedJpg);
  EXPECT_EQ(image.DetectFormat(), FormatCode::WindowsBmp);
}

// One image object serves all the rows. The text file comes last, after rows with real sizes, so
// its 0 x 0 also shows that sizes from an earlier file are not carried over.
TEST_F(FormatsTest, ReadFileInfoGivesSizesWithoutDecoding) {
  struct Row {
    const char* file;
    std::vector<uint8_t> bytes;
    FormatCode code;
    int width, height;
  };
  const Row rows[] = {
      {"a.gif", kGif, FormatCode::Gif, 4, 2},
      {"b.tga", kTga, FormatCode::Targa, 7, 9},
      {"c.bmp", Bmp12(), FormatCode::WindowsBmp, 3, 2},
      {"d.txt", {'h', 'e', 'l', 'l', 'o'}, FormatCode::NotSupported, 0, 0},
  };
  DIBImage image;
  for (const Row& row : rows) {
    WriteFile(folder_.File(row.file), row.bytes);
    // Starting from -1 shows that the call writes both sizes, even the zeros of an unsupported
    // file.
    int width = -1, height = -1;
    EXPECT_EQ(image.ReadFileInfo(folder_.File(row.file), width, height), row.code) << row.file;
    EXPECT_EQ(width, row.width) << row.file;
    EXPECT_EQ(height, row.height) << row.file;
    EXPECT_FALSE(image.HasPicture());
  }
  int width = -1, height = -1;
  EXPECT_EQ(image.ReadFileInfo(folder_.File("none"), width, height), FormatCode::CannotOpen);
}

}  // namespace
