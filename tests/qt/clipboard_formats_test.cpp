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

#include "platform/clipboard.h"
#include "platform/device_bitmap.h"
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
