// Printing from the main window on the recording print system: where the picture lands on the
// page for each print setting and device, the two questions, the failures, the Print dialog's
// printer line and quality list, Print Setup, the PDF-file offer without a printer, and the
// Printer Options dialog.
#include <ostream>
#include <string>
#include <vector>

#include "batch/ui/print_command.h"
#include "main_window_fixture.h"
#include "message_text.h"
#include "platform/dialog.h"
#include "shell/main_picture.h"

namespace {

// Table rows show as their names in failure messages.
template <class Row>
  requires requires(const Row& row) { row.name; }
// The constraint keeps this overload to types with a name member, so other types still print as
// usual. It sits in the same unnamed namespace as the row structs because the test library finds
// PrintTo by argument-dependent lookup.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

// Shared by all the print tests. A test first queues what the user will do in each dialog on
// platform, then runs the command, then reads what the recording print system and the list of
// opened dialogs kept. The queueing has to come first, since the dialog plays its script while the
// command runs.
class PrintTest : public MainWindowTest {
 protected:
  HeadlessPrintSystem& printing() { return platform.printing; }
  void Picture(int w, int h) { MakePatternPicture(MainPicture(), w, h); }
  // Sets all four print settings together, so a test does not depend on their start values. fit
  // and centre are 0 or 1, cols and rows are percentages of the picture's width and height.
  void SetPrint(int fit, int centre, int cols, int rows) {
    Settings& s = TheSettings();
    s.fitPrinterPage = fit, s.centerPrinterPage = centre, s.percentColsPrint = cols, s.percentRowsPrint = rows;
  }
  // Print with dialog 35 confirmed.
  void PrintConfirmed() {
    platform.WhenDialogOpens(kPrintDialog).Press(IDOK);
    Command(cmd::kPrint);
  }
  // Texts of the opened dialogs in the order they opened, leaving out the Print dialog. What
  // remains are the questions and warnings, so comparing the whole list also catches an extra box
  // or a wrong order.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const OpenedDialog& d : platform.openedDialogs)
      if (d.templateId != kPrintDialog) texts.push_back(ShownText(d));
    return texts;
  }
};

// One picture printed with one set of settings. Percentages are cut to whole pixels: 20 % of a
// width of 4 is 0.8, which becomes 0 and raises the NULL question. A height of 4000 is more than
// the page's 3300 and raises the overflow question.
struct PlaceCase {
  std::string name;
  int width, height;
  int fit, centre, cols, rows;
  // A device whose pixels are not square stretches one side and shrinks the other: with aspects 1
  // and 2 a 100 x 100 picture lands on 200 x 50 device pixels.
  int aspectX, aspectY;
  int answer;  // to a question: kYes skips, kNo prints
  std::vector<std::string> boxes;
  // Centring halves what the page leaves over: for 300 x 200 the left edge is (2400 - 300) / 2 =
  // 1050 and the top (3300 - 200) / 2 = 1550. Fitting takes the smaller of 2400 / 300 = 8 and 3300
  // / 200 = 16.5, giving 2400 x 1600 with its top at 850. A picture wider than the page gets a
  // negative left edge when centred: (2400 - 3000) / 2 = -300.
  std::vector<RECT> printed;  // the destination of each document
};

class PrintPlaceTest : public PrintTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(PrintPlaceTest, PrintsWhereTheSettingsPlaceIt) {
  const PlaceCase& c = GetParam();
  printing().printers[0].aspectX = c.aspectX;
  printing().printers[0].aspectY = c.aspectY;
  Picture(c.width, c.height);
  SetPrint(c.fit, c.centre, c.cols, c.rows);
  // Queued twice because one row raises both questions, first the NULL one and then the overflow
  // one. Rows with fewer questions leave the rest unused.
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(c.answer);
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(c.answer);
  PrintConfirmed();
  EXPECT_EQ(BoxTexts(), c.boxes);
  std::vector<RECT> printed;
  for (const RecordedDocument& doc : printing().documents) {
    // The picture was made in memory and has no file, so the document carries the placeholder
    // name.
    EXPECT_EQ(doc.name, "UNTITLED");
    EXPECT_TRUE(doc.pageEnded && doc.ended);
    // Stops here if nothing was drawn, because the next lines index the first draw.
    ASSERT_EQ(doc.draws.size(), 1u);
    // The source is the whole picture in every case. Scaling, centring and overflow show in the
    // destination alone, and nothing is cropped beforehand.
    EXPECT_EQ(doc.draws[0].source, (RECT{0, 0, c.width, c.height}));
    EXPECT_EQ(doc.draws[0].pictureWidth, c.width);
    EXPECT_EQ(doc.draws[0].pictureHeight, c.height);
    printed.push_back(doc.draws[0].dest);
  }
  // For the rows that answer Yes the expected list is empty, so this also checks that no document
  // was started.
  EXPECT_EQ(printed, c.printed);
}

// Both questions ask whether to skip, so Yes prints nothing and No goes on printing.
const char* kNull = "Image will be printed with NULL dimensions, skip?";
const char* kOverflow = "Image will overflow printer page dimensions, skip?";

// The recording printer's page is 2400 x 3300 device pixels.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintPlaceTest,
    testing::Values(
        PlaceCase{"FullSizeAtTheCorner", 300, 200, 0, 0, 100, 100, 1, 1, kNo, {}, {{0, 0, 300, 200}}},
        PlaceCase{"FullSizeCentred", 300, 200, 0, 1, 100, 100, 1, 1, kNo, {}, {{1050, 1550, 1350, 1750}}},
        PlaceCase{"FittedAndCentred", 300, 200, 1, 1, 100, 100, 1, 1, kNo, {}, {{0, 850, 2400, 2450}}},
        PlaceCase{"Percentages", 300, 200, 0, 0, 50, 300, 1, 1, kNo, {}, {{0, 0, 150, 600}}},
        PlaceCase{"NonSquareDevicePixels", 100, 100, 0, 0, 100, 100, 1, 2, kNo, {}, {{0, 0, 200, 50}}},
        PlaceCase{"NullSizeSkipped", 4, 100, 0, 0, 20, 100, 1, 1, kYes, {kNull}, {}},
        PlaceCase{"NullSizePrintedOnNo", 4, 100, 0, 0, 20, 100, 1, 1, kNo, {kNull}, {{0, 0, 0, 100}}},
        PlaceCase{"OverflowSkipped", 3000, 200, 0, 0, 100, 100, 1, 1, kYes, {kOverflow}, {}},
        PlaceCase{"OverflowPrintedOnNo", 3000, 200, 0, 1, 100, 100, 1, 1, kNo, {kOverflow}, {{-300, 1550, 2700, 1750}}},
        PlaceCase{"BothQuestions", 4, 4000, 0, 0, 20, 100, 1, 1, kNo, {kNull, kOverflow}, {{0, 0, 0, 4000}}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

// fault is a plain function pointer, so the lambdas in the table cannot capture anything. They
// change the print system they are handed.
struct FailureCase {
  std::string name;
  void (*fault)(HeadlessPrintSystem&);
  std::string message;
};

class PrintFailureTest : public PrintTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(PrintFailureTest, TellsTheUser) {
  const FailureCase& c = GetParam();
  c.fault(printing());
  Picture(30, 20);
  // The two scripts belong to different dialogs, so the order of these lines says nothing about
  // the order in which the boxes open.
  platform.WhenDialogOpens(dlg::kWarningBox).Press(kOk);
  platform.WhenDialogOpens(kPrintDialog).Press(IDOK);
  // The two halves of the Print command are called one by one to see their results: 1 means the
  // dialog was confirmed, and 0 from PrintPicture means the printing failed.
  EXPECT_EQ(PrintDialog(nullptr), 1);
  EXPECT_EQ(PrintPicture(), 0);
  // Exactly one box is expected, so a failure reported at two levels would fail the test too.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.message});
}

// The first two faults have messages of their own. A document that cannot start and one that
// cannot end share the general message.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintFailureTest,
    testing::Values(
        FailureCase{"NoDeviceContext", [](HeadlessPrintSystem& p) { p.failCreateDC = true; }, "Error creating printer device context"},
        FailureCase{"NoStretching", [](HeadlessPrintSystem& p) { p.printers[0].rasterCaps = 0; }, "Printer driver does not support StretchDIBits"},
        FailureCase{"DocumentRefused", [](HeadlessPrintSystem& p) { p.failStartDoc = true; }, "Error printing image!"},
        FailureCase{"DocumentEndFailed", [](HeadlessPrintSystem& p) { p.failEndDoc = true; }, "Error printing image!"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Each opening takes the next script queued for that dialog: the first Print is cancelled with the
// button, the second by closing the window.
TEST_F(PrintTest, CancelPrintsNothing) {
  Picture(30, 20);
  platform.WhenDialogOpens(kPrintDialog).Press(IDCANCEL);
  platform.WhenDialogOpens(kPrintDialog).Close();
  Command(cmd::kPrint);
  Command(cmd::kPrint);
  EXPECT_TRUE(printing().documents.empty());
}

TEST_F(PrintTest, TheDeviceContextIsKeptBetweenPrintsAndDeletedBySetup) {
  Picture(30, 20);
  PrintConfirmed();
  PrintConfirmed();
  EXPECT_EQ(printing().documents.size(), 2u);
  // Two documents from one created context show that the second print reused it.
  EXPECT_EQ(printing().contextsCreated, 1);
  EXPECT_EQ(printing().contextsAlive, 1);
  Command(cmd::kPrinterSetup);
  EXPECT_EQ(printing().setupOwners, std::vector<HWND>{main});
  // Setup drops the context without making a new one, so none is left alive until the next print
  // asks for it.
  EXPECT_EQ(printing().contextsAlive, 0);
}

// The third member of names marks the default printer. It puts the name and port in brackets after
// "Default Printer"; otherwise the line is just the name and port.
struct PrinterLineCase {
  std::string name;
  PrinterNames names;
  std::string line;
};

class PrinterLineTest : public PrintTest, public testing::WithParamInterface<PrinterLineCase> {};

TEST_P(PrinterLineTest, ShowsThePrinter) {
  printing().printers[0].names = GetParam().names;
  platform.WhenDialogOpens(kPrintDialog).Press(IDCANCEL);
  // A cancelled dialog returns 0. It is still enough for this test, as the line is filled in when
  // the dialog opens.
  EXPECT_EQ(PrintDialog(nullptr), 0);
  ASSERT_EQ(platform.openedDialogs.size(), 1u);
  EXPECT_EQ(platform.openedDialogs[0].caption, "Print");
  EXPECT_EQ(platform.openedDialogs[0].controls.at(kPrintPrinterLine).text, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterLineTest,
    testing::Values(PrinterLineCase{"Default", {"Laser", "LPT1:", true}, "Default Printer (Laser on LPT1:)"},
                    PrinterLineCase{"Other", {"pdf", "CUPS", false}, "pdf on CUPS"}),
    [](const testing::TestParamInfo<PrinterLineCase>& info) { return info.param.name; });

// Without listed resolutions, printQuality holds one of the Windows quality codes, from -4 for
// High to -1 for Draft, so the list index is the code plus 4: -2 selects index 2. With
// resolutions, the chosen pair goes to printQuality and yResolution.
struct QualityDialogCase {
  std::string name;
  PrinterMode mode;
  std::vector<PrinterResolutionPair> resolutions;
  std::vector<std::string> items;
  int selected;
  int choose;  // -1: nothing chosen
  PrinterMode after;
};

class PrintQualityDialogTest : public PrintTest, public testing::WithParamInterface<QualityDialogCase> {};

TEST_P(PrintQualityDialogTest, ListsAndStoresTheQuality) {
  const QualityDialogCase& c = GetParam();
  printing().printers[0].mode = c.mode;
  printing().printers[0].resolutions = c.resolutions;
  // The script is kept by reference and built in steps, since some rows choose nothing before OK.
  DialogScript& script = platform.WhenDialogOpens(kPrintDialog);
  if (c.choose >= 0) script.Choose(kPrintQualityList, c.choose);
  script.Press(IDOK);
  EXPECT_EQ(PrintDialog(nullptr), 1);
  const ControlSnapshot& list = platform.openedDialogs.at(0).controls.at(kPrintQualityList);
  EXPECT_EQ(list.items, c.items);
  // The snapshot shows the list as it opened, before the script's choice: the first row expects
  // index 2 here although it then chooses 3.
  EXPECT_EQ(list.selection, c.selected);
  // OK stores the selected entry even if the user chose nothing. An unknown code of -9 becomes -4,
  // and an unmatched 720 x 720 becomes the first pair, 300 x 300.
  EXPECT_EQ(printing().Chosen().mode.printQuality, c.after.printQuality);
  EXPECT_EQ(printing().Chosen().mode.yResolution, c.after.yResolution);
}

const std::vector<std::string> kNames = {"High", "Medium", "Low", "Draft"};

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintQualityDialogTest,
    testing::Values(
        QualityDialogCase{"LowThenDraft", {-2, 0}, {}, kNames, 2, 3, {-1, 0}},
        QualityDialogCase{"UnknownBecomesHigh", {-9, 0}, {}, kNames, 0, -1, {-4, 0}},
        QualityDialogCase{"ResolutionChosen", {600, 600}, {{300, 300}, {600, 600}}, {"300x300 dpi", "600x600 dpi"}, 1, 0, {300, 300}},
        QualityDialogCase{"UnmatchedResolutionTakesTheFirst", {720, 720}, {{300, 300}, {600, 600}}, {"300x300 dpi", "600x600 dpi"}, 0, -1, {300, 300}}),
    [](const testing::TestParamInfo<QualityDialogCase>& info) { return info.param.name; });

TEST_F(PrintTest, SetupButtonRefreshesThePrinterAndDeletesTheContext) {
  Picture(30, 20);
  PrintConfirmed();
  // A context must exist before Setup, or finding none at the end would prove nothing.
  ASSERT_EQ(printing().contextsAlive, 1);
  // Stands in for the user in Print Setup: it changes the chosen printer in place and returns true
  // to accept. Quality code -3 is Medium.
  printing().setupAnswer = [](HeadlessPrinterSpec& chosen) {
    chosen.names = {"Inkjet", "USB1", false};
    chosen.mode = {-3, 0};
    return true;
  };
  std::string line, quality;
  // The controls are read between the Setup button and Cancel, while the dialog is still open,
  // because the recorded snapshot holds the state at opening.
  platform.WhenDialogOpens(kPrintDialog)
      .Press(kPrintSetupButton)
      .Do([&](HWND d) {
        line = GetDlgItemText(d, kPrintPrinterLine);
        int index = int(SendDlgItemMessage(d, kPrintQualityList, CB_GETCURSEL, 0, 0));
        // The text goes into a std::string whose address is passed in LPARAM, not into a character
        // buffer as in Win32.
        SendDlgItemMessage(d, kPrintQualityList, CB_GETLBTEXT, WPARAM(index), LPARAM(&quality));
      })
      .Press(IDCANCEL);
  PrintDialog(nullptr);
  EXPECT_EQ(line, "Inkjet on USB1");
  EXPECT_EQ(quality, "Medium");
  // Cancelling the Print dialog does not bring back the context that Setup deleted.
  EXPECT_EQ(printing().contextsAlive, 0);
  ASSERT_EQ(printing().setupOwners.size(), 1u);
  EXPECT_NE(printing().setupOwners[0], main);  // owned by the Print dialog
}

TEST_F(PrintTest, WithoutAPrinterAPdfFileIsOffered) {
  printing().printers.clear();
  Picture(30, 20);
  // The name the file chooser will hand back once the question is answered with Yes.
  typed = Path("page.pdf");
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kYes);
  PrintConfirmed();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"No printer is installed. Print to a PDF file instead?"});
  ASSERT_EQ(printing().documents.size(), 1u);
  EXPECT_EQ(printing().documents[0].file, Path("page.pdf"));
  // The chooser was asked for a file to save, not one to open.
  EXPECT_TRUE(lastRequest.save);
}

TEST_F(PrintTest, WithoutAPrinterDecliningThePdfFilePrintsNothing) {
  printing().printers.clear();
  Picture(30, 20);
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kNo);
  Command(cmd::kPrint);
  // Declining ends the command at once: no file chooser, no document and no Print dialog.
  EXPECT_EQ(chooserRuns, 0);
  EXPECT_TRUE(printing().documents.empty());
  for (const OpenedDialog& d : platform.openedDialogs) EXPECT_NE(d.templateId, kPrintDialog);
}

struct OptionsCase {
  std::string name;
  std::function<void(DialogScript&)> script;
  int fit, centre, cols, rows;
};

class PrinterOptionsTest : public PrintTest, public testing::WithParamInterface<OptionsCase> {};

TEST_P(PrinterOptionsTest, StoresOnOkOnly) {
  const OptionsCase& c = GetParam();
  // The start values each row is worked out from: fit on, centre off, 100 % columns and 250 %
  // rows. They differ from each other, so a mixed-up bar or label would show.
  SetPrint(1, 0, 100, 250);
  c.script(platform.WhenDialogOpens(kPrinterOptionsDialog));
  Command(cmd::kPrinterOptions);
  const OpenedDialog& shown = platform.openedDialogs.at(0);
  EXPECT_EQ(shown.caption, "Printer Options");
  // The labels are those at opening, so they hold for the rows that move the bars as well.
  EXPECT_EQ(shown.controls.at(kPrinterColsLabel).text, "100");
  EXPECT_EQ(shown.controls.at(kPrinterRowsLabel).text, "250");
  EXPECT_EQ(shown.controls.at(kPrinterFitCheck).check, BST_CHECKED);
  const Settings& s = TheSettings();
  EXPECT_EQ(s.fitPrinterPage, c.fit);
  EXPECT_EQ(s.centerPrinterPage, c.centre);
  EXPECT_EQ(s.percentColsPrint, c.cols);
  EXPECT_EQ(s.percentRowsPrint, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterOptionsTest,
    testing::Values(
        OptionsCase{"OkStoresAll", [](DialogScript& d) {
                      // Pressing a check box flips it, so fit goes from 1 to 0 and centre from 0
                      // to 1. A page step is 8 and a line step 1: 100 + 8 = 108 and 250 - 1 = 249.
                      d.Press(kPrinterFitCheck).Press(kPrinterCenterCheck).Scroll(kPrinterColsBar, SB_PAGERIGHT).Scroll(kPrinterRowsBar, SB_LINELEFT).Press(IDOK);
                    }, 0, 1, 108, 249},
        OptionsCase{"RangeIsTwentyToNineHundred", [](DialogScript& d) {
                      // SB_LEFT and SB_RIGHT jump to the ends of the bar, which gives the limits
                      // 20 and 900.
                      d.Scroll(kPrinterColsBar, SB_LEFT).Scroll(kPrinterRowsBar, SB_RIGHT).Press(IDOK);
                    }, 1, 0, 20, 900},
        OptionsCase{"HelpDoesNothing", [](DialogScript& d) { d.Press(cmd::kHelp).Scroll(kPrinterColsBar, SB_PAGELEFT).Press(IDOK); }, 1, 0, 92, 250},
        OptionsCase{"CancelStoresNothing", [](DialogScript& d) { d.Press(kPrinterFitCheck).Scroll(kPrinterColsBar, SB_PAGERIGHT).Press(IDCANCEL); }, 1, 0, 100, 250},
        OptionsCase{"ClosingStoresNothing", [](DialogScript& d) { d.Press(kPrinterCenterCheck).Close(); }, 1, 0, 100, 250}),
    [](const testing::TestParamInfo<OptionsCase>& info) { return info.param.name; });

}  // namespace
