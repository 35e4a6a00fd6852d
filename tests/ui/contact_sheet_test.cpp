// The contact sheet in the window on the headless backend: a list batch building the sheet
// (and the same picture from ombrix-cli), Cancel in the preview, files that stop the measuring,
// the preview's mouse and resize bar, and the options dialog.
#include <cstdio>

#include "batch/batch_list.h"
#include "main_window_fixture.h"
#include "shell/app.h"
#include "platform/dialog.h"
#include "settings/ini_store.h"
#include "support/child_process.h"

namespace {

// Drives the batch list and the contact sheet dialogs through the main window. Each test queues
// its answers with platform.WhenDialogOpens first, since the dialog opens inside the later RunList
// or Command call. RunList then hands over the files and runs the batch, and the test reads the
// main picture, the settings and platform.openedDialogs. What a dialog shows midway is copied out
// in a Do step, while the dialog is open.
class ContactSheetTest : public MainWindowTest {
 public:
  // The number of files is announced before the files themselves, so the two must agree. A failed
  // ASSERT leaves only this helper; the calling test goes on to its own checks.
  void RunList(const std::vector<std::string>& paths) {
    ASSERT_TRUE(BeginBatchList(paths.size(), kBatchContactSheet));
    for (const std::string& p : paths) ASSERT_TRUE(AddBatchFile(p));
    SendMessage(main, WM_USER, cmd::kRunBatch);
    Drain();
  }
  // Searches in opening order, so a template opened twice gives its first opening. A null result
  // means the dialog was not opened; the pointer goes into platform.openedDialogs and holds only
  // while that vector is not changed.
  const OpenedDialog* Opened(int id) const {
    for (const OpenedDialog& d : platform.openedDialogs)
      if (d.templateId == id) return &d;
    return nullptr;
  }
  // The text has the form "(left,top) (width,height)", which the tests take apart with sscanf.
  static std::string Place(HWND dialog) { return GetDlgItemText(dialog, kPreviewPlace); }
  // A mouse message to the dialog at a point of its preview area.
  static void Mouse(HWND dialog, UINT message, POINT inArea) {
    // The message goes to the dialog, not to the area control, so the point is moved from area to
    // screen and from screen to dialog coordinates. The point is passed by value, so the caller's
    // copy stays as it was.
    ClientToScreen(GetDlgItem(dialog, kPreviewArea), inArea);
    ScreenToClient(dialog, inArea);
    SendMessage(dialog, message, MK_LBUTTON, MAKELPARAM(uint16_t(inArea.x), uint16_t(inArea.y)));
  }
  static SIZE AreaSize(HWND dialog) {
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    RECT r;
    GetClientRect(GetDlgItem(dialog, kPreviewArea), r);
    return {r.right, r.bottom};
  }
};

TEST_F(ContactSheetTest, ListBecomesTheUnnamedChangedSheetThatTheCliMakesToo) {
  // Two JPEG files: both sheets have them read on worker threads.
  std::vector<std::string> files = {WritePicture("One.bmp", 120, 80), WritePicture("two.jpg", 64, 96, FormatCode::Jpeg),
                                    WritePicture("three.gif", 30, 30, FormatCode::Gif),
                                    WritePicture("four.jpg", 900, 500, FormatCode::Jpeg)};
  Settings& s = TheSettings();
  s.contaDim = 0;
  s.contaBackR = 10, s.contaBackG = 60, s.contaBackB = 200;
  s.contactStyle.alignment = 2;
  s.contactStyle.opaque = 1;
  s.contactStyle.colorFore = RGB(255, 255, 0);
  s.contactStyle.points = 16;
  s.needQuantizeRead = 0;
  // Set to 2 so that the check after the run can tell whether the batch gives this setting back.
  s.jpegDenomNormal = 2;
  platform.WhenDialogOpens(dlg::kContactSheetPreview).Press(IDOK);
  RunList(files);

  ASSERT_NE(Opened(dlg::kContactSheetPreview), nullptr);
  EXPECT_EQ(Opened(dlg::kContactSheetPreview)->caption, "Contact sheet preview (640x480)");
  DIBImage& sheet = MainPicture();
  ASSERT_TRUE(sheet.HasPicture()) << BoxText(0);
  EXPECT_EQ(sheet.Width(), 640);
  EXPECT_EQ(sheet.Height(), 480);
  EXPECT_TRUE(sheet.IsTrueColor());
  EXPECT_FALSE(sheet.IsUnderConstruction());
  EXPECT_TRUE(IsUntitled(CurrentFileName()));
  EXPECT_EQ(TheShellState().imageChanged, 1);
  EXPECT_FALSE(AreaCopy().HasPicture());
  EXPECT_EQ(s.jpegDenomNormal, 2) << "the user's JPEG scale is back";
  // The corner lies outside the thumbnails, so it shows the background set through contaBackR,
  // contaBackG and contaBackB.
  EXPECT_EQ(PixelAt(sheet, 0, 0), RGB(10, 60, 200));

  std::string windowSheet = Path("window.bmp");
  sheet.SetFormatCode(FormatCode::WindowsBmp);
  ASSERT_TRUE(sheet.SaveFile(windowSheet));
  IniStore store;
  // The same settings go to the command line tool through an ini file. With the same files in the
  // same order, both programs get equal input.
  WriteSettings(store, s);
  ASSERT_TRUE(store.Save(Path("sheet.ini")));
  std::vector<std::string> args = {"sheet", Path("cli.bmp"), "--ini", Path("sheet.ini")};
  args.insert(args.end(), files.begin(), files.end());
  ChildRun run = RunChild(OMBRIX_CLI_PATH, args, Path("out.txt"), Path("err.txt"));
  ASSERT_EQ(run.status, 0) << ReadTextFile(Path("err.txt"));
  // Whole files are compared, so the headers must agree as well as the pixels.
  EXPECT_TRUE(test_support::ReadBytes(Path("cli.bmp")) == test_support::ReadBytes(windowSheet))
      << "the window's sheet and ombrix-cli's differ";
}

TEST_F(ContactSheetTest, CancelInThePreviewLeavesAnEmptyUnnamedWindow) {
  // The window starts with a picture, so its being empty at the end is the work of the cancelled
  // batch.
  MakePatternPicture(MainPicture(), 20, 20);
  std::string a = WritePicture("a.bmp", 20, 10);
  platform.WhenDialogOpens(dlg::kContactSheetPreview).Press(IDCANCEL);
  RunList({a});
  EXPECT_FALSE(MainPicture().HasPicture());
  EXPECT_TRUE(IsUntitled(CurrentFileName()));
  EXPECT_EQ(TheShellState().imageChanged, 0);
}

TEST_F(ContactSheetTest, FileThatIsNotAPictureStopsBeforeAnythingChanges) {
  MakePatternPicture(MainPicture(), 20, 20);
  std::string a = WritePicture("a.bmp", 20, 10);
  std::string text = Path("Notes.TXT");
  // Eight bytes of plain text, placed second in the list: the good file before it must not be
  // enough to open the preview or replace the picture.
  test_support::WriteBytes(text, {'h', 'e', 'l', 'l', 'o', '!', '!', '!'});
  RunList({a, text});
  EXPECT_EQ(BoxText(0), "File format is not supported: " + text);
  EXPECT_EQ(Opened(dlg::kContactSheetPreview), nullptr);
  EXPECT_EQ(MainPicture().Width(), 20) << "the picture is untouched";
}

TEST_F(ContactSheetTest, ListTooLongForTheSheetIsRefusedNamingHowManyFit) {
  std::string a = WritePicture("a.bmp", 8, 8);
  TheSettings().contaDim = 0;
  // The same path 3000 times is enough to overfill the sheet, and only one file has to be written.
  std::vector<std::string> many(3000, a);
  RunList(many);
  // rfind with position 0 finds only a match at the very start, so this is a "starts with" test.
  // The number that follows is left open.
  EXPECT_EQ(BoxText(0).rfind("Too many files for a contact sheet of 640x480: at most ", 0), 0u) << BoxText(0);
  EXPECT_EQ(Opened(dlg::kContactSheetPreview), nullptr);
  EXPECT_FALSE(MainPicture().HasPicture());
}

TEST_F(ContactSheetTest, DraggingTheRightEdgeKeepsTheAspectAndReachesTheSheet) {
  std::string a = WritePicture("a.bmp", 400, 300);
  std::string place, afterDrag;
  platform.WhenDialogOpens(dlg::kContactSheetPreview)
      .Do([&](HWND dialog) {
        place = Place(dialog);
        SIZE area = AreaSize(dialog);
        int l = 0, t = 0, w = 0, h = 0;
        std::sscanf(place.c_str(), "(%d,%d) (%d,%d)", &l, &t, &w, &h);
        // Turns the right edge from sheet to area pixels, taking the sheet as 800 wide; adding 400
        // rounds to the nearest. In an area 400 wide, an edge at 599 gives (599 * 400 + 400) / 800
        // = 300.
        int edge = ((l + w - 1) * area.cx + 400) / 800;
        Mouse(dialog, WM_LBUTTONDOWN, {edge, area.cy / 2});
        // The middle of the area stands for sheet column 400, half of 800.
        Mouse(dialog, WM_MOUSEMOVE, {area.cx / 2, area.cy / 2});
        Mouse(dialog, WM_LBUTTONUP, {area.cx / 2, area.cy / 2});
        afterDrag = Place(dialog);
      })
      .Press(IDOK);
  RunList({a});
  ASSERT_FALSE(place.empty());
  EXPECT_NE(afterDrag, place);
  int left = 0, top = 0, width = 0, height = 0;
  // All four numbers must be read, otherwise the checks below would run on zeros.
  ASSERT_EQ(std::sscanf(afterDrag.c_str(), "(%d,%d) (%d,%d)", &left, &top, &width, &height), 4);
  // A tolerance of 2 is needed because one area pixel can cover several sheet pixels.
  EXPECT_NEAR(left + width - 1, 400, 2) << "the right edge is where the mouse let go";
  // The height follows the width at the picture's 400:300, rounded down: a width of 201 gives
  // 60300 / 400 = 150.
  EXPECT_EQ(height, 300 * width / 400);
  // Right of the dragged edge the sheet keeps its background.
  EXPECT_EQ(PixelAt(MainPicture(), left + width + 2, top + height / 2), RGB(0, 0, 0));
  // One column inside the last one, where the thumbnail must cover the black background.
  EXPECT_NE(PixelAt(MainPicture(), left + width - 2, top + height / 2), RGB(0, 0, 0));
}

TEST_F(ContactSheetTest, GlobalResizeActsWhenTheBarIsReleasedAndTheBarComesBack) {
  std::string a = WritePicture("a.bmp", 40, 40);
  std::string before, during, after;
  int barAfter = 0;
  platform.WhenDialogOpens(dlg::kContactSheetPreview)
      .Do([&](HWND dialog) { before = Place(dialog); })
      .Scroll(kPreviewResizeBar, SB_THUMBTRACK, 50)
      .Do([&](HWND dialog) { during = Place(dialog); })
      .Scroll(kPreviewResizeBar, SB_ENDSCROLL)
      .Do([&](HWND dialog) {
        after = Place(dialog);
        barAfter = GetScrollPos(GetDlgItem(dialog, kPreviewResizeBar), SB_CTL);
      })
      .Press(IDCANCEL);
  RunList({a});
  // Tracking the thumb to 50 leaves the place alone; the size changes only at SB_ENDSCROLL.
  EXPECT_EQ(during, before);
  int l, t, w0, h0, w1, h1;
  ASSERT_EQ(std::sscanf(before.c_str(), "(%d,%d) (%d,%d)", &l, &t, &w0, &h0), 4);
  ASSERT_EQ(std::sscanf(after.c_str(), "(%d,%d) (%d,%d)", &l, &t, &w1, &h1), 4);
  EXPECT_NEAR(w1, w0 / 2, 1);
  // The bar is at 100 again although the thumbnail is now half as large, so its position does not
  // tell the total scaling so far.
  EXPECT_EQ(barAfter, 100);
}

TEST_F(ContactSheetTest, OptionsOkStoresTheChoicesAndCancelNothing) {
  Settings& s = TheSettings();
  s.contaDim = 1;
  s.contactStyle.opaque = 0;
  // A copy, while s refers to the live settings; comparing the two shows that Cancel stored
  // nothing.
  Settings before = s;
  platform.WhenDialogOpens(dlg::kContactSheetOptions).Press(kContactFirstSize).Press(IDCANCEL);
  Command(cmd::kContactSheetOptions);
  EXPECT_TRUE(before == TheSettings());
  platform.WhenDialogOpens(dlg::kContactSheetOptions)
      .Press(kContactFirstSize + 3)
      .Press(kContactBoldCheck)
      .Press(kContactTransparentCheck)
      .Press(kContactLeftButton)
      .Choose(kContactPointsList, 20)
      .Press(IDOK);
  Command(cmd::kContactSheetOptions);
  // This is the first opening, the cancelled one, so the checks below see how the dialog showed
  // contaDim 1 and opaque 0.
  const OpenedDialog* opened = Opened(dlg::kContactSheetOptions);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->caption, "Contact Sheet Options");
  EXPECT_EQ(opened->controls.at(kContactFirstSize + 1).check, 1);
  EXPECT_EQ(opened->controls.at(kContactTransparentCheck).check, 1);
  EXPECT_EQ(s.contaDim, 3);
  EXPECT_EQ(s.contactStyle.bold, 1);
  // The check box says transparent and the setting says opaque, so pressing the checked box turns
  // opaque from 0 to 1.
  EXPECT_EQ(s.contactStyle.opaque, 1);
  EXPECT_EQ(s.contactStyle.alignment, 1);
  // Choose takes a position in the list, not a size: entry 20 stands for 24 points.
  EXPECT_EQ(s.contactStyle.points, 24);
}

}  // namespace
