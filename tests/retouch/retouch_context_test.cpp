// The retouches on whole pictures through a RetouchContext: every pixel (or palette entry)
// computed from the source, previews that do not pile up, and the two ways a retouch ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "base/row_bands.h"
#include "retouch/color_adjust.h"
#include "retouch/retouch_context.h"
#include "retouch/tone_retouch.h"
#include "retouch_pictures.h"
#include "support/recording_host.h"

namespace {

using namespace retouch_test;

using Expected = std::function<void(const uint8_t* bgrIn, uint8_t* bgrOut)>;

// Every retouch here runs as a begin, one or more Apply calls on the context, and an end that
// keeps or cancels. Each operation is paired with a function giving the expected result for one
// colour, which is checked on pixels, on palette entries and across thread counts. ThroughTables
// builds such a function and holds copies of its tables, because its callers pass temporaries. The
// later tests follow the picture through the end of a retouch: its bytes, its undo and its lock.
Expected ThroughTables(const ToneTable& red, const ToneTable& green, const ToneTable& blue) {
  return [=](const uint8_t* in, uint8_t* out) {
    out[0] = uint8_t(blue[in[0]]);
    out[1] = uint8_t(green[in[1]]);
    out[2] = uint8_t(red[in[2]]);
  };
}

struct OperationCase {
  const char* name;
  // With the lock on, the first value serves all three components: GammaLocked passes 50, -30, 120
  // and expects the table for 50 everywhere.
  bool lock;
  std::function<void(RetouchContext&)> apply;
  std::function<Expected()> expected;  // what one colour becomes, worked out independently
};

// `expected` is itself a function, so the tables are built when a test asks for them and not while
// this array is initialised.
const OperationCase kOperations[] = {
    {"GammaPerComponent", false, [](RetouchContext& c) { ApplyGamma(c, 50, -30, 120); },
     [] { return ThroughTables(GammaTable(50), GammaTable(-30), GammaTable(120)); }},
    {"GammaLocked", true, [](RetouchContext& c) { ApplyGamma(c, 50, -30, 120); },
     [] { return ThroughTables(GammaTable(50), GammaTable(50), GammaTable(50)); }},
    {"ColorBalance", false, [](RetouchContext& c) { ApplyColorBalance(c, 30, -40, 100); },
     [] {
       // Each shift has a fixed sign, so one bound per component is enough: blue 200 + 100 stops
       // at 255 and green 30 - 40 stops at 0. The call gives red, green, blue, whereas the bytes
       // run blue, green, red.
       return Expected([](const uint8_t* in, uint8_t* out) {
         out[0] = uint8_t(std::min(255, in[0] + 100));
         out[1] = uint8_t(std::max(0, in[1] - 40));
         out[2] = uint8_t(std::min(255, in[2] + 30));
       });
     }},
    {"Contrast", false, [](RetouchContext& c) { ApplyContrast(c, 20); },
     [] { return ThroughTables(ContrastTable(20), ContrastTable(20), ContrastTable(20)); }},
    {"Exp", false, [](RetouchContext& c) { ApplyExp(c, 3); },
     [] { return ThroughTables(ExpTable(3), ExpTable(3), ExpTable(3)); }},
    {"Log", false, [](RetouchContext& c) { ApplyLog(c, 50); },
     [] { return ThroughTables(LogTable(50), LogTable(50), LogTable(50)); }},
    {"SineH", false, [](RetouchContext& c) { ApplySineH(c, 40); },
     [] { return ThroughTables(SineHTable(40), SineHTable(40), SineHTable(40)); }},
    {"Hsv", false, [](RetouchContext& c) { ApplyHsv(c, 100, -30, 20); },
     [] {
       // The expectation calls AdjustHsv itself, so this case proves that each colour goes through
       // it once with these values. It does not test the formula.
       return Expected([](const uint8_t* in, uint8_t* out) { AdjustHsv(in, out, 100, -30, 20); });
     }},
    {"Ycc", false, [](RetouchContext& c) { ApplyYcc(c, 10, -20, 30); },
     [] {
       return Expected([](const uint8_t* in, uint8_t* out) { AdjustYcc(in, out, 10, -20, 30); });
     }},
};

struct PictureSize {
  const char* name;
  int width, height;
};

// Large enough for the rows to be split across threads, with heights that divide unevenly.
const PictureSize kSizes[] = {{"Small", 37, 29}, {"ManyBands", 2001, 601}};

// Every operation is combined with every size. The palette test ignores the size and so runs the
// same check for both.
class OperationOnPicture
    : public testing::TestWithParam<std::tuple<OperationCase, PictureSize>> {};

TEST_P(OperationOnPicture, MapsEveryPixelFromTheSource) {
  const auto& [op, size] = GetParam();
  DIBImage picture;
  ASSERT_TRUE(MakePattern(picture, size.width, size.height));
  RetouchContext context;
  // The dialog kind stays Gamma for every operation, so the Apply call alone must decide what
  // happens to the picture.
  ASSERT_TRUE(BeginRetouch(context, picture, ToneDialogKind::Gamma));
  // Set after the begin and before the Apply call, whose result depends on it.
  context.lock = op.lock;
  op.apply(context);
  Expected expected = op.expected();
  {
    ImageLock lock(picture);
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x) {
        uint8_t in[3], want[3];
        // The source colour is computed again from the pattern, because the picture already holds
        // the result.
        PatternPixel(x, y, in);
        expected(in, want);
        const uint8_t* got = picture.RowPtr(y) + 3 * x;
        ASSERT_TRUE(std::equal(want, want + 3, got)) << "pixel " << x << "," << y;
      }
  }
  EndRetouch(context, true);
}

TEST_P(OperationOnPicture, ChangesOnlyThePaletteOfAPalettePicture) {
  const OperationCase& op = std::get<0>(GetParam());
  DIBImage picture;
  RecordingHost host;
  ASSERT_TRUE(MakePalettePicture(picture, 200));
  // An untouched twin supplies the old entries and, at the end, the old pixel indexes.
  DIBImage original;
  ASSERT_TRUE(MakePalettePicture(original, 200));
  RetouchContext context;
  ASSERT_TRUE(BeginRetouch(context, picture, ToneDialogKind::Gamma));
  context.lock = op.lock;
  // Taken after the begin, so that only changes reported by the Apply call count.
  int changesBefore = host.paletteChanges;
  op.apply(context);
  EXPECT_GT(host.paletteChanges, changesBefore) << "display palette not rebuilt";
  Expected expected = op.expected();
  for (int i = 0; i < 200; ++i) {
    std::vector<uint8_t> in = Bgr(original, i, -1), want(3);
    expected(in.data(), want.data());
    ASSERT_EQ(Bgr(picture, i, -1), want) << "entry " << i;
  }
  EndRetouch(context, true);
  // Both pictures stay locked while their raw bits are compared. The indexes must be identical,
  // since only the colours they point to may change.
  ImageLock a(picture), b(original);
  EXPECT_EQ(0, std::memcmp(picture.GetBits(), original.GetBits(), picture.GetImageBytes()));
}

INSTANTIATE_TEST_SUITE_P(
    Operations, OperationOnPicture,
    testing::Combine(testing::ValuesIn(kOperations), testing::ValuesIn(kSizes)),
    [](const testing::TestParamInfo<std::tuple<OperationCase, PictureSize>>& info) {
      // Test names may hold only letters, digits and underscores and must be unique, so operation
      // and size are joined, as in Exp_Small.
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// The rows split across threads give the very bytes of one thread.
TEST_P(OperationOnPicture, ManyThreadsGiveTheBytesOfOne) {
  const OperationCase& op = std::get<0>(GetParam());
  const PictureSize& size = std::get<1>(GetParam());
  auto run = [&](int threads) {
    // The limit stays in force after the call, so it is set back to 0 before the lambda returns.
    // Otherwise the tests that follow would keep running with a single thread.
    SetRowThreadLimit(threads);
    DIBImage picture;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to return
    // the bytes.
    EXPECT_TRUE(MakePattern(picture, size.width, size.height));
    RetouchContext context;
    EXPECT_TRUE(BeginRetouch(context, picture, ToneDialogKind::Gamma));
    context.lock = op.lock;
    op.apply(context);
    EndRetouch(context, true);
    SetRowThreadLimit(0);
    return BlockBytes(picture);
  };
  EXPECT_EQ(run(0), run(1));
}

// How a retouch ends, on both kinds of picture.
struct PictureKind {
  const char* name;
  // A maker instead of a finished picture, so each test starts from a fresh one.
  std::function<bool(DIBImage&)> make;
};

const PictureKind kKinds[] = {
    {"TrueColour", [](DIBImage& p) { return MakePattern(p, 41, 23); }},
    {"Palette", [](DIBImage& p) { return MakePalettePicture(p, 64); }},
};

class RetouchEnd : public testing::TestWithParam<PictureKind> {
 protected:
  void SetUp() override { ASSERT_TRUE(GetParam().make(picture)); }
  DIBImage picture;
};

TEST_P(RetouchEnd, PreviewsStartFromTheSourceEachTime) {
  RetouchContext context;
  ASSERT_TRUE(BeginRetouch(context, picture, ToneDialogKind::ColorBalance));
  ApplyColorBalance(context, 20, 20, 20);
  std::vector<uint8_t> once = BlockBytes(picture);
  // If previews piled up, a component at 10 would go to 30 and then to 50. Starting from the
  // source, it is 30 both times.
  ApplyColorBalance(context, 20, 20, 20);
  EXPECT_EQ(BlockBytes(picture), once);
  EndRetouch(context, true);
}

TEST_P(RetouchEnd, CancelPutsThePictureBackBitForBit) {
  std::vector<uint8_t> before = BlockBytes(picture);
  RetouchContext context;
  ASSERT_TRUE(BeginRetouch(context, picture, ToneDialogKind::Hsv));
  ApplyHsv(context, 90, 40, -60);
  // The preview must really have altered the picture, or the comparison after cancelling would
  // prove nothing.
  ASSERT_NE(BlockBytes(picture), before);
  EXPECT_FALSE(EndRetouch(context, false));
  EXPECT_EQ(BlockBytes(picture), before);
  EXPECT_FALSE(picture.CanUndo());
  EXPECT_FALSE(context.active);
}

TEST_P(RetouchEnd, OkKeepsTheResultWithTheSourceAsUndo) {
  std::vector<uint8_t> before = BlockBytes(picture);
  RetouchContext context;
  ASSERT_TRUE(BeginRetouch(context, picture, ToneDialogKind::Contrast));
  ApplyContrast(context, 30);
  // Saved before the end, to show that keeping the result does not touch the bytes again.
  std::vector<uint8_t> result = BlockBytes(picture);
  ASSERT_NE(result, before);
  EXPECT_TRUE(EndRetouch(context, true));
  EXPECT_EQ(BlockBytes(picture), result);
  ASSERT_TRUE(picture.Undo());
  EXPECT_EQ(BlockBytes(picture), before);
}

// Nothing changed: the picture is not marked changed and the undo of the earlier change stays.
TEST_P(RetouchEnd, OkWithoutAChangeKeepsTheEarlierUndo) {
  std::vector<uint8_t> original = BlockBytes(picture);
  RetouchContext context;
  ASSERT_TRUE(BeginRetouch(context, picture, ToneDialogKind::Log));
  ApplyLog(context, 100);
  ASSERT_TRUE(EndRetouch(context, true));
  std::vector<uint8_t> logged = BlockBytes(picture);

  ASSERT_TRUE(BeginRetouch(context, picture, ToneDialogKind::Gamma));
  // Gamma 0 on all three components maps each level to itself, so the end must return false even
  // though the result is kept.
  ApplyGamma(context, 0, 0, 0);
  EXPECT_FALSE(EndRetouch(context, true));
  EXPECT_EQ(BlockBytes(picture), logged);
  // This goes back to the state before the log step. Had the second retouch stored its own source,
  // the undo would stop at the logged picture.
  ASSERT_TRUE(picture.Undo());
  EXPECT_EQ(BlockBytes(picture), original);
}

TEST_P(RetouchEnd, CancelKeepsTheUndoOfTheEarlierChange) {
  std::vector<uint8_t> original = BlockBytes(picture);
  RetouchContext context;
  ASSERT_TRUE(BeginRetouch(context, picture, ToneDialogKind::SineH));
  ApplySineH(context, 50);
  ASSERT_TRUE(EndRetouch(context, true));

  ASSERT_TRUE(BeginRetouch(context, picture, ToneDialogKind::Ycc));
  ApplyYcc(context, 40, 0, 0);
  EXPECT_FALSE(EndRetouch(context, false));
  // The undo skips the cancelled retouch altogether and returns to the picture from before the
  // SineH step.
  ASSERT_TRUE(picture.Undo());
  EXPECT_EQ(BlockBytes(picture), original);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RetouchEnd, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<PictureKind>& info) {
                           return std::string(info.param.name);
                         });

TEST(BeginRetouch, RefusesWhileAnotherRetouchRuns) {
  DIBImage first, second;
  ASSERT_TRUE(MakePattern(first, 8, 8) && MakePalettePicture(second, 8));
  RetouchContext context;
  ASSERT_TRUE(BeginRetouch(context, first, ToneDialogKind::Gamma));
  // The refused call must leave the running retouch as it was: the context still points to the
  // first picture, and ending it releases that picture's lock.
  EXPECT_FALSE(BeginRetouch(context, second, ToneDialogKind::Log));
  EXPECT_EQ(context.picture, &first);
  EndRetouch(context, false);
  EXPECT_FALSE(first.IsLocked());
}

TEST(BeginRetouchInPlace, TakesNoCopyKeepsNoUndoAndGivesTheSameBytes) {
  RecordingHost host;
  DIBImage inPlace, copied;
  ASSERT_TRUE(MakePattern(inPlace, 30, 20) && MakePattern(copied, 30, 20));
  RetouchContext context;
  ASSERT_TRUE(BeginRetouchInPlace(context, inPlace, ToneDialogKind::Hsv));
  // The busy cursor stands in for the copy here: a normal begin on a true-colour picture shows it,
  // so no call means no copy.
  EXPECT_EQ(host.busyCalls, 0) << "a copy was taken";
  ApplyHsv(context, 50, -20, 10);
  // The end still reports a change, but with no source kept there is nothing to undo.
  EXPECT_TRUE(EndRetouch(context, true));
  EXPECT_FALSE(inPlace.CanUndo());
  ASSERT_TRUE(BeginRetouch(context, copied, ToneDialogKind::Hsv));
  ApplyHsv(context, 50, -20, 10);
  EndRetouch(context, true);
  // The picture retouched from a copy is the reference, so working in place must not alter the
  // arithmetic.
  EXPECT_EQ(BlockBytes(inPlace), BlockBytes(copied));
}

TEST(BeginRetouch, RefusesAnEmptyPicture) {
  DIBImage empty;
  RetouchContext context;
  EXPECT_FALSE(BeginRetouch(context, empty, ToneDialogKind::Gamma));
  EXPECT_FALSE(context.active);
  // Ending a context that never started is harmless and returns false, even when asked to keep the
  // result.
  EXPECT_FALSE(EndRetouch(context, true));
}

TEST(BeginRetouch, CopiesTrueColourWithTheBusyCursorAndKeepsThePictureLocked) {
  RecordingHost host;
  DIBImage picture;
  ASSERT_TRUE(MakePattern(picture, 10, 10));
  RetouchContext context;
  ASSERT_TRUE(BeginRetouch(context, picture, ToneDialogKind::Exp));
  EXPECT_GT(host.busyCalls, 0);
  // Each busy cursor that was shown has also been taken down again by the time the begin returns.
  EXPECT_EQ(host.busyDepth, 0);
  // The lock lasts from the begin to the end of the retouch, and cancelling releases it too.
  EXPECT_TRUE(picture.IsLocked());
  EndRetouch(context, false);
  EXPECT_FALSE(picture.IsLocked());
}

}  // namespace
