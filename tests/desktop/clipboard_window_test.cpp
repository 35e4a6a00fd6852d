// The clipboard between the viewer and another program (xclip) on a private X server: a picture
// copied in the viewer, in either form, is taken as PNG with the same pixels, and a PNG or BMP
// another program offers pastes into the viewer and goes back out unchanged.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>

#include "support/scratch_files.h"
#include "x_session.h"

namespace {

constexpr int kSettleMs = 10000;

class ClipboardWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x.Ok()) GTEST_SKIP() << x.Problem();
    if (std::system("command -v xclip >/dev/null && command -v convert >/dev/null") != 0)
      GTEST_SKIP() << "xclip or ImageMagick is not installed";
  }
  std::string Env() const { return "DISPLAY=" + x.Display(); }
  void StartViewer(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), OMBRIX_VIEWER_PATH);
    viewer = std::make_unique<ChildProcess>(
        arguments, std::vector<std::string>{Env(), "QT_QPA_PLATFORM=xcb", "OMBRIX_INI=" + scratch.File("ombrix.ini"),
                                            "HOME=" + scratch.File("")});
  }
  int Shell(const std::string& command) const { return std::system((Env() + " " + command).c_str()); }
  // Reads the clipboard as PNG into `path`, trying until the owner answers.
  bool ReadClipboardPng(const std::string& path) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSettleMs);
    while (std::chrono::steady_clock::now() < deadline) {
      if (Shell("timeout 3 xclip -selection clipboard -t image/png -o > " + path + " 2>/dev/null") == 0 &&
          std::filesystem::file_size(path) > 0)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  // The number of pixels that differ between two pictures (ImageMagick), -1 when it fails.
  int DifferentPixels(const std::string& a, const std::string& b) {
    std::string out = scratch.File("diff.txt");
    Shell("compare -metric AE " + a + " " + b + " null: 2> " + out);
    std::string text;
    if (FILE* f = std::fopen(out.c_str(), "r")) {
      char buffer[64] = {};
      if (std::fgets(buffer, sizeof buffer, f)) text = buffer;
      std::fclose(f);
    }
    return text.empty() ? -1 : std::atoi(text.c_str());
  }
  // A 23 x 17 picture of colour ramps.
  std::string RampPicture(const std::string& name) {
    std::string path = scratch.File(name);
    EXPECT_EQ(Shell("convert -size 23x17 gradient:red-blue -fx 'u+0.3*i/w' -depth 8 -type TrueColor " + path), 0);
    return path;
  }

  XSession x{1024, 768};
  test_support::ScratchDir scratch;
  std::unique_ptr<ChildProcess> viewer, otherProgram;
};

class CopiedFormTest : public ClipboardWindowTest, public ::testing::WithParamInterface<int> {};

// arg: "CopyClipbdFmt", 140 the packed DIB, 139 the device-dependent form.
TEST_P(CopiedFormTest, CopiedPictureReachesAnotherProgramAsPng) {
  std::ofstream(scratch.File("ombrix.ini"))
      << "[Ombrix for Windows]\nAuthor=The Ombrix developers\n"
      << "Copyright=Copyright (C) The Ombrix developers\nVersion=1.6\n"
      << "[Options]\nCopyClipbdFmt=" << GetParam() << "\n";
  std::string picture = RampPicture("ramp.bmp");
  StartViewer({"--command", "161", picture});
  ASSERT_TRUE(x.WaitForWindow("(23x17x16.7 million)", kSettleMs)) << "the viewer did not show the picture";
  std::string taken = scratch.File("taken.png");
  ASSERT_TRUE(ReadClipboardPng(taken)) << "no PNG on the clipboard";
  EXPECT_EQ(DifferentPixels(picture, taken), 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, CopiedFormTest, ::testing::Values(140, 139),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 139 ? std::string("DeviceDependent") : std::string("PackedDib");
                         });

struct OfferedType {
  const char* name;
  const char* mimeType;
  const char* extension;
  friend void PrintTo(const OfferedType& t, std::ostream* os) { *os << t.name; }
};

class OtherProgramPictureTest : public ClipboardWindowTest, public ::testing::WithParamInterface<OfferedType> {};

// The picture's odd width pads every 24-bit row.
TEST_P(OtherProgramPictureTest, PastesAndGoesBackOutUnchanged) {
  std::string offered = RampPicture(std::string("offered.") + GetParam().extension);
  otherProgram = std::make_unique<ChildProcess>(
      std::vector<std::string>{"/usr/bin/xclip", "-quiet", "-selection", "clipboard", "-t", GetParam().mimeType, "-i",
                               offered},
      std::vector<std::string>{Env()});
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // Without a picture, Paste makes the clipboard's picture the viewer's picture.
  StartViewer({"--command", "162"});
  ASSERT_TRUE(x.WaitForWindow("UNTITLED (23x17x16.7 million)", kSettleMs)) << "the pasted picture is not shown";
  otherProgram.reset();
  // Copy (Ctrl+Insert) puts it back on the clipboard.
  ASSERT_EQ(Shell("xdotool search --name 'UNTITLED' windowactivate --sync key ctrl+Insert"), 0);
  std::string back = scratch.File("back.png");
  ASSERT_TRUE(ReadClipboardPng(back)) << "no PNG on the clipboard after Copy";
  EXPECT_EQ(DifferentPixels(offered, back), 0);
}

INSTANTIATE_TEST_SUITE_P(Offers, OtherProgramPictureTest,
                         ::testing::Values(OfferedType{"Png", "image/png", "png"}, OfferedType{"Bmp", "image/bmp", "bmp"}),
                         [](const ::testing::TestParamInfo<OfferedType>& info) { return std::string(info.param.name); });

}  // namespace
