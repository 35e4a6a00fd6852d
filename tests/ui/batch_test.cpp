// The batch driver on the headless backend: drops and their confirmation, batch printing,
// and batch compression with its rules for existing files, failed loads and failed saves.
#include <fstream>
#include <iterator>

#include "batch/batch_list.h"
#include "batch/ui/file_command.h"
#include "batch/ui/print_command.h"
#include "main_window_fixture.h"
#include "platform/backend.h"
#include "shell/long_operations.h"

namespace {

// Runs batches against the headless main window and checks the files left on disk, the boxes
// opened and the shell state. A batch starts either as posted file drops, whose destination is the
// dropTo setting, or as a batch list that carries its own destination. Answers to boxes are
// scripted before the batch starts, because the boxes open while it runs. Results are read once
// the message queue is drained: the written files through their bytes or decoded size, the last
// opened file through the viewer state and the main picture.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads raw bytes, white space included. A file that cannot be opened gives an empty string
  // instead of an error.
  return {std::istreambuf_iterator<char>(in), {}};
}

class BatchTest : public MainWindowTest {
 public:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Set after the base SetUp, so nothing done there can replace these values. With no delay
    // between pictures, a slideshow drop finishes within one Drain.
    TheSettings().sSFullScreen = 0;
    TheSettings().sSNSecondsDelay = 0;
  }
  // Drops these files of the scratch folder on the main window and runs what follows.
  void Drop(const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& n : names) paths.push_back(Path(n));
    // The drop is posted, so its effects can be checked only after the Drain that follows.
    PostDroppedFiles(main, paths);
    Drain();
  }
  // A list batch, as the Multiple File Open dialog hands it over.
  void RunList(const std::vector<std::string>& names, int destination) {
    // The count and the destination are given before the first name. A failed ASSERT in this
    // helper leaves the helper only; the calling test goes on to its own checks.
    ASSERT_TRUE(BeginBatchList(names.size(), destination));
    for (const std::string& n : names) ASSERT_TRUE(AddBatchFile(Path(n)));
    // The command carries no destination: the batch uses the one given to BeginBatchList, whatever
    // dropTo says.
    SendMessage(main, WM_USER, cmd::kRunBatch);
    Drain();
  }
  // True for a folder as well as for a file, which is why the failed-save test looks at a.jpg with
  // is_directory.
  bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }
  // The JPEG file decoded: its size.
  std::pair<int, int> JpegSize(const std::string& name) {
    // Decodes into a picture of its own, so the main picture, which several tests check after the
    // batch, stays untouched. A file that does not load gives {0, 0}, which no expected size
    // matches.
    DIBImage image;
    if (!image.LoadFile(Path(name))) return {0, 0};
    return {image.Width(), image.Height()};
  }
};

TEST_F(BatchTest, OneFileDroppedForTheSlideshowOpensWithoutWaiting) {
  WritePicture("a.bmp", 20, 10);
  // A delay of 30 seconds and full screen would both show if the single file were run as a
  // slideshow. It must open like an ordinary file instead: under one second on the platform's
  // clock and with no full screen.
  TheSettings().sSNSecondsDelay = 30;
  TheSettings().sSFullScreen = 1;
  uint64_t before = platform.NowMs();
  Drop({"a.bmp"});
  EXPECT_EQ(TheViewerState().currentPath, Path("a.bmp"));
  EXPECT_LT(platform.NowMs() - before, 1000u);
  EXPECT_FALSE(TheShellState().fullScreenActive);
  EXPECT_TRUE(platform.openedDialogs.empty()) << BoxText(0);
}

TEST_F(BatchTest, SeveralFilesDroppedForTheSlideshowShowEachWithoutAQuestion) {
  WritePicture("a.bmp", 20, 10);
  WritePicture("b.bmp", 30, 10);
  Drop({"a.bmp", "b.bmp"});
  // The current path is that of the last file dropped, since the slideshow leaves its last picture
  // open.
  EXPECT_EQ(TheViewerState().currentPath, Path("b.bmp"));
  EXPECT_TRUE(platform.openedDialogs.empty()) << BoxText(0);
  EXPECT_EQ(TheShellState().longOpActive, 0);
}

// Drops to the other destinations: what is asked and what is written.
struct DropCase {
  const char* label;
  int destination;
  int answer;            // to the first box
  const char* firstBox;  // its text
  bool compressed;       // a.jpg and b.jpg written
};

class DropDestinationTest : public BatchTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropDestinationTest, AsksOrRefusesAsTheDestinationSays) {
  const DropCase& c = GetParam();
  WritePicture("a.bmp", 20, 10);
  WritePicture("b.bmp", 30, 10);
  TheSettings().dropTo = c.destination;
  // Scripted before the drop, because Drop drains the queue and the box opens inside that call.
  platform.WhenDialogOpens(0).Press(c.answer);
  Drop({"a.bmp", "b.bmp"});
  EXPECT_EQ(BoxText(0), c.firstBox);
  // One box in each case: after Yes, the compression itself asks nothing, as neither a.jpg nor
  // b.jpg exists yet.
  EXPECT_EQ(platform.openedDialogs.size(), 1u);
  EXPECT_EQ(Exists("a.jpg"), c.compressed);
  EXPECT_EQ(Exists("b.jpg"), c.compressed);
  // Whether the batch ran or was declined, the job must be over and the window must have its main
  // menu again.
  EXPECT_EQ(TheShellState().longOpActive, 0);
  EXPECT_EQ(GetMenu(main), TheShellState().mainMenu);
  // The drop reads the destination from the settings and must leave it there for the next drop.
  EXPECT_EQ(TheSettings().dropTo, c.destination);
}

// The label becomes part of the test's name, so it must be unique here and made of letters, digits
// or underscores. The contact sheet is only declined; no sheet is made by these cases.
INSTANTIATE_TEST_SUITE_P(
    Destinations, DropDestinationTest,
    ::testing::Values(
        DropCase{"CompressYes", kBatchCompress, kYes, "Are you sure you want to drop to Compress?", true},
        DropCase{"CompressNo", kBatchCompress, kNo, "Are you sure you want to drop to Compress?", false},
        DropCase{"ContactSheetNo", kBatchContactSheet, kNo,
                 "Are you sure you want to drop to Contact Sheet?", false}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.label); });

TEST_F(BatchTest, DropsAreRefusedWhileAJobRuns) {
  WritePicture("a.bmp", 20, 10);
  // Stands in for a running job. No real job ends here to clear the flag, so the test puts it back
  // to 0 itself once the drop has been handled.
  TheShellState().longOpActive = 1;
  Drop({"a.bmp"});
  TheShellState().longOpActive = 0;
  EXPECT_FALSE(MainPicture().HasPicture());
}

TEST_F(BatchTest, ListCompressionWritesBesideEachSourceAndRewritesAJpegInPlace) {
  WritePicture("a.bmp", 20, 10);
  WritePicture("b.jpg", 30, 12, FormatCode::Jpeg);
  std::string before = Bytes(Path("b.jpg"));
  // Differs from the destination given to RunList, so the test shows that the list's own
  // destination is used and that the setting survives the batch.
  TheSettings().dropTo = kBatchSlideshow;
  // Changed after b.jpg was written, so that encoding it again at 40 gives other bytes than those
  // kept in `before`.
  TheSettings().jpegQuality = 40;
  RunList({"a.bmp", "b.jpg"}, kBatchCompress);
  // No question about b.jpg although the output name exists: source and output are the same file,
  // so no other picture is lost.
  EXPECT_TRUE(platform.openedDialogs.empty()) << BoxText(0);
  EXPECT_EQ(JpegSize("a.jpg"), std::make_pair(20, 10));
  EXPECT_EQ(JpegSize("b.jpg"), std::make_pair(30, 12));
  EXPECT_NE(Bytes(Path("b.jpg")), before) << "rewritten with the quality in use";
  EXPECT_EQ(TheSettings().dropTo, kBatchSlideshow);
  EXPECT_FALSE(TheBatchList().active);
  EXPECT_EQ(MainPicture().GetFormatCode(), FormatCode::Jpeg) << "b.jpg is a JPEG file";
}

TEST_F(BatchTest, CompressedPictureKeepsTheFormatOfItsOwnFile) {
  WritePicture("a.bmp", 20, 10);
  RunList({"a.bmp"}, kBatchCompress);
  ASSERT_TRUE(Exists("a.jpg"));
  // The output is JPEG, but the open picture must still count as the BMP file it came from. If the
  // format followed the output, a plain Save would put JPEG data under the name a.bmp.
  EXPECT_EQ(MainPicture().GetFormatCode(), FormatCode::WindowsBmp) << "a later Save writes a.bmp as BMP";
  EXPECT_EQ(TheViewerState().currentPath, Path("a.bmp"));
}

// A JPEG file of the output name that belongs to another picture: asked once for the batch.
struct ExistingCase {
  const char* label;
  int answer;
  bool replaced;     // a.jpg and b.jpg are the new ones
  bool restWritten;  // c.jpg (no file of that name before) is written
};

class ExistingOutputTest : public BatchTest, public ::testing::WithParamInterface<ExistingCase> {};

TEST_P(ExistingOutputTest, IsReplacedOnlyWhenTheUserAgrees) {
  const ExistingCase& c = GetParam();
  for (const char* n : {"a.bmp", "b.bmp", "c.bmp"}) WritePicture(n, 20, 10);
  // Plain text, not a JPEG file, so any picture written over it is sure to differ. c.jpg is left
  // out to show what happens to a name that is free.
  std::ofstream(Path("a.jpg")) << "someone's a";
  std::ofstream(Path("b.jpg")) << "someone's b";
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(c.answer);
  RunList({"a.bmp", "b.bmp", "c.bmp"}, kBatchCompress);
  ASSERT_EQ(platform.openedDialogs.size(), 1u) << "one question for the batch";
  // rfind with start position 0 can match only at the beginning, so this tests that the box text
  // starts with the full path of a.jpg, the first output that is taken.
  EXPECT_EQ(BoxText(0).rfind(Path("a.jpg") + " exists already.", 0), 0u) << BoxText(0);
  // With Yes both files differ from the text and both sides are true. With No or Cancel the old
  // text must still be there, byte for byte.
  EXPECT_EQ(Bytes(Path("a.jpg")) != "someone's a", c.replaced);
  EXPECT_EQ(Bytes(Path("b.jpg")) != "someone's b", c.replaced);
  EXPECT_EQ(Exists("c.jpg"), c.restWritten);
}

// No skips the taken names and still writes c.jpg; Cancel ends the batch at a.bmp, so c.jpg is
// never made. The answer given for a.jpg also covers b.jpg.
INSTANTIATE_TEST_SUITE_P(Answers, ExistingOutputTest,
                         ::testing::Values(ExistingCase{"ReplaceAll", kYes, true, true},
                                           ExistingCase{"SkipThose", kNo, false, true},
                                           ExistingCase{"StopTheBatch", kCancel, false, false}),
                         [](const ::testing::TestParamInfo<ExistingCase>& info) {
                           return std::string(info.param.label);
                         });

TEST_F(BatchTest, FileThatFailsToLoadIsReportedAndTheBatchGoesOn) {
  WritePicture("a.bmp", 20, 10);
  std::ofstream(Path("bad.bmp")) << "not a picture";
  WritePicture("c.bmp", 20, 10);
  // No means that the remaining files are not cancelled. Yes here would end the batch before
  // c.bmp.
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kNo);
  RunList({"a.bmp", "bad.bmp", "c.bmp"}, kBatchCompress);
  // The loader's own warning is box 0 and the batch's question is box 1. The ASSERT keeps
  // BoxText(1) from being read when there is no second box.
  ASSERT_EQ(platform.openedDialogs.size(), 2u);
  EXPECT_EQ(BoxText(1), "Cancel remaining open operations ?");
  EXPECT_TRUE(Exists("a.jpg"));
  EXPECT_FALSE(Exists("bad.jpg"));
  EXPECT_TRUE(Exists("c.jpg"));
}

TEST_F(BatchTest, LoadFailingAfterACancelAsksNothingMore) {
  std::ofstream(Path("bad.bmp")) << "not a picture";
  BeginJob();
  // Set after BeginJob, as if the user had confirmed a cancel in the middle of the read. The
  // failed load must then skip the question about the remaining files.
  TheShellState().cancelRequested = 1;  // confirmed while the file was being read
  EXPECT_FALSE(OpenFileByName(Path("bad.bmp"), true));
  // The request must outlast the failed open, so that whoever runs the job can still see it and
  // stop.
  EXPECT_EQ(TheShellState().cancelRequested, 1);
  EndJob();
  ASSERT_EQ(platform.openedDialogs.size(), 1u) << "the loader's warning only, not " << BoxText(1);
}

TEST_F(BatchTest, FailedSaveStopsTheBatchAfterThatFile) {
  WritePicture("a.bmp", 20, 10);
  WritePicture("b.bmp", 20, 10);
  // A folder that holds the output name makes the save of a.bmp fail on disk, without touching the
  // encoder.
  std::filesystem::create_directory(Path("a.jpg"));  // cannot be replaced by a file
  // Yes lets the save go ahead to its failure. With No the file would merely be skipped, and the
  // batch would go on to b.bmp.
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kYes);
  RunList({"a.bmp", "b.bmp"}, kBatchCompress);
  EXPECT_TRUE(std::filesystem::is_directory(Path("a.jpg")));
  EXPECT_FALSE(Exists("b.jpg"));
  // The failing path must end the job and restore the menu just as a completed batch does.
  EXPECT_EQ(TheShellState().longOpActive, 0);
  EXPECT_EQ(GetMenu(main), TheShellState().mainMenu);
}

}  // namespace

namespace {

TEST_F(BatchTest, PrintingAsksOnceAndPrintsEachLoadedPictureOnItsOwnPage) {
  WritePicture("a.bmp", 20, 10);
  WritePicture("b.bmp", 30, 12);
  // One script entry for two files: the Print dialog opens once and its settings serve the whole
  // batch.
  platform.WhenDialogOpens(kPrintDialog).Press(IDOK);
  RunList({"a.bmp", "b.bmp"}, kBatchPrint);
  // Each picture is a print document of its own. The ASSERT guards the two indexed reads below,
  // and the widths 20 and 30 tell which picture went into which document.
  ASSERT_EQ(platform.printing.documents.size(), 2u);
  EXPECT_EQ(platform.printing.documents[0].draws.at(0).pictureWidth, 20);
  EXPECT_EQ(platform.printing.documents[1].draws.at(0).pictureWidth, 30);
  EXPECT_EQ(platform.openedDialogs.size(), 1u) << "only the Print dialog";
  EXPECT_EQ(TheShellState().longOpActive, 0);
}

TEST_F(BatchTest, PrintingCancelledInThePrintDialogPrintsNothing) {
  WritePicture("a.bmp", 20, 10);
  platform.WhenDialogOpens(kPrintDialog).Press(IDCANCEL);
  RunList({"a.bmp"}, kBatchPrint);
  EXPECT_TRUE(platform.printing.documents.empty());
  // The Print dialog comes before the first file is opened, so a cancel leaves the main window
  // without a picture.
  EXPECT_FALSE(MainPicture().HasPicture()) << "no file is opened";
}

TEST_F(BatchTest, AFailedPrintStopsTheBatch) {
  WritePicture("a.bmp", 20, 10);
  WritePicture("b.bmp", 30, 12);
  // The print job fails at its start, when a.bmp is already open. The current path staying at
  // a.bmp shows that the batch did not move on.
  platform.printing.failStartDoc = true;
  platform.WhenDialogOpens(kPrintDialog).Press(IDOK);
  RunList({"a.bmp", "b.bmp"}, kBatchPrint);
  EXPECT_EQ(TheViewerState().currentPath, Path("a.bmp")) << "b.bmp is not opened";
}

}  // namespace
