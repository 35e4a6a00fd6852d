// The BMP Suite corpus: every uncompressed 40/12-byte file at 1, 4, 8 or 24 bits, and every
// file with a longer Windows header, run-length coding, or 16 or 32-bit pixels, decodes like
// its reference PNG; every other header is refused with one of the reader's messages; the bad
// files are refused or read without harm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

#include "bmp_fixtures.h"
#include "image/dib_image.h"
#include "support/paths.h"
#include "support/picture_match.h"
#include "support/reference_png.h"

namespace {

using bmp_test::FormatsTest;

// Names are written as SuiteFiles builds them, folder first. A g or q file on disk that is in
// neither this set nor kReadUnlikeReference must be refused, so a newly readable file fails its
// test until it is added here.
const std::set<std::string> kDecodable = {
    "g/pal1.bmp",        "g/pal1bg.bmp",      "g/pal1wb.bmp",       "g/pal4.bmp",
    "g/pal4gs.bmp",      "g/pal8-0.bmp",      "g/pal8.bmp",         "g/pal8gs.bmp",
    "g/pal8nonsquare.bmp", "g/pal8os2.bmp",   "g/pal8topdown.bmp",  "g/pal8w124.bmp",
    "g/pal8w125.bmp",    "g/pal8w126.bmp",    "g/rgb24.bmp",        "g/rgb24pal.bmp",
    "q/pal1p1.bmp",      "q/pal8offs.bmp",    "q/pal8os2-hs.bmp",   "q/pal8os2-sz.bmp",
    "q/pal8os2sp.bmp",   "q/pal8os2v2-40sz.bmp", "q/pal8oversizepal.bmp", "q/rgb24largepal.bmp",
    // Longer headers, run-length coding and bit fields.
    "g/pal4rle.bmp", "g/pal8rle.bmp", "g/pal8v4.bmp", "g/pal8v5.bmp", "g/rgb16-565.bmp",
    "g/rgb16-565pal.bmp", "g/rgb16.bmp", "g/rgb16bfdef.bmp", "g/rgb32.bmp", "g/rgb32bf.bmp",
    "g/rgb32bfdef.bmp", "q/pal4rlecut.bmp", "q/pal4rletrns.bmp", "q/pal8rlecut.bmp",
    "q/pal8rletrns.bmp", "q/rgb16-231.bmp", "q/rgb16-3103.bmp", "q/rgb16faketrns.bmp",
    "q/rgb24lprof.bmp", "q/rgb24prof.bmp", "q/rgb24prof2.bmp", "q/rgb32-111110.bmp",
    "q/rgb32-7187.bmp", "q/rgb32-xbgr.bmp", "q/rgb32fakealpha.bmp", "q/rgb32h52.bmp",
    "q/rgba16-1924.bmp", "q/rgba16-4444.bmp", "q/rgba16-5551.bmp", "q/rgba32-1.bmp",
    "q/rgba32-1010102.bmp", "q/rgba32-2.bmp", "q/rgba32-61754.bmp", "q/rgba32-81284.bmp",
    "q/rgba32h56.bmp",
};

// References drawn from a finer source than the file's channels: within 1 of them.
const std::map<std::string, int> kTolerance = {{"q/rgb32-111110.bmp", 1}};

// Read, but not like the reference, which applies the embedded colour profile (it swaps red
// and green back); colour profiles are ignored.
const std::set<std::string> kReadUnlikeReference = {"q/rgb24prof2.bmp"};

// The reader appends the path to one of these, and the test compares the whole message. The "File
// type is not supported" text used for a bad file further down is not among them, so a g or q file
// refused with that one fails.
const char* const kReaderMessages[] = {
    "Short file: ",
    "Not a MS Windows or OS/2 Bitmap file:\n\n",
    "Compressed Bitmap files are not supported:\n\n",
    "Only 24, 8, 4, or 1 bit bitmaps are supported:\n\n",
};

bool SuitePresent() { return std::filesystem::is_directory(CorpusPath("bmpsuite/g")); }

// Runs while GoogleTest builds the list of cases, before any SetUp could skip. Iterating over a
// folder that does not exist throws, hence the early return of an empty list.
std::vector<std::string> SuiteFiles(const std::string& folder) {
  std::vector<std::string> names;
  if (!SuitePresent()) return names;
  for (const auto& entry : std::filesystem::directory_iterator(CorpusPath("bmpsuite/" + folder)))
    if (entry.path().extension() == ".bmp")
      names.push_back(folder + "/" + entry.path().filename().string());
  // Directory iteration has no defined order; sorting keeps the order of the cases the same on
  // every machine.
  std::sort(names.begin(), names.end());
  return names;
}

// GoogleTest accepts only letters, digits and underscores in a case name, so g/pal8-0.bmp becomes
// g_pal8_0_bmp. Names must also stay unique: two files that differ only in punctuation would
// clash. The cast is needed because isalnum is undefined for negative char values.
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
  // Comes before the kDecodable check because the file is in both sets; in the other order it
  // would go on to the comparison with a reference it is known not to match.
  if (kReadUnlikeReference.count(GetParam())) {
    EXPECT_TRUE(loaded);
    return;
  }
  if (!kDecodable.count(GetParam())) {
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(ours.HasPicture());
    // Exactly one message: a silent refusal fails, and so does a second report of the same fault.
    // ASSERT stops here when the list is empty, before messages[0] is read.
    ASSERT_EQ(host_.messages.size(), 1u);
    bool known = false;
    for (const char* text : kReaderMessages)
      known = known || host_.messages[0] == text + Path();
    EXPECT_TRUE(known) << host_.messages[0];
    return;
  }
  ASSERT_TRUE(loaded) << (host_.messages.empty() ? "" : host_.messages[0]);
  // Placed after the load check, so a build without a PNG reader still proves that the file loads
  // and skips only the comparison.
  if (!ReferencePngSupported()) GTEST_SKIP() << "built without a PNG reader";
  DIBImage reference;
  std::vector<uint8_t> transparent;
  // References keep the folder and the full file name: g/pal1.bmp is compared with
  // ref/g/pal1.bmp.png.
  ASSERT_TRUE(LoadReferencePng(CorpusPath("bmpsuite/ref/" + GetParam() + ".png"), reference,
                               &transparent));
  auto tolerance = kTolerance.find(GetParam());
  // Files without an entry in kTolerance must match with a tolerance of 0.
  EXPECT_TRUE(PicturesMatch(ours, reference, &transparent,
                            tolerance == kTolerance.end() ? 0 : tolerance->second));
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
// Without the corpus the list of files is empty, and GoogleTest would otherwise report a
// parameterized suite with no cases as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SuiteGoodOrQuestionable);

// ---- Bad files: what each one must come to ----

struct BadCase {
  const char* file;
  const char* message;  // null: read (the fault is in a field the reader does not use)
};

class SuiteBad : public FormatsTest, public ::testing::WithParamInterface<BadCase> {};

// A null message means the file must load, and then only its size is checked, not its pixels. Any
// other entry must leave no picture and give exactly that text followed by the path.
TEST_P(SuiteBad, IsRefusedOrReadWithoutHarm) {
  // The table of bad files is fixed, so these cases exist even where the corpus does not and each
  // has to skip itself.
  if (!SuitePresent()) GTEST_SKIP() << "BMP Suite corpus not present";
  std::string path = CorpusPath(std::string("bmpsuite/") + GetParam().file);
  DIBImage image;
  bool loaded = image.LoadFile(path);
  if (!GetParam().message) {
    EXPECT_TRUE(loaded) << (host_.messages.empty() ? "" : host_.messages[0]);
    // Every file in the table that is expected to load holds a picture of 127 x 64; a readable
    // file of another size would need its own expected values.
    EXPECT_EQ(image.Width(), 127);
    EXPECT_EQ(image.Height(), 64);
    return;
  }
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(image.HasPicture());
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0], GetParam().message + path);
}

// The first four texts repeat kReaderMessages word for word, so a change to the reader's wording
// has to be made in both places.
constexpr char kShort[] = "Short file: ";
constexpr char kNotWindows[] = "Not a MS Windows or OS/2 Bitmap file:\n\n";
constexpr char kCompressed[] = "Compressed Bitmap files are not supported:\n\n";
constexpr char kDepth[] = "Only 24, 8, 4, or 1 bit bitmaps are supported:\n\n";
constexpr char kNotSupported[] = "File type is not supported:\n\n";

// Each case ties a file to one exact message, so a file refused for a different reason than before
// fails here too. The damaged run-length files expect kNotWindows, while rletopdown expects
// kCompressed.
INSTANTIATE_TEST_SUITE_P(
    Corpus, SuiteBad,
    ::testing::Values(BadCase{"b/badbitcount.bmp", kDepth}, BadCase{"b/badbitssize.bmp", nullptr},
                      BadCase{"b/baddens1.bmp", nullptr}, BadCase{"b/baddens2.bmp", nullptr},
                      BadCase{"b/badfilesize.bmp", nullptr},
                      BadCase{"b/badheadersize.bmp", kNotWindows},
                      BadCase{"b/badpalettesize.bmp", nullptr}, BadCase{"b/badplanes.bmp", nullptr},
                      BadCase{"b/badrle.bmp", kNotWindows}, BadCase{"b/badrle4.bmp", kNotWindows},
                      BadCase{"b/badrle4bis.bmp", kNotWindows},
                      BadCase{"b/badrle4ter.bmp", kNotWindows},
                      BadCase{"b/badrlebis.bmp", kNotWindows},
                      BadCase{"b/badrleter.bmp", kNotWindows},
                      BadCase{"b/badwidth.bmp", kNotWindows},
                      BadCase{"b/pal8badindex.bmp", nullptr},
                      BadCase{"b/reallybig.bmp", kNotWindows},
                      // No blue bits: blue reads as 0.
                      BadCase{"b/rgb16-880.bmp", nullptr},
                      BadCase{"b/rletopdown.bmp", kCompressed},
                      BadCase{"b/shortfile.bmp", kShort},
                      // A bitmap array starts "BA": no sniffer takes it.
                      BadCase{"x/ba-bm.bmp", kNotSupported}),
    [](const auto& info) { return RowName(info.param.file); });

}  // namespace
