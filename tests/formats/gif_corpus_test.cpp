// The GIF reader against the peer corpus: every file with a reference decodes to it, the
// hostile and broken files end cleanly, and a few end with the texts they must give.
#include <gtest/gtest.h>

#include "formats/gif_codec.h"
#include "gif_tga_reference.h"
#include "support/recording_host.h"

namespace {

using namespace codec_test;

// Where the first image sits on the logical screen: walks the blocks up to the first image
// descriptor. (-1, -1) when the file has none.
std::pair<int, int> FirstImageOffset(const std::vector<uint8_t>& f) {
  if (f.size() < 13) return {-1, -1};
  size_t at = 13;
  if (f[10] & 0x80) at += 3 * (size_t(2) << (f[10] & 7));
  while (at < f.size()) {
    uint8_t c = f[at++];
    if (c == ',') {
      if (at + 4 > f.size()) break;
      return {f[at] | f[at + 1] << 8, f[at + 2] | f[at + 3] << 8};
    }
    if (c != '!') continue;
    ++at;  // label
    while (at < f.size() && f[at] != 0) at += 1 + f[at];
    ++at;
  }
  return {-1, -1};
}

// These references are the photos the GIFs were quantized from, not decodes of the GIFs
// (their colours are not all in the files' palettes); for them the GIF itself, read by the
// tests' independent image reader (Qt's), is the reference.
bool ReferenceIsAPhoto(const std::string& file) {
  static const char* const kFromPhotos[] = {
      "gif/wuffs/harvesters.gif",         "gif/wuffs/hat.gif",
      "gif/wuffs/hibiscus.primitive.gif", "gif/wuffs/hibiscus.regular.gif",
      "gif/wuffs/hippopotamus.interlaced.gif", "gif/wuffs/hippopotamus.regular.gif"};
  for (const char* name : kFromPhotos)
    if (file == name) return true;
  return false;
}

class GifCorpus : public testing::Test {
 protected:
  void SetUp() override {
    files_ = CorpusFiles("gif", ".gif");
    if (files_.empty()) GTEST_SKIP() << "the peer corpus is not at " << CorpusPath("gif");
  }
  bool Load(const std::string& relative) {
    host_.messages.clear();
    return ReadFile(image_, CorpusPath(relative), GifRead);
  }

  SettingsScope settings_;
  RecordingHost host_;  // answers every "Do you want to continue ?" with OK
  std::vector<std::string> files_;
  DIBImage image_;
};

TEST_F(GifCorpus, FilesWithReferencesDecodeToThem) {
  if (!CanReadReferences()) GTEST_SKIP() << "no PNG reader in this build";
  int checked = 0;
  for (const std::string& file : files_) {
    std::string ref = ReferenceOf(file);
    if (ref.empty()) continue;
    SCOPED_TRACE(file);
    ASSERT_TRUE(Load(file)) << (host_.messages.empty() ? "" : host_.messages[0]);
    auto [left, top] = FirstImageOffset(ReadBytes(CorpusPath(file)));
    EXPECT_TRUE(MatchesReference(image_, ReferenceIsAPhoto(file) ? file : ref, left, top));
    ++checked;
  }
  EXPECT_GT(checked, 30);
}

TEST_F(GifCorpus, EveryFileEndsCleanly) {
  for (const std::string& file : files_) {
    SCOPED_TRACE(file);
    bool ok = Load(file);
    EXPECT_EQ(ok, host_.messages.empty()) << "a failure shows one message, a success none";
    EXPECT_LE(host_.messages.size(), 1u);
  }
}

struct Expected {
  const char* file;
  const char* text;  // null: loads
};

TEST_F(GifCorpus, BrokenFilesGiveTheirTexts) {
  const Expected cases[] = {
      {"gif/wuffs/no-frames.gif", "Too few images in GIF file"},
      {"gif/image-gif/set_hsts.gif", "Bogus codesize 1"},
      {"gif/image-gif/issue-117-out-of-range.gif", "Bogus codesize 0"},
      {"gif/wuffs/hippopotamus.interlaced.truncated.gif", "Premature EOF in GIF file"},
      {"gif/wuffs/pixel-data-not-enough.gif", "Premature EOF in GIF file"},
      {"gif/wuffs/pixel-data-too-much-good-lzw.gif", nullptr},
      {"gif/giflib/porsche.gif", nullptr},  // junk after the trailer
      {"gif/pillow/test_extents_transparency.gif", nullptr},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.file);
    bool ok = Load(c.file);
    if (c.text) {
      EXPECT_FALSE(ok);
      EXPECT_EQ(host_.messages, std::vector<std::string>{c.text});
    } else {
      EXPECT_TRUE(ok);
    }
  }
}

TEST_F(GifCorpus, TruncatedFileKeepsItsPictureAtFullSize) {
  ASSERT_FALSE(Load("gif/wuffs/hippopotamus.interlaced.truncated.gif"));
  EXPECT_EQ(image_.Width(), 36);
  EXPECT_EQ(image_.Height(), 28);
}

}  // namespace
