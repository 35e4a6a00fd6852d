// The Targa reader against the peer corpus: files within the reader's types and map format
// decode to their references, the others are refused with the reader's texts, and the crash
// regressions end cleanly.
#include <gtest/gtest.h>

#include "formats/tga_codec.h"
#include "gif_tga_reference.h"
#include "support/recording_host.h"

namespace {

using namespace codec_test;

class TgaCorpus : public testing::Test {
 protected:
  void SetUp() override {
    files_ = CorpusFiles("tga", ".tga");
    if (files_.empty()) GTEST_SKIP() << "the peer corpus is not at " << CorpusPath("tga");
  }
  bool Load(const std::string& relative) {
    host_.messages.clear();
    return ReadFile(image_, CorpusPath(relative), TgaRead);
  }

  SettingsScope settings_;
  RecordingHost host_;
  std::vector<std::string> files_;
  DIBImage image_;
};

// Reference files the reader refuses by its own rules, with the text it gives.
struct Refusal {
  const char* file;
  const char* text;
};

const Refusal kRefusals[] = {
    // Colour maps of other than 24-bit entries.
    {"tga/truevision/ucm8.tga", "Unsupported Targa colormap format"},
    {"tga/truevision/ccm8.tga", "Unsupported Targa colormap format"},
    {"tga/pillow/p_16.tga", "Unsupported Targa colormap format"},
    {"tga/image-rs/b5-cmap.tga", "Unsupported Targa colormap format"},
    {"tga/image-rs/b5-unused-cmap.tga", "Unsupported Targa colormap format"},
    {"tga/kde/colormapped.tga", "Unsupported Targa colormap format"},
    // A map that does not start at index 0.
    {"tga/image-rs/cmap_offset.tga", "Colormap too large"},
    // Gray with alpha: 16-bit grayscale pixels.
    {"tga/pillow/la.tga", "Invalid or unsupported Targa file"},
    {"tga/pillow/200x32_la_bl_raw.tga", "Invalid or unsupported Targa file"},
    {"tga/pillow/200x32_la_bl_rle.tga", "Invalid or unsupported Targa file"},
    {"tga/pillow/200x32_la_tl_raw.tga", "Invalid or unsupported Targa file"},
    {"tga/pillow/200x32_la_tl_rle.tga", "Invalid or unsupported Targa file"},
    {"tga/kde/bwa.tga", "Invalid or unsupported Targa file"},
};

int PixelDepth(const std::string& file) {
  std::vector<uint8_t> bytes = ReadBytes(CorpusPath(file));
  return bytes.size() > 16 ? bytes[16] : 0;
}

const char* RefusalText(const std::string& file) {
  for (const Refusal& r : kRefusals)
    if (file == r.file) return r.text;
  return nullptr;
}

TEST_F(TgaCorpus, FilesWithReferencesDecodeToThemOrAreRefused) {
  if (!CanReadReferences()) GTEST_SKIP() << "no PNG reader in this build";
  int matched = 0;
  for (const std::string& file : files_) {
    std::string ref = ReferenceOf(file);
    if (ref.empty()) continue;
    SCOPED_TRACE(file);
    bool ok = Load(file);
    if (const char* text = RefusalText(file)) {
      EXPECT_FALSE(ok);
      EXPECT_EQ(host_.messages, std::vector<std::string>{text});
      continue;
    }
    ASSERT_TRUE(ok) << (host_.messages.empty() ? "" : host_.messages[0]);
    // 5-bit components scale by i x 255 / 31 truncated; the references round.
    int tolerance = PixelDepth(file) == 16 ? 1 : 0;
    EXPECT_TRUE(MatchesReference(image_, ref, 0, 0, tolerance));
    ++matched;
  }
  EXPECT_GT(matched, 30);
}

TEST_F(TgaCorpus, EveryFileEndsCleanly) {
  for (const std::string& file : files_) {
    SCOPED_TRACE(file);
    bool ok = Load(file);
    EXPECT_EQ(ok, host_.messages.empty());
    EXPECT_LE(host_.messages.size(), 1u);
  }
}

TEST_F(TgaCorpus, CrashRegressionsAreRefused) {
  const Refusal cases[] = {
      {"tga/image-rs/bad-color-map.tga", "Invalid or unsupported Targa file"},
      {"tga/image-rs/flip-zero-height.tga", "Invalid or unsupported Targa file"},
      {"tga/image-rs/flip-zero-height2.tga", "Invalid or unsupported Targa file"},
      {"tga/image-rs/sixteen-bit-gray-colormap.tga", "Invalid or unsupported Targa file"},
      {"tga/image-rs/sixteen-bit-gray-colormap2.tga", "Invalid or unsupported Targa file"},
      {"tga/pillow/p_8.tga", "Premature EOF in Targa file"},  // claims a 30-byte ID
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_FALSE(Load(c.file));
    EXPECT_EQ(host_.messages, std::vector<std::string>{c.text});
  }
}

}  // namespace
