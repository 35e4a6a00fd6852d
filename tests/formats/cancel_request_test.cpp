// A cancel asked for by a handler that runs inside a codec's message pumping (File Exit's
// "Cancel current operation and exit?" calls AbortIo there): nothing may unwind through the
// pump, and every codec ends at its own next progress step with the cancel result, the file
// it would have replaced left as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/dib_image.h"
#include "settings/settings.h"
#include "support/recording_host.h"
#include "support/scratch_files.h"

namespace {

using test_support::ReadBytes;
using test_support::ScratchDir;
using test_support::WriteBytes;

// Pumps that dispatch a handler calling AbortIo at pump `cancelAtPump`, as the window
// procedures do; whatever that handler lets escape is caught and noted here, where the
// platform's dispatch would have been unwound.
class HandlerCancelHost : public RecordingHost {
 public:
  explicit HandlerCancelHost(DIBImage& image) : image_(image) {}

  bool PumpPendingMessages() override {
    if (++pumps != cancelAtPump) return true;
    try {
      image_.AbortIo();
    } catch (...) {
      escapedThePump = true;
    }
    return true;
  }

  int cancelAtPump = 2;
  bool escapedThePump = false;

 private:
  DIBImage& image_;
};

// Two colours, so that every codec, BMP too (1-bit rows), works row by row with progress
// steps; big enough for many of them.
void MakeStripes(DIBImage& image) {
  constexpr int kWidth = 160, kHeight = 200;
  const uint8_t table[8] = {0x10, 0x20, 0x30, 0, 0xF0, 0xE0, 0xD0, 0};
  ASSERT_TRUE(image.Create(kWidth, kHeight, false, table, 2, 0));
  ImageLock lock(image);
  ASSERT_TRUE(lock);
  for (int y = 0; y < kHeight; ++y) {
    uint8_t* row = image.RowPtr(y);
    for (int x = 0; x < kWidth; ++x) row[x] = uint8_t((x / 8 + y / 8) % 2);
  }
}

struct CancelCase {
  const char* name;
  FormatCode format;
  const char* fileName;
};

class CancelRequest : public testing::TestWithParam<CancelCase> {
 protected:
  void SetUp() override {
    ResetSettings(true);
    TheSettings().needQuantizeRead = 0;
    TheSettings().useSysPalette = 0;
    MakeStripes(picture_);
    picture_.SetFormatCode(GetParam().format);
    path_ = scratch_.File(GetParam().fileName);
  }
  void TearDown() override { ResetSettings(true); }

  void ExpectEndedCleanly(const DIBImage& image, const HandlerCancelHost& host) {
    EXPECT_FALSE(host.escapedThePump);
    EXPECT_EQ(image.GetIoMode(), IoMode::Idle);
    EXPECT_EQ(image.ReadStream(), nullptr);
    EXPECT_EQ(image.GetWorkBuffer(), nullptr);
    EXPECT_EQ(host.uiLockDepth, 0);
    // The codec stopped at the step after the pump that asked: it pumped at most once more.
    EXPECT_GE(host.pumps, host.cancelAtPump);
    EXPECT_LE(host.pumps, host.cancelAtPump + 1);
  }

  ScratchDir scratch_;
  DIBImage picture_;
  std::string path_;
};

TEST_P(CancelRequest, DuringALoadEndsItWithTheCancelResult) {
  {
    RecordingHost quiet;
    ASSERT_TRUE(picture_.SaveFile(path_));
  }
  DIBImage image;
  HandlerCancelHost host(image);
  EXPECT_FALSE(image.LoadFile(path_));
  ExpectEndedCleanly(image, host);
  EXPECT_TRUE(host.messages.empty());
}

TEST_P(CancelRequest, DuringASaveKeepsTheOldFile) {
  const std::vector<uint8_t> old = {'o', 'l', 'd'};
  WriteBytes(path_, old);
  HandlerCancelHost host(picture_);
  EXPECT_FALSE(picture_.SaveFile(path_));
  ExpectEndedCleanly(picture_, host);
  EXPECT_TRUE(picture_.HasPicture());
  EXPECT_EQ(ReadBytes(path_), old);
  EXPECT_EQ(scratch_.EntryCount(), 1u);  // no temporary left behind
}

INSTANTIATE_TEST_SUITE_P(
    EveryCodec, CancelRequest,
    testing::Values(CancelCase{"Bmp", FormatCode::WindowsBmp, "picture.bmp"},
                    CancelCase{"Gif", FormatCode::Gif, "picture.gif"},
                    CancelCase{"Jpeg", FormatCode::Jpeg, "picture.jpg"},
                    CancelCase{"Targa", FormatCode::Targa, "picture.tga"}),
    [](const testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

}  // namespace
