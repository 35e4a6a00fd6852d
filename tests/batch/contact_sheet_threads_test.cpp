// Contact sheets whose JPEG files are read ahead on worker threads, against the same sheets made
// on the calling thread alone: the same bytes, the same messages and questions in the same
// order, the same files begun, the same stop, and the user's JPEG scale put back.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/process_record.h"
#include "batch/block_captions.h"
#include "batch/contact_sheet.h"
#include "batch/contact_thumbnails.h"
#include "formats/fit_box.h"
#include "image/dib_image.h"
#include "settings/settings.h"
#include "support/paths.h"
#include "support/recording_host.h"
#include "support/scratch_files.h"

namespace {

// Gives the path of a file in the shared test corpus; the tests read these files and write only in
// their scratch folder.
std::string Jpeg(const std::string& name) { return CorpusPath("jpeg/" + name); }

const std::string kOrig = Jpeg("libjpeg-turbo/testorig.jpg");
const std::string kArithmetic = Jpeg("libjpeg-turbo/testimgari.jpg");
const std::string kCmyk = Jpeg("pillow/pil_sample_cmyk.jpg");
const std::string kRgb = Jpeg("pillow/pil_sample_rgb.jpg");
const std::string kGray = Jpeg("wuffs/peacock.grayscale.jpeg");
const std::string kProgressive = Jpeg("wuffs/peacock.progressive.jpeg");
const std::string k444 = Jpeg("wuffs/peacock.s1x1-444.jpeg");
const std::string k422 = Jpeg("wuffs/peacock.s2x1-422.jpeg");
const std::string kWeird = Jpeg("wuffs/peacock.s-very-weird.jpeg");
// Warnings on the way: a question each.
const std::string kTruncated = Jpeg("wuffs/peacock.default.truncated.jpeg");
const std::string kProgressiveTruncated = Jpeg("wuffs/peacock.progressive.truncated.jpeg");
const std::string kJunkBeforeMarker = Jpeg("pillow/junk_jpeg_header.jpg");
// Files made in the scratch folder.
const std::string kUndefinedTable = "undefined-table.jpg";  // an error once decoding starts
const std::string kBmp = "plain.bmp";

// The table further down fills these fields by position, so a new field belongs at the end with a
// default; put in the middle, it would shift the values of the rows that already exist.
struct ThreadsCase {
  const char* label;
  std::vector<std::string> files;
  SheetSize sheet = {800, 600};
  int needQuantizeRead = 0;
  int nColorsCreatePal = 256;
  int useSysPalette = 0;
  int resizeOnLoad = 101;
  bool answer = true;   // to every question: Yes ends the decode
  int stopAtFile = -1;  // the stopping hook answers true once this file has begun
  bool cancelAtFirstPump = false;
};

// Found by GoogleTest through the argument's type; without it a failing case would be printed as
// raw bytes instead of its label.
void PrintTo(const ThreadsCase& c, std::ostream* os) { *os << c.label; }

// What one composing leaves behind.
struct Composed {
  ComposeResult result = ComposeResult::Done;
  std::vector<uint8_t> sheet;
  std::vector<std::string> messages, questions, begun;
  // Progress is kept apart from the comparison of runs: files decoded on workers report none to
  // the host, so the lists differ by design.
  std::vector<int> progress;
  int denominator = 0;
  friend bool operator==(const Composed&, const Composed&) = default;
};

// Runs a case through Compose once per thread count, on the same files and settings, and compares
// what is left behind. The constructor makes the two files the corpus lacks; they live in the
// scratch folder as long as the test does.
class ContactSheetThreadsTest : public ::testing::TestWithParam<ThreadsCase> {
 protected:
  ContactSheetThreadsTest() {
    // The scan's first component names Huffman tables 3, which are not there: the header
    // measures as a JPEG, the decode ends in an error.
    std::vector<uint8_t> bytes = test_support::ReadBytes(kOrig);
    // The bytes FF DA are the JPEG marker that opens a scan; the search takes the first one in the
    // file.
    const uint8_t kStartOfScan[] = {0xFF, 0xDA};
    auto scan = std::search(bytes.begin(), bytes.end(), std::begin(kStartOfScan),
                            std::end(kStartOfScan));
    EXPECT_LT(scan + 6, bytes.end());
    // Counted from the marker: two bytes of marker, two of length, one of count and one of id, so
    // the table byte is at 6. Its upper half picks the DC table and its lower half the AC table,
    // both 3 here.
    scan[6] = 0x33;  // after the marker, the length, the count and the component's id
    test_support::WriteBytes(Scratch(kUndefinedTable), bytes);

    DIBImage bmp;
    bmp.Create(90, 60, true, nullptr, 0, 0);
    // Each row gets its own shade of green, from 0 to 236 in steps of 4, so a row drawn in the
    // wrong place changes the sheet's bytes.
    for (int y = 0; y < 60; ++y) bmp.FillRectColor({0, y, 89, y}, uint32_t(y * 4) << 8 | 0x30);
    bmp.SetFormatCode(FormatCode::WindowsBmp);
    EXPECT_TRUE(bmp.SaveFile(Scratch(kBmp)));
  }
  ~ContactSheetThreadsTest() override { ResetProcessRecords(); }

  std::string Scratch(const std::string& name) const { return (dir.Root() / name).string(); }
  // The case table is built before any scratch folder exists, so it holds bare names for the two
  // files made here; they get their full path only now. A further scratch file has to be added to
  // this test as well.
  std::string Resolve(const std::string& file) const {
    return file == kUndefinedTable || file == kBmp ? Scratch(file) : file;
  }

  // The reset comes first, since it would undo the settings made after it. Both runs of a case
  // thus start from the same state, and only the thread count differs.
  Composed Compose(const ThreadsCase& c, int threads) {
    ResetProcessRecords();
    SetContactSheetThreads(threads);
    Settings& s = TheSettings();
    s.needQuantizeRead = c.needQuantizeRead;
    s.nColorsCreatePal = c.nColorsCreatePal;
    s.useSysPalette = c.useSysPalette;
    s.resizeOnLoad = c.resizeOnLoad;
    // The user's scale is set to a known 2, which has to be there again after composing, even when
    // the run was stopped or a file failed.
    s.jpegDenomNormal = 2;
    RecordingHost host;
    host.defaultAnswer = c.answer;
    host.screenWidth = 120;
    host.screenHeight = 90;
    // Zero means that the first pump already counts as a confirmed cancel, because the stopping
    // hook below asks for more pumps than this number. A negative value means no cancel at all.
    if (c.cancelAtFirstPump) host.cancelAfterPumps = 0;

    std::vector<std::string> paths;
    for (const std::string& f : c.files) paths.push_back(Resolve(f));
    std::vector<ContactCell> cells = ContactCellsFor(paths);
    DIBImage work, sheet;
    size_t failed = 0;
    // Measuring has to get through every list, damaged files included, as their headers can still
    // be read; their failures belong to composing.
    EXPECT_EQ(MeasureContactFiles(work, cells, failed), FormatCode::WindowsBmp);
    EXPECT_TRUE(StartContactSheet(sheet, c.sheet, 0x00102030));
    EXPECT_TRUE(LayoutContactSheet(cells, BlockCaption, c.sheet));

    Composed out;
    ComposeHooks hooks;
    // As the window's job: stopping once a pump has confirmed a cancel, or at the chosen file.
    hooks.stopping = [&] {
      bool cancelled = host.cancelAfterPumps >= 0 && host.pumps > host.cancelAfterPumps;
      // The count of files begun is compared, so a stopAtFile of 4 stops once five files have
      // begun, the fifth being index 4.
      return cancelled || (c.stopAtFile >= 0 && int(out.begun.size()) > c.stopAtFile);
    };
    // Both hooks hold references to locals of this function, so they may be called only while
    // ComposeContactSheet runs. The stopping hook reads the list this one fills.
    hooks.fileBegins = [&](const std::string& path) { out.begun.push_back(path); };
    TextStyle style;
    out.result = ComposeContactSheet(sheet, work, cells, style, BlockCaption, hooks);
    // The packed form holds header, palette and pixels together, so a differing palette is found
    // even where the pixel indexes agree.
    Block dib = sheet.CreatePackedDib();
    out.sheet.assign(dib.data(), dib.data() + dib.size());
    out.messages = host.messages;
    out.questions = host.questions;
    out.progress = host.progress;
    out.denominator = s.jpegDenomNormal;
    return out;
  }

  test_support::ScratchDir dir;
};

// The run on one thread is the reference, so no expected bytes are stored; a change that alters
// both runs alike is not noticed here.
TEST_P(ContactSheetThreadsTest, WorkersGiveTheSheetOfOneThread) {
  const ThreadsCase& c = GetParam();
  Composed alone = Compose(c, 1);
  Composed workers = Compose(c, 4);
  EXPECT_EQ(workers.result, alone.result);
  // Compared as one truth value: an 800 x 600 sheet in true colour has 1,440,000 bytes of pixels,
  // and a failure needs only the message.
  EXPECT_TRUE(workers.sheet == alone.sheet) << "the sheets' bytes differ";
  EXPECT_EQ(workers.messages, alone.messages);
  EXPECT_EQ(workers.questions, alone.questions);
  EXPECT_EQ(workers.begun, alone.begun);
  EXPECT_EQ(workers.denominator, 2) << "the user's JPEG scale is back";
  EXPECT_EQ(alone.denominator, 2);
}

// The path constants are copied into this table while the program starts, and objects of one
// source file are initialised from top to bottom, so the table has to stay below them.
const ThreadsCase kThreadsCases[] = {
    {"EveryKindOfJpeg",
     {kOrig, kArithmetic, kCmyk, kRgb, kGray, kProgressive, k444, k422, kWeird}},
    {"FilesFailingInTheMiddleAnsweredYes",
     {kOrig, kTruncated, kUndefinedTable, kRgb, kJunkBeforeMarker, kBmp, kProgressiveTruncated,
      kGray}},
    {"FilesFailingInTheMiddleAnsweredNo",
     {kOrig, kTruncated, kUndefinedTable, kRgb, kJunkBeforeMarker, kBmp, kProgressiveTruncated,
      kGray},
     {800, 600}, 0, 256, 0, 101, false},
    {"QuantizedByTheLibraryAndCmykByOurs",
     {kOrig, kCmyk, kGray, kProgressive, kBmp, k422}, {640, 480}, 1, 64},
    {"FixedSixteenColours", {kOrig, kCmyk, kRgb, kBmp, kWeird}, {640, 480}, 1, 16, 1},
    {"ResizedOnLoadThenIntoLargerCells",
     {kOrig, kArithmetic, kRgb, kBmp}, {1280, 1024}, 0, 256, 0, kResizeAlways},
    {"StoppedAsTheFifthFileBegins",
     {kOrig, kArithmetic, kCmyk, kRgb, kGray, kProgressive, k444, k422}, {800, 600}, 0, 256, 0,
     101, true, 4},
    {"CancelConfirmedAtTheFirstPump",
     {kOrig, kArithmetic, kRgb, kGray}, {800, 600}, 0, 256, 0, 101, true, -1, true},
};

INSTANTIATE_TEST_SUITE_P(Sheets, ContactSheetThreadsTest, ::testing::ValuesIn(kThreadsCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Case 2 answers No to every question, so a warning does not end a decode and later warnings are
// asked about too. The index relies on the table's order: a row put in before it would change
// which case is tested.
TEST_F(ContactSheetThreadsTest, FailedFilesSpeakInSheetOrder) {
  ThreadsCase c = kThreadsCases[2];
  Composed workers = Compose(c, 4);
  ASSERT_EQ(workers.messages.size(), 1u);
  // The number 3 is the table written into the scan by the fixture. It is the only message, since
  // the other damaged files raise questions instead.
  EXPECT_EQ(workers.messages[0], "Huffman table 0x03 was not defined");
  ASSERT_GE(workers.questions.size(), 3u);
  EXPECT_EQ(workers.questions.front(), "Premature end of JPEG file.\nAbort decompression?");
  EXPECT_NE(workers.questions[2].find("extraneous bytes"), std::string::npos)
      << workers.questions[2];
}

// The host records progress only for decoding on the calling thread. The run on one thread shows
// that progress is recorded at all; without it, the empty list of the second run would prove
// nothing.
TEST_F(ContactSheetThreadsTest, GoodJpegFilesAreNotDecodedOnTheCallingThread) {
  ThreadsCase c{"", {kOrig, kArithmetic, kRgb, kGray, kProgressive}};
  EXPECT_FALSE(Compose(c, 1).progress.empty()) << "decoded here, with progress";
  EXPECT_TRUE(Compose(c, 4).progress.empty()) << "decoded by the workers";
}

}  // namespace
