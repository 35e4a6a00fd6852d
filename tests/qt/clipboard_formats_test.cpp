// The Qt clipboard's offered formats, asked without converting anything, are exactly the
// formats a full read returns, whatever another program has put there.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <functional>
#include <ostream>
#include <set>

#include "platform/clipboard.h"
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
