// The Qt clipboard's offered formats, asked without converting anything, are exactly the
// formats a full read returns, whatever another program has put there.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <vector>

#include "platform/clipboard.h"
#include "platform/device_bitmap.h"
#include "image/dib_types.h"
#include "platform/qt/qt_platform.h"

namespace {

QImage SmallPicture() {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(qRgb(10, 20, 30));
  return image;
}

QByteArray BmpFileOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

struct OfferCase {
  const char* name;
  std::function<void(QMimeData&)> offer;
  std::set<UINT> formats;  // what the program sees offered
  friend void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }
};

class QtClipboardFormatsTest : public ::testing::TestWithParam<OfferCase> {
 protected:
  QtPlatform platform;
};

TEST_P(QtClipboardFormatsTest, OfferedFormatsAreTheFormatsOfAFullRead) {
  auto* data = new QMimeData;
  GetParam().offer(*data);
  QGuiApplication::clipboard()->setMimeData(data);
  std::set<UINT> read;
  for (const auto& entry : platform.ClipboardRead()) read.insert(entry.first);
  EXPECT_EQ(read, GetParam().formats);
  EXPECT_EQ(platform.ClipboardFormats(), read);
  for (UINT format : {CF_TEXT, CF_BITMAP, CF_DIB, CF_PALETTE})
    EXPECT_EQ(IsClipboardFormatAvailable(format), read.count(format) > 0) << "format " << format;
}

INSTANTIATE_TEST_SUITE_P(
    Offers, QtClipboardFormatsTest,
    ::testing::Values(
        OfferCase{"Nothing", [](QMimeData&) {}, {}},
        OfferCase{"BmpFile", [](QMimeData& d) { d.setData("image/bmp", BmpFileOf(SmallPicture())); },
                  {CF_DIB}},
        OfferCase{"PlainImage", [](QMimeData& d) { d.setImageData(SmallPicture()); }, {CF_DIB, CF_BITMAP}},
        // A damaged BMP is passed over for the plain image beside it.
        OfferCase{"DamagedBmpBesideImage",
                  [](QMimeData& d) {
                    d.setData("image/bmp", "XM0123456789abcdef");
                    d.setImageData(SmallPicture());
                  },
                  {CF_DIB, CF_BITMAP}},
        OfferCase{"TextOnly", [](QMimeData& d) { d.setText("cat"); }, {CF_TEXT}},
        OfferCase{"BmpFileAndText",
                  [](QMimeData& d) {
                    d.setData("image/bmp", BmpFileOf(SmallPicture()));
                    d.setText("cat");
                  },
                  {CF_DIB, CF_TEXT}}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The device-dependent form put by the program: other programs read a plain image with its
// pixels, and the program reads it back as a device bitmap with the same pixels.
TEST(QtDeviceBitmapClipboard, DeviceBitmapIsAPlainImageForOthersAndComesBack) {
  QtPlatform platform;
  DeviceBitmap bitmap = CreateCompatibleBitmap(3, 2, 32);
  const uint8_t bgr[2][3] = {{30, 20, 10}, {200, 100, 50}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) std::memcpy(bitmap.Row(y) + 4 * x, bgr[(x + y) % 2], 3);
  }
  platform.ClipboardReplace({{CF_BITMAP, DeviceBitmapBytes(bitmap)}});
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(data && data->hasImage());
  QImage image = qvariant_cast<QImage>(data->imageData());
  ASSERT_EQ(image.size(), QSize(3, 2));
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      const uint8_t* c = bgr[(x + y) % 2];
      EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, qRgb(c[2], c[1], c[0]) & 0xFFFFFFu) << x << ", " << y;
    }
  }
  std::optional<DeviceBitmap> back = DeviceBitmapFromBytes(platform.ClipboardRead()[CF_BITMAP]);
  ASSERT_TRUE(back);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(std::memcmp(back->Row(y) + 4 * x, bitmap.Row(y) + 4 * x, 3), 0);
  }
}

}  // namespace

namespace {

// The packed DIB of another program's picture, as it was made before the rows were converted
// where Qt holds them: Qt makes the image 24-bit, then each pixel is swapped into the
// bottom-up rows.
std::vector<uint8_t> SlowPackedDib(const QImage& source) {
  QImage image = source.convertToFormat(QImage::Format_RGB888);
  size_t stride = size_t((image.width() * 3 + 3) & ~3);
  std::vector<uint8_t> rows(stride * size_t(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    const uint8_t* in = image.constScanLine(y);
    uint8_t* out = rows.data() + size_t(image.height() - 1 - y) * stride;
    for (int x = 0; x < image.width(); ++x) {
      out[3 * x] = in[3 * x + 2];
      out[3 * x + 1] = in[3 * x + 1];
      out[3 * x + 2] = in[3 * x];
    }
  }
  return rows;
}

// A picture of `format` whose every pixel differs from its neighbours (and whose alpha, where
// it has one, is not opaque).
QImage OddPicture(QImage::Format format, int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgba(x * 37 + y, y * 53 + x * 3, (x ^ y) * 11, 40 + x + y));
  }
  return image.convertToFormat(format);
}

struct ImageCase {
  const char* name;
  QImage::Format format;
  int width;
  int height;
  friend void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }
};

class QtClipboardImageDib : public ::testing::TestWithParam<ImageCase> {
 protected:
  QtPlatform platform;
};

TEST_P(QtClipboardImageDib, PlainImageGivesTheRowsOfTheSlowConversion) {
  const ImageCase& c = GetParam();
  QImage image = OddPicture(c.format, c.width, c.height);
  auto* data = new QMimeData;
  data->setImageData(image);
  QGuiApplication::clipboard()->setMimeData(data);
  ClipboardBytes dib = platform.ClipboardData(CF_DIB);
  ASSERT_GT(dib.size(), 40u);
  BitmapInfoHeader h = BitmapInfoHeader::Read(dib.data());
  EXPECT_EQ(h.biWidth, c.width);
  EXPECT_EQ(h.biHeight, c.height);
  EXPECT_EQ(h.biBitCount, 24);
  EXPECT_EQ(std::vector<uint8_t>(dib.data() + 40, dib.data() + dib.size()), SlowPackedDib(image));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, QtClipboardImageDib,
    ::testing::Values(ImageCase{"Rgb32OddWidth", QImage::Format_RGB32, 7, 5},
                      ImageCase{"Rgb32Large", QImage::Format_RGB32, 1001, 600},
                      ImageCase{"Argb32", QImage::Format_ARGB32, 5, 3},
                      ImageCase{"Argb32Premultiplied", QImage::Format_ARGB32_Premultiplied, 5, 3},
                      ImageCase{"Rgb888OddWidth", QImage::Format_RGB888, 9, 4},
                      ImageCase{"Indexed8", QImage::Format_Indexed8, 6, 3},
                      ImageCase{"Rgb16", QImage::Format_RGB16, 3, 2}),
    [](const ::testing::TestParamInfo<ImageCase>& info) { return std::string(info.param.name); });

// Another program's BMP file is taken as it came: the packed DIB is the bytes behind the file
// header.
TEST(QtClipboardBmp, BmpFileGivesTheBytesBehindItsFileHeader) {
  QtPlatform platform;
  QByteArray bmp = BmpFileOf(OddPicture(QImage::Format_RGB32, 5, 3));
  auto* data = new QMimeData;
  data->setData("image/bmp", bmp);
  QGuiApplication::clipboard()->setMimeData(data);
  ClipboardBytes dib = platform.ClipboardData(CF_DIB);
  EXPECT_EQ(std::vector<uint8_t>(dib.data(), dib.data() + dib.size()),
            std::vector<uint8_t>(bmp.begin() + 14, bmp.end()));
}

}  // namespace
