// Grayscale and Negative on true-colour pixels and on palette entries, with their undo.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "retouch/gray_negative.h"
#include "retouch_pictures.h"

namespace {

using namespace retouch_test;

// Grayscale and Negative are checked in two layers. Rows of exact input and output colours run
// once through a single pixel of a tiny true-colour picture and once through a single palette
// entry, so both paths must agree on the same numbers. Whole pictures are then compared, colour by
// colour, with GrayPixel and NegativePixel applied to an untouched twin, and with their own bytes
// after an undo. The last large case works in a forked child with little memory left and reports
// back through its exit status.
struct Colour {
  uint8_t r, g, b;
};

// A row can apply its change more than once through `times`: Negative with 2 takes grey 100 to 155
// and back to 100.
struct ColourCase {
  const char* name;
  bool (*change)(DIBImage&);
  int times;
  Colour in, out;
};

bool OnTrueColour(const ColourCase& c, Colour& result) {
  DIBImage picture;
  if (!picture.Create(3, 2, true, nullptr, 0, 0)) return false;
  {
    // The lock ends with this block, so the raw pointer is gone before the change runs on the
    // picture.
    ImageLock lock(picture);
    // Three bytes per pixel, so + 3 is x = 1. The pixel lies off the origin in both directions,
    // which makes a change that handles only the first row or column fail.
    uint8_t* p = picture.RowPtr(1) + 3;
    p[0] = c.in.b, p[1] = c.in.g, p[2] = c.in.r;
  }
  for (int i = 0; i < c.times; ++i)
    if (!c.change(picture)) return false;
  std::vector<uint8_t> bgr = Bgr(picture, 1, 1);
  result = {bgr[2], bgr[1], bgr[0]};
  return true;
}

bool OnPalette(const ColourCase& c, Colour& result) {
  DIBImage picture;
  uint8_t table[kColorTableBytes] = {};
  // Palette entries take four bytes each, so bytes 4 to 6 are blue, green and red of entry 1, the
  // last of the two entries created here.
  table[4] = c.in.b, table[5] = c.in.g, table[6] = c.in.r;
  if (!picture.Create(2, 2, false, table, 2, 0)) return false;
  for (int i = 0; i < c.times; ++i)
    if (!c.change(picture)) return false;
  // A negative y makes Bgr read palette entry 1 instead of a pixel.
  std::vector<uint8_t> bgr = Bgr(picture, 1, -1);
  result = {bgr[2], bgr[1], bgr[0]};
  return true;
}

class ColourChange : public testing::TestWithParam<ColourCase> {};

// The casts make failures print as numbers instead of characters. The macro expands to three
// statements, so it must not be the body of an if without braces.
#define EXPECT_COLOUR(got, want)          \
  EXPECT_EQ(int(got.r), int(want.r));     \
  EXPECT_EQ(int(got.g), int(want.g));     \
  EXPECT_EQ(int(got.b), int(want.b))

TEST_P(ColourChange, OnATrueColourPixel) {
  Colour got{};
  ASSERT_TRUE(OnTrueColour(GetParam(), got));
  EXPECT_COLOUR(got, GetParam().out);
}

TEST_P(ColourChange, OnAPaletteEntry) {
  Colour got{};
  ASSERT_TRUE(OnPalette(GetParam(), got));
  EXPECT_COLOUR(got, GetParam().out);
}

// The negative decodes its colour differences around 128, where they were encoded: black and
// white swap exactly and twice over gives greys back.
INSTANTIATE_TEST_SUITE_P(
    Colours, ColourChange,
    testing::Values(ColourCase{"GrayOfRed", Grayscale, 1, {255, 0, 0}, {76, 76, 76}},
                    ColourCase{"GrayOfGreen", Grayscale, 1, {0, 255, 0}, {150, 150, 150}},
                    ColourCase{"GrayOfBlue", Grayscale, 1, {0, 0, 255}, {29, 29, 29}},
                    ColourCase{"GrayOfWhite", Grayscale, 1, {255, 255, 255}, {255, 255, 255}},
                    ColourCase{"NegativeOfBlack", Negative, 1, {0, 0, 0}, {255, 255, 255}},
                    ColourCase{"NegativeOfWhite", Negative, 1, {255, 255, 255}, {0, 0, 0}},
                    ColourCase{"NegativeOfRed", Negative, 1, {255, 0, 0}, {255, 103, 101}},
                    ColourCase{"NegativeOfGrey100", Negative, 1, {100, 100, 100}, {155, 155, 155}},
                    ColourCase{"NegativeTwiceOfBlack", Negative, 2, {0, 0, 0}, {0, 0, 0}},
                    ColourCase{
                        "NegativeTwiceOfGrey100", Negative, 2, {100, 100, 100}, {100, 100, 100}}),
    [](const testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

struct ChangeKind {
  const char* name;
  bool (*change)(DIBImage&);
  bool trueColour;
};

// Each test gets a fresh picture. If it cannot be built, the fatal failure in SetUp keeps the test
// body from running.
class WholePictureChange : public testing::TestWithParam<ChangeKind> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GetParam().trueColour ? MakePattern(picture, 300, 200)
                                      : MakePalettePicture(picture, 100));
  }
  DIBImage picture;
};

TEST_P(WholePictureChange, UndoGivesThePictureBack) {
  std::vector<uint8_t> before = BlockBytes(picture);
  ASSERT_TRUE(GetParam().change(picture));
  // Without this check a change that did nothing would pass the undo test.
  ASSERT_NE(BlockBytes(picture), before);
  ASSERT_TRUE(picture.Undo());
  EXPECT_EQ(BlockBytes(picture), before);
}

TEST_P(WholePictureChange, ChangesEveryPixelAndEntry) {
  // Built exactly like the fixture's picture and never changed, it still supplies the source
  // colours after the change has overwritten them.
  DIBImage reference;
  ASSERT_TRUE(GetParam().trueColour ? MakePattern(reference, 300, 200)
                                    : MakePalettePicture(reference, 100));
  ASSERT_TRUE(GetParam().change(picture));
  // Whatever is not Grayscale is compared with NegativePixel, so a third kind of change needs its
  // own branch here.
  void (*pixel)(const uint8_t*, uint8_t*) =
      GetParam().change == Grayscale ? GrayPixel : NegativePixel;
  int count = GetParam().trueColour ? 300 * 200 : 100;
  for (int i = 0; i < count; ++i) {
    // One counter serves both kinds: i = 301 is pixel (1, 1) of the true-colour picture, while for
    // a palette it is the entry itself and y = -1 selects the table.
    int x = GetParam().trueColour ? i % 300 : i, y = GetParam().trueColour ? i / 300 : -1;
    std::vector<uint8_t> want(3);
    pixel(Bgr(reference, x, y).data(), want.data());
    ASSERT_EQ(Bgr(picture, x, y), want) << "at " << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, WholePictureChange,
                         testing::Values(ChangeKind{"GrayscaleTrueColour", Grayscale, true},
                                         ChangeKind{"GrayscalePalette", Grayscale, false},
                                         ChangeKind{"NegativeTrueColour", Negative, true},
                                         ChangeKind{"NegativePalette", Negative, false}),
                         [](const testing::TestParamInfo<ChangeKind>& info) {
                           return std::string(info.param.name);
                         });

// Without memory for the undo copy the change still happens, and the snapshot of an earlier
// change is dropped rather than left to be "undone" over this one later.
TEST(WholePictureChange, DropsAStaleSnapshotWhenNoCopyCanBeMade) {
#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature)
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
  GTEST_SKIP() << "an address-space cap cannot be set under AddressSanitizer";
#endif
#endif
  DIBImage big;
  ASSERT_TRUE(MakePattern(big, 4000, 3000));  // 36 MB
  // This leaves a real snapshot behind, the one that must be gone after the Negative in the child.
  ASSERT_TRUE(Grayscale(big));
  ASSERT_TRUE(big.CanUndo());
  // fork copies unwritten stdio buffers, so they are emptied first to keep the child from holding
  // a second copy of the output.
  std::fflush(nullptr);
  // The cap applies to the child alone, and the test process keeps its memory. Assertions failing
  // in the child would not reach the parent, hence the exit codes.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    unsigned long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
      std::fclose(f);
    }
    // The first number in statm is the total address space in pages. The 16 MiB added to it is
    // less than the 36,000,000 bytes of pixels that an undo copy would need.
    rlim_t cap = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (16u << 20);
    rlimit memory{cap, cap};
    if (setrlimit(RLIMIT_AS, &memory) != 0) _exit(4);
    // Take what is left under the cap (the allocator may hold reserved space of its own),
    // then give a little back for small allocations: no picture-sized copy fits any more.
    std::vector<void*> taken;
    while (void* chunk = std::malloc(1u << 20)) taken.push_back(chunk);
    // At most 4 MiB goes back, still far below the size of the picture.
    for (int i = 0; i < 4 && !taken.empty(); ++i) {
      std::free(taken.back());
      taken.pop_back();
    }
    if (!Negative(big)) _exit(1);
    if (big.CanUndo()) _exit(2);
    // The picture was already grey when the child started, so the expected colour goes through
    // both steps: (0, 40, 90) in blue, green, red order, then its grey, then the negative of that.
    uint8_t pattern[3], gray[3], negative[3];
    PatternPixel(0, 0, pattern);
    GrayPixel(pattern, gray);
    NegativePixel(gray, negative);
    _exit(Bgr(big, 0, 0) == std::vector<uint8_t>(negative, negative + 3) ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child killed by a signal has no exit code, so this must hold before the code is read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "1: not changed, 2: stale undo kept, 3: wrong pixel, 4: no cap";
}

TEST(Grayscale, RefusesAnEmptyPicture) {
  DIBImage empty;
  EXPECT_FALSE(Grayscale(empty));
  EXPECT_FALSE(Negative(empty));
}

}  // namespace
