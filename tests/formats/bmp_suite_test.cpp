// The BMP Suite corpus: every uncompressed 40/12-byte file at 1, 4, 8 or 24 bits decodes
// exactly like its reference PNG; every other header is refused with one of the reader's
// messages; the bad files are refused or read without harm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "bmp_fixtures.h"
#include "image/dib_image.h"
#include "support/paths.h"
#include "support/picture_match.h"
#include "support/reference_png.h"

namespace {

using bmp_test::FormatsTest;

const std::set<std::string> kDecodable = {
    "g/pal1.bmp",        "g/pal1bg.bmp",      "g/pal1wb.bmp",       "g/pal4.bmp",
    "g/pal4gs.bmp",      "g/pal8-0.bmp",      "g/pal8.bmp",         "g/pal8gs.bmp",
    "g/pal8nonsquare.bmp", "g/pal8os2.bmp",   "g/pal8topdown.bmp",  "g/pal8w124.bmp",
    "g/pal8w125.bmp",    "g/pal8w126.bmp",    "g/rgb24.bmp",        "g/rgb24pal.bmp",
    "q/pal1p1.bmp",      "q/pal8offs.bmp",    "q/pal8os2-hs.bmp",   "q/pal8os2-sz.bmp",
    "q/pal8os2sp.bmp",   "q/pal8os2v2-40sz.bmp", "q/pal8oversizepal.bmp", "q/rgb24largepal.bmp",
};

const char* const kReaderMessages[] = {
    "Short file: ",
    "Not a MS Windows or OS/2 Bitmap file:\n\n",
    "Compressed Bitmap files are not supported:\n\n",
    "Only 24, 8, 4, or 1 bit bitmaps are supported:\n\n",
};

bool SuitePresent() { return std::filesystem::is_directory(CorpusPath("bmpsuite/g")); }

std::vector<std::string> SuiteFiles(const std::string& folder) {
  std::vector<std::string> names;
  if (!SuitePresent()) return names;
  for (const auto& entry : std::filesystem::directory_iterator(CorpusPath("bmpsuite/" + folder)))
    if (entry.path().extension() == ".bmp")
      names.push_back(folder + "/" + entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string RowName(const std::string& file) {
  std::string name;
  for (char c : file) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

class SuiteFile : public FormatsTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    if (!SuitePresent()) GTEST_SKIP() << "BMP Suite corpus not present";
  }
  std::string Path() const { return CorpusPath("bmpsuite/" + GetParam()); }
};

class SuiteGoodOrQuestionable : public SuiteFile {};

TEST_P(SuiteGoodOrQuestionable, DecodesLikeItsReferenceOrIsRefusedCleanly) {
  DIBImage ours;
  bool loaded = ours.LoadFile(Path());
  if (!kDecodable.count(GetParam())) {
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(ours.HasPicture());
    ASSERT_EQ(host_.messages.size(), 1u);
    bool known = false;
    for (const char* text : kReaderMessages)
      known = known || host_.messages[0] == text + Path();
    EXPECT_TRUE(known) << host_.messages[0];
    return;
  }
  ASSERT_TRUE(loaded) << (host_.messages.empty() ? "" : host_.messages[0]);
  if (!ReferencePngSupported()) GTEST_SKIP() << "built without a PNG reader";
  DIBImage reference;
  std::vector<uint8_t> transparent;
  ASSERT_TRUE(LoadReferencePng(CorpusPath("bmpsuite/ref/" + GetParam() + ".png"), reference,
                               &transparent));
  EXPECT_TRUE(PicturesMatch(ours, reference, &transparent));
}

std::vector<std::string> GoodAndQuestionable() {
  std::vector<std::string> files = SuiteFiles("g");
  std::vector<std::string> more = SuiteFiles("q");
  files.insert(files.end(), more.begin(), more.end());
  return files;
}

INSTANTIATE_TEST_SUITE_P(Corpus, SuiteGoodOrQuestionable,
                         ::testing::ValuesIn(GoodAndQuestionable()),
                         [](const auto& info) { return RowName(info.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SuiteGoodOrQuestionable);

// ---- Bad files: what each one must come to ----

struct BadCase {
  const char* file;
  const char* message;  // null: read (the fault is in a field the reader does not use)
};

class SuiteBad : public FormatsTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(SuiteBad, IsRefusedOrReadWithoutHarm) {
  if (!SuitePresent()) GTEST_SKIP() << "BMP Suite corpus not present";
  std::string path = CorpusPath(std::string("bmpsuite/") + GetParam().file);
  DIBImage image;
  bool loaded = image.LoadFile(path);
  if (!GetParam().message) {
    EXPECT_TRUE(loaded) << (host_.messages.empty() ? "" : host_.messages[0]);
    EXPECT_EQ(image.Width(), 127);
    EXPECT_EQ(image.Height(), 64);
    return;
  }
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(image.HasPicture());
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0], GetParam().message + path);
}

constexpr char kShort[] = "Short file: ";
constexpr char kNotWindows[] = "Not a MS Windows or OS/2 Bitmap file:\n\n";
constexpr char kCompressed[] = "Compressed Bitmap files are not supported:\n\n";
constexpr char kDepth[] = "Only 24, 8, 4, or 1 bit bitmaps are supported:\n\n";
constexpr char kNotSupported[] = "File type is not supported:\n\n";

INSTANTIATE_TEST_SUITE_P(
    Corpus, SuiteBad,
    ::testing::Values(BadCase{"b/badbitcount.bmp", kDepth}, BadCase{"b/badbitssize.bmp", nullptr},
                      BadCase{"b/baddens1.bmp", nullptr}, BadCase{"b/baddens2.bmp", nullptr},
                      BadCase{"b/badfilesize.bmp", nullptr},
                      BadCase{"b/badheadersize.bmp", kNotWindows},
                      BadCase{"b/badpalettesize.bmp", nullptr}, BadCase{"b/badplanes.bmp", nullptr},
                      BadCase{"b/badrle.bmp", kCompressed}, BadCase{"b/badrle4.bmp", kCompressed},
                      BadCase{"b/badrle4bis.bmp", kCompressed},
                      BadCase{"b/badrle4ter.bmp", kCompressed},
                      BadCase{"b/badrlebis.bmp", kCompressed},
                      BadCase{"b/badrleter.bmp", kCompressed},
                      BadCase{"b/badwidth.bmp", kNotWindows},
                      BadCase{"b/pal8badindex.bmp", nullptr},
                      BadCase{"b/reallybig.bmp", kNotWindows},
                      BadCase{"b/rgb16-880.bmp", kCompressed},
                      BadCase{"b/rletopdown.bmp", kCompressed},
                      BadCase{"b/shortfile.bmp", kShort},
                      // A bitmap array starts "BA": no sniffer takes it.
                      BadCase{"x/ba-bm.bmp", kNotSupported}),
    [](const auto& info) { return RowName(info.param.file); });

}  // namespace
