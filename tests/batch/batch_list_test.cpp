// The batch list and "DropTo", and the output names of batch compression.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/process_record.h"
#include "batch/batch_list.h"
#include "batch/jpeg_output.h"
#include "settings/settings.h"
#include "support/scratch_files.h"

namespace {

// The settings and the list belong to the whole process, so they are reset on both sides of each
// test. dropTo starts as kBatchCompress, which no test passes to BeginBatchList, so a restored
// value can be told from one a list has set.
class BatchListTest : public ::testing::Test {
 protected:
  BatchListTest() {
    ResetProcessRecords();
    TheSettings().dropTo = kBatchCompress;
  }
  ~BatchListTest() override { ResetProcessRecords(); }
};

TEST_F(BatchListTest, ListHoldsItsDestinationAndGivesTheOldOneBack) {
  ASSERT_TRUE(BeginBatchList(2, kBatchSlideshow));
  EXPECT_EQ(TheSettings().dropTo, kBatchSlideshow);
  EXPECT_TRUE(AddBatchFile("/a/one.bmp"));
  // The same path may be added twice and is kept twice, in order; both entries count against the
  // room of 2.
  EXPECT_TRUE(AddBatchFile("/a/one.bmp"));
  EXPECT_EQ(TheBatchList().names, (std::vector<std::string>{"/a/one.bmp", "/a/one.bmp"}));
  EndBatchList();
  EXPECT_FALSE(TheBatchList().active);
  EXPECT_TRUE(TheBatchList().names.empty());
  EXPECT_EQ(TheSettings().dropTo, kBatchCompress);
}

// The second list begins while the first is active. Had it saved the dropTo it found, ending it
// would give back kBatchSlideshow; the value saved has to be the one from before the first list.
TEST_F(BatchListTest, ASecondListRestoresTheSettingOfBeforeTheFirst) {
  ASSERT_TRUE(BeginBatchList(1, kBatchSlideshow));
  ASSERT_TRUE(BeginBatchList(1, kBatchPrint));
  EXPECT_EQ(TheSettings().dropTo, kBatchPrint);
  EndBatchList();
  EXPECT_EQ(TheSettings().dropTo, kBatchCompress);
}

TEST_F(BatchListTest, NameBeyondTheRoomEndsTheWholeList) {
  ASSERT_TRUE(BeginBatchList(1, kBatchSlideshow));
  EXPECT_TRUE(AddBatchFile("a"));
  // The room is 1, so the second name is refused, and the refusal does the work of EndBatchList
  // too: the names are dropped and dropTo is restored. A caller must not go on adding after a
  // false answer.
  EXPECT_FALSE(AddBatchFile("b"));
  EXPECT_FALSE(TheBatchList().active);
  EXPECT_TRUE(TheBatchList().names.empty());
  EXPECT_EQ(TheSettings().dropTo, kBatchCompress);
  EXPECT_FALSE(AddBatchFile("c")) << "no list: nothing to add to";
}

TEST_F(BatchListTest, LongNamesAreKeptWhole) {
  // The name has 305 characters: the slash, 300 letters and the four of the extension.
  std::string name = "/" + std::string(300, 'x') + ".bmp";
  ASSERT_TRUE(BeginBatchList(1, kBatchSlideshow));
  ASSERT_TRUE(AddBatchFile(name));
  EXPECT_EQ(TheBatchList().names.at(0), name);
}

struct NameCase {
  const char* label;
  const char* source;
  const char* output;
};

class JpegNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(JpegNameTest, ReplacesOnlyTheLastExtension) {
  EXPECT_EQ(JpegNameBeside(GetParam().source), GetParam().output);
}

// An extension is looked for only after the last slash: in "/p.q/none" the dot belongs to the
// folder, so ".jpg" is appended and nothing is cut. A source already ending in ".jpg" gives its
// own name back, the case the next test treats as no replacement.
INSTANTIATE_TEST_SUITE_P(
    Names, JpegNameTest,
    ::testing::Values(NameCase{"Bitmap", "/p/a.bmp", "/p/a.jpg"},
                      NameCase{"AlreadyJpeg", "/p/b.jpg", "/p/b.jpg"},
                      NameCase{"UpperCase", "/p/C.TGA", "/p/C.jpg"},
                      NameCase{"DotsInName", "/p/my.holiday.gif", "/p/my.holiday.jpg"},
                      NameCase{"DotInFolder", "/p.q/none", "/p.q/none.jpg"},
                      NameCase{"Spaces", "/p q/a b.bmp", "/p q/a b.jpg"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

TEST(JpegOutputTest, OnlyAnotherExistingFileCountsAsReplaced) {
  test_support::ScratchDir scratch;
  std::string bmp = scratch.File("a.bmp"), jpg = scratch.File("a.jpg"), b = scratch.File("b.jpg");
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // check that follows.
  std::ofstream(bmp) << "x";
  EXPECT_FALSE(WouldReplaceAnotherFile(bmp, jpg)) << "nothing there yet";
  std::ofstream(jpg) << "y";
  EXPECT_TRUE(WouldReplaceAnotherFile(bmp, jpg));
  EXPECT_FALSE(WouldReplaceAnotherFile(jpg, jpg)) << "the source itself is rewritten in place";
  // The names differ but lead to one file, so comparing the path strings would not be enough.
  std::filesystem::create_symlink(jpg, b);
  EXPECT_FALSE(WouldReplaceAnotherFile(jpg, b)) << "a link to the source is the source";
  // The link's target does not exist, so an existence check that follows links would find nothing;
  // the link itself still counts as something there.
  std::filesystem::create_symlink(scratch.File("gone"), scratch.File("dangling.jpg"));
  EXPECT_TRUE(WouldReplaceAnotherFile(bmp, scratch.File("dangling.jpg")));
}

}  // namespace
