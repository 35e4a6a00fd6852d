// Multiple File Open on the headless backend: the folder list and moving through folders, the
// type list, adding and removing in order, list files saved and loaded, the messages, the
// preview, Setup for each destination, and OK handing the list to the batch driver.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "batch/batch_list.h"
#include "batch/ui/multi_open_dialog.h"
#include "batch/ui/multi_open_preview.h"
#include "main_window_fixture.h"
#include "support/paths.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Fixture for the dialog tests. Each test gets its own picture folder, made the current folder
// because the dialog opens there. Tests fill it, script the dialog through RunDialog, and copy
// what they need out of the live controls with Items, since the lists are read while the dialog is
// still open.
class MultiOpenTest : public MainWindowTest {
 public:
  // The base class goes first because folder comes from it. The old current folder is noted before
  // the change, so that TearDown can return to it.
  void SetUp() override {
    MainWindowTest::SetUp();
    startFolder = fs::current_path();
    fs::create_directory(folder / "Mixed Case");
    photos = (folder / "Mixed Case").string();
    fs::current_path(photos);
  }
  void TearDown() override {
    // The current folder belongs to the whole process, and the dialog itself may have moved it, so
    // it is put back before the base class cleans up.
    fs::current_path(startFolder);
    MainWindowTest::TearDown();
  }

  // Runs the dialog with these steps, then whatever the main window was sent.
  void RunDialog(const std::function<void(DialogScript&)>& steps) {
    // The steps are recorded before the command opens the dialog and run while it is open.
    // Variables captured by reference in a Do step are therefore filled only once Command is under
    // way.
    steps(platform.WhenDialogOpens(kMultipleOpenDialog));
    Command(cmd::kMultipleOpen);
    Drain();
  }
  static Names Items(HWND dialog, int id) {
    Names items;
    for (int i = 0; i < ListGetCount(dialog, id); ++i) items.push_back(ListGetText(dialog, id, i));
    return items;
  }
  // A double click on entry `index` of list `id`.
  static void DoubleClick(HWND dialog, int id, int index) {
    // The notification carries the list's id, the double click code and the list's handle, but no
    // entry number, so the entry must already be selected when it is sent.
    ListSetCurSel(dialog, id, index);
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(uint16_t(id), LBN_DBLCLK), LPARAM(GetDlgItem(dialog, id)));
  }
  std::string Photo(const std::string& name) const { return photos + "/" + name; }
  // The format comes from the code passed in, not from the extension, so a .jpg name needs
  // FormatCode::Jpeg as well. A failed save ends only this helper; the test is marked failed but
  // runs on.
  void WritePhoto(const std::string& name, int w, int h, FormatCode format = FormatCode::WindowsBmp) {
    DIBImage image;
    MakePatternPicture(image, w, h);
    image.SetFormatCode(format);
    ASSERT_TRUE(image.SaveFile(Photo(name)));
  }
  // Binary mode keeps line ends exactly as given, which the tests with "\r\n" and "\n" rely on.
  void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  const OpenedDialog* Opened(int templateId) const {
    for (const OpenedDialog& d : platform.openedDialogs)
      if (d.templateId == templateId) return &d;
    return nullptr;
  }

  fs::path startFolder;
  std::string photos;
};

TEST_F(MultiOpenTest, OpensOnTheCurrentFolderAsItIsWithSlideshowAndNoSelection) {
  WritePhoto("b.jpg", 8, 8, FormatCode::Jpeg);
  WritePhoto("Photo.JPG", 8, 8, FormatCode::Jpeg);
  WritePhoto("c.bmp", 8, 8);
  fs::create_directory(Photo("Sub"));
  RunDialog([](DialogScript& s) { s.Press(IDCANCEL); });

  ASSERT_FALSE(platform.openedDialogs.empty());
  const OpenedDialog& d = platform.openedDialogs[0];
  EXPECT_EQ(d.caption, "Multiple File Open");
  EXPECT_EQ(d.controls.at(kMultiFolderPath).text, photos);
  // Files come first, sorted without regard to case, then the bracketed folders. Photo.JPG matches
  // *.jpg despite its capitals, and c.bmp is filtered out.
  EXPECT_EQ(d.controls.at(kMultiFolderList).items, (Names{"b.jpg", "Photo.JPG", "[..]", "[Sub]"}));
  // Other tests choose types by their place in this list: 1 is Windows, 2 is OS/2 and 5 is all
  // files. A change of order here breaks them too.
  EXPECT_EQ(d.controls.at(kMultiTypeList).items,
            (Names{"JPEG (*.jpg)", "Windows (*.bmp)", "OS/2 (*.bmp)", "GIF 87a/89a (*.gif)",
                   "TARGA (*.tga)", "All files (*.*)"}));
  EXPECT_EQ(d.controls.at(kMultiTypeList).selection, 0);
  EXPECT_EQ(d.controls.at(kMultiSlideshow).check, BST_CHECKED);
  EXPECT_TRUE(d.controls.at(kMultiSelectionList).items.empty());
  EXPECT_FALSE(d.controls.at(IDOK).enabled) << "nothing to hand over yet";
  EXPECT_FALSE(TheBatchList().active);
  EXPECT_EQ(PendingMessageCount(), 0u);
}

TEST_F(MultiOpenTest, ChangingTheTypeRefillsTheFolderList) {
  WritePhoto("b.jpg", 8, 8, FormatCode::Jpeg);
  WritePhoto("c.bmp", 8, 8);
  WriteText(Photo("notes"), "x");
  Names bmp, all;
  RunDialog([&](DialogScript& s) {
    // Type 2 is OS/2, yet it lists c.bmp, which was written as a Windows bitmap: the list filters
    // on the name's pattern, not on the file's contents.
    s.Choose(kMultiTypeList, 2).Do([&](HWND d) { bmp = Items(d, kMultiFolderList); });
    s.Choose(kMultiTypeList, 5).Do([&](HWND d) { all = Items(d, kMultiFolderList); });
    s.Press(IDCANCEL);
  });
  EXPECT_EQ(bmp, (Names{"c.bmp", "[..]"}));
  // The name without a dot shows that *.* takes in files with no extension.
  EXPECT_EQ(all, (Names{"b.jpg", "c.bmp", "notes", "[..]"}));
}

TEST_F(MultiOpenTest, AddedNamesAreFullPathsInTheOrderAddedWithTheirCase) {
  for (const char* name : {"a.jpg", "B.jpg", "c.jpg"}) WritePhoto(name, 8, 8, FormatCode::Jpeg);
  Names afterAdd, afterAddAll, afterRemove;
  // Each flag starts at the opposite of what is expected, so a step that never ran cannot pass as
  // a success.
  bool okAfterAdd = false, okAfterRemoveAll = true;
  RunDialog([&](DialogScript& s) {
    // The list holds a.jpg, B.jpg, c.jpg and [..]. Choosing 2 and then 1 selects both, and Add
    // takes them from the top down, so B.jpg comes before c.jpg.
    s.Choose(kMultiFolderList, 2).Choose(kMultiFolderList, 1).Press(kMultiAdd);
    s.Do([&](HWND d) {
      afterAdd = Items(d, kMultiSelectionList);
      okAfterAdd = IsWindowEnabled(GetDlgItem(d, IDOK));
    });
    s.Press(kMultiAddAll).Do([&](HWND d) { afterAddAll = Items(d, kMultiSelectionList); });
    // The list is now B, c, a, B, c. Removing entries 0 and 3 must leave c, a, c. If entry 0 went
    // first and 3 were then counted in the shortened list, the last c would go instead of the
    // second B.
    s.Choose(kMultiSelectionList, 0).Choose(kMultiSelectionList, 3).Press(kMultiRemove);
    s.Do([&](HWND d) { afterRemove = Items(d, kMultiSelectionList); });
    s.Press(kMultiRemoveAll).Do([&](HWND d) { okAfterRemoveAll = IsWindowEnabled(GetDlgItem(d, IDOK)); });
    s.Press(IDCANCEL);
  });
  EXPECT_EQ(afterAdd, (Names{Photo("B.jpg"), Photo("c.jpg")})) << "in the folder list's order";
  EXPECT_TRUE(okAfterAdd);
  EXPECT_EQ(afterAddAll, (Names{Photo("B.jpg"), Photo("c.jpg"), Photo("a.jpg"), Photo("B.jpg"), Photo("c.jpg")}))
      << "the way up is not a file; a name may be there twice";
  EXPECT_EQ(afterRemove, (Names{Photo("c.jpg"), Photo("a.jpg"), Photo("c.jpg")}));
  EXPECT_FALSE(okAfterRemoveAll);
}

TEST_F(MultiOpenTest, SelectAndUnselectAllActOnTheWholeFolderList) {
  for (const char* name : {"a.jpg", "b.jpg"}) WritePhoto(name, 8, 8, FormatCode::Jpeg);
  Names added;
  RunDialog([&](DialogScript& s) {
    s.Press(kMultiSelectAll).Press(kMultiAdd);
    // With nothing selected, Add must change nothing; if the selection had survived, the two names
    // would appear twice. [..] was selected too the first time and was not added.
    s.Press(kMultiUnselectAll).Press(kMultiAdd);
    s.Do([&](HWND d) { added = Items(d, kMultiSelectionList); }).Press(IDCANCEL);
  });
  EXPECT_EQ(added, (Names{Photo("a.jpg"), Photo("b.jpg")}));
}

TEST_F(MultiOpenTest, DoubleClicksMoveThroughFoldersAddFilesAndRemoveNames) {
  fs::create_directory(Photo("Sub"));
  DIBImage image;
  MakePatternPicture(image, 8, 8);
  image.SetFormatCode(FormatCode::Jpeg);
  ASSERT_TRUE(image.SaveFile(Photo("Sub/In Sub.jpg")));
  std::string shownInSub, shownAfterUp;
  Names inSub, selection, afterRemove;
  RunDialog([&](DialogScript& s) {
    // The start folder has no JPEG files, so [..] is entry 0 and [Sub] entry 1. Inside Sub the one
    // file comes first, which makes [..] entry 1 there.
    s.Do([&](HWND d) { DoubleClick(d, kMultiFolderList, 1); });  // [Sub]
    s.Do([&](HWND d) {
      shownInSub = GetDlgItemText(d, kMultiFolderPath);
      inSub = Items(d, kMultiFolderList);
      DoubleClick(d, kMultiFolderList, 0);  // the file: added
      DoubleClick(d, kMultiFolderList, 0);
      selection = Items(d, kMultiSelectionList);
      DoubleClick(d, kMultiSelectionList, 1);
      afterRemove = Items(d, kMultiSelectionList);
      DoubleClick(d, kMultiFolderList, 1);  // [..]
      shownAfterUp = GetDlgItemText(d, kMultiFolderPath);
      DoubleClick(d, kMultiFolderList, 1);  // [Sub] again: the folder stays current afterwards
    });
    s.Press(IDCANCEL);
  });
  EXPECT_EQ(shownInSub, Photo("Sub"));
  EXPECT_EQ(inSub, (Names{"In Sub.jpg", "[..]"}));
  EXPECT_EQ(selection, (Names{Photo("Sub/In Sub.jpg"), Photo("Sub/In Sub.jpg")}));
  EXPECT_EQ(afterRemove, (Names{Photo("Sub/In Sub.jpg")}));
  EXPECT_EQ(shownAfterUp, photos);
  // Moving through folders changes the process's current folder, and Cancel does not take that
  // back.
  EXPECT_EQ(fs::current_path().string(), Photo("Sub"));
}

TEST_F(MultiOpenTest, ListSavedAndLoadedBackIsIdentical) {
  for (const char* name : {"b.jpg", "A.jpg"}) WritePhoto(name, 8, 8, FormatCode::Jpeg);
  Names saved, loaded;
  // The answer for the file chooser, used for both the save and the load. It has no extension, so
  // the save must add .txt and the load must find the same file from the same typed name.
  typed = Photo("list");
  chooseType = 1;
  RunDialog([&](DialogScript& s) {
    // Pressed twice so that the list holds duplicates, which the file must keep, in order.
    s.Press(kMultiAddAll).Press(kMultiAddAll);
    s.Do([&](HWND d) {
      saved = Items(d, kMultiSelectionList);
      SendMessage(d, WM_COMMAND, kMultiSaveList);
      // Loading appends to the selection list, so it is emptied first; otherwise the loaded names
      // would follow the four already there.
      SendMessage(d, WM_COMMAND, kMultiRemoveAll);
      SendMessage(d, WM_COMMAND, kMultiLoadList);
      loaded = Items(d, kMultiSelectionList);
    });
    s.Press(IDCANCEL);
  });
  EXPECT_EQ(ReadText(Photo("list.txt")), Photo("A.jpg") + "\n" + Photo("b.jpg") + "\n" + Photo("A.jpg") + "\n" +
                                             Photo("b.jpg") + "\n")
      << "the typed name took the type's extension";
  EXPECT_EQ(loaded, saved);
  // The load was the last to ask for a file, so this is its request and not the save's.
  EXPECT_EQ(lastRequest.title, "Read filenames from");
  ASSERT_EQ(lastRequest.filters.size(), 1u);
  EXPECT_EQ(lastRequest.filters[0], std::make_pair(std::string("text files (*.txt)"), std::string("*.txt")));
}

TEST_F(MultiOpenTest, LoadingAppendsLongLinesWholeAndEnablesOk) {
  std::string longName = Photo(std::string(120, 'l') + ".jpg");
  // The lines end in "\r\n", and the return must not stay on the names. The test creates neither
  // picture, so loading has to list names without asking whether the files exist.
  WriteText(Photo("long.txt"), "/x/first.jpg\r\n" + longName + "\r\n");
  typed = Photo("long.txt");
  Names loaded;
  bool ok = false;
  RunDialog([&](DialogScript& s) {
    s.Press(kMultiLoadList).Do([&](HWND d) {
      loaded = Items(d, kMultiSelectionList);
      ok = IsWindowEnabled(GetDlgItem(d, IDOK));
    });
    s.Press(IDCANCEL);
  });
  EXPECT_EQ(loaded, (Names{"/x/first.jpg", longName}));
  EXPECT_TRUE(ok);
}

// The messages of Save to file and Load from file.
struct MessageCase {
  const char* label;
  int button;
  const char* chosen;  // the chooser's answer, in the folder of the pictures
  const char* message;  // %s: the chosen path
};

// The parameter comes in through WithParamInterface because MultiOpenTest already derives from the
// gtest base class; TestWithParam would bring in a second one.
class MultiOpenMessageTest : public MultiOpenTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MultiOpenMessageTest, TellsWhatWentWrong) {
  const MessageCase& c = GetParam();
  WritePhoto("a.jpg", 8, 8, FormatCode::Jpeg);
  std::string chosen = Photo(c.chosen);
  // The chooser takes chosen by reference, so the string must outlive the dialog run.
  InstallFileChooser([&](const FileChooserRequest&) { return FileChooserResult{true, chosen, 1}; });
  // Saving needs names in the list to get as far as creating the file. The case about an empty
  // list is picked out by its label, so renaming that label would fill the list and change the
  // test.
  bool fill = c.button == kMultiSaveList && std::string(c.label) != "SaveWithNothingSelected";
  RunDialog([&](DialogScript& s) {
    if (fill) s.Press(kMultiAddAll);
    s.Press(c.button).Press(IDCANCEL);
  });
  std::string expected = c.message;
  size_t at = expected.find("%s");
  if (at != std::string::npos) expected.replace(at, 2, chosen);
  // Entry 0 is the dialog itself and entry 1 the message box it opened.
  ASSERT_GE(platform.openedDialogs.size(), 2u);
  EXPECT_EQ(platform.openedDialogs[1].templateId, dlg::kWarningBox);
  EXPECT_EQ(BoxText(1), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, MultiOpenMessageTest,
    ::testing::Values(MessageCase{"SaveWithNothingSelected", kMultiSaveList, "list.txt", "There are no selected files!"},
                      MessageCase{"SaveIntoAMissingFolder", kMultiSaveList, "absent/list.txt", "Error creating: %s !"},
                      MessageCase{"LoadAMissingList", kMultiLoadList, "absent.txt", "Error opening: %s !"}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.label); });

// OK: the list goes to the batch driver with the destination chosen, in the order added.
struct DestinationCase {
  const char* label;
  int button;
  int dialogOpened;     // besides dialog 58 (0: none)
  const char* boxText;  // of that dialog, when it is a message box
  bool compressed;      // a.jpg and b.jpg written
  const char* shown;    // the picture in the window afterwards (empty: none)
};

// Runs each destination through to the end of the batch: RunDialog drains the messages, so the
// checks after it see the finished result.
class MultiOpenDestinationTest : public MultiOpenTest, public ::testing::WithParamInterface<DestinationCase> {};

TEST_P(MultiOpenDestinationTest, OkHandsTheListToTheBatchDriver) {
  const DestinationCase& c = GetParam();
  WritePhoto("a.bmp", 20, 10);
  WritePhoto("b.bmp", 30, 10);
  // Starts every case from the same destination. The check at the end expects this value again, so
  // a destination chosen for one batch must not stay behind in the setting.
  TheSettings().dropTo = kBatchSlideshow;
  TheSettings().sSFullScreen = 0;
  TheSettings().sSNSecondsDelay = 0;
  // The pictures are bitmaps, so the type is changed first; with the JPEG type the dialog starts
  // with, Add all would find nothing.
  RunDialog([&](DialogScript& s) { s.Choose(kMultiTypeList, 1).Press(kMultiAddAll).Press(c.button).Press(IDOK); });

  ASSERT_EQ(platform.openedDialogs.size(), c.dialogOpened ? 2u : 1u) << BoxText(1);
  if (c.dialogOpened) EXPECT_EQ(platform.openedDialogs[1].templateId, c.dialogOpened);
  if (*c.boxText) EXPECT_EQ(BoxText(1), c.boxText);
  EXPECT_EQ(fs::exists(Photo("a.jpg")), c.compressed);
  EXPECT_EQ(fs::exists(Photo("b.jpg")), c.compressed);
  // The batch takes the files in order, so where a picture stays in the window it is the last one,
  // b.bmp. An empty name in the row means the window is still untitled.
  EXPECT_EQ(TheViewerState().currentPath, *c.shown ? Photo(c.shown) : std::string(kUntitled));
  EXPECT_FALSE(TheBatchList().active) << "the batch ran and ended the list";
  EXPECT_EQ(TheSettings().dropTo, kBatchSlideshow);
  EXPECT_EQ(TheShellState().longOpActive, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, MultiOpenDestinationTest,
    ::testing::Values(
        DestinationCase{"Slideshow", kMultiSlideshow, 0, "", false, "b.bmp"},
        DestinationCase{"ContactSheetShowsItsPreview", kMultiContactSheet,
                        dlg::kContactSheetPreview, "", false, ""},
        DestinationCase{"CompressionAsksNothing", kMultiCompress, 0, "", true, "b.bmp"},
        DestinationCase{"PrinterAsksForThePrintDialog", kMultiPrinter, dlg::kPrint, "", false, ""}),
    [](const ::testing::TestParamInfo<DestinationCase>& info) { return std::string(info.param.label); });

TEST_F(MultiOpenTest, CancelHandsNothingOver) {
  WritePhoto("a.jpg", 8, 8, FormatCode::Jpeg);
  // The list is filled before Cancel, so this shows that Cancel drops names that OK would have
  // handed over.
  RunDialog([](DialogScript& s) { s.Press(kMultiAddAll).Press(IDCANCEL); });
  EXPECT_FALSE(TheBatchList().active);
  EXPECT_FALSE(MainPicture().HasPicture());
}

// Setup opens the options of the destination chosen, owned by the dialog.
struct SetupCase {
  const char* label;
  int button;
  int dialogOpened;
};

class MultiOpenSetupTest : public MultiOpenTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(MultiOpenSetupTest, OpensTheOptionsOfTheChosenDestination) {
  const SetupCase& c = GetParam();
  HWND owner = nullptr;
  HWND multiOpen = nullptr;
  // The script for the options dialog is set up before the run, because that dialog opens in the
  // middle of the Setup press. Its parent is read while it is still open.
  platform.WhenDialogOpens(c.dialogOpened).Do([&](HWND d) { owner = GetParent(d); }).Close();
  RunDialog([&](DialogScript& s) {
    s.Do([&](HWND d) { multiOpen = d; }).Press(c.button).Press(kMultiSetup).Press(IDCANCEL);
  });
  ASSERT_EQ(platform.openedDialogs.size(), 2u);
  EXPECT_EQ(platform.openedDialogs[1].templateId, c.dialogOpened);
  // Both windows are gone by now; the handles are only compared as values.
  EXPECT_EQ(owner, multiOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, MultiOpenSetupTest,
    ::testing::Values(SetupCase{"Slideshow", kMultiSlideshow, dlg::kSlideshowOptions},
                      SetupCase{"Compression", kMultiCompress, dlg::kJpegOptions},
                      SetupCase{"Printer", kMultiPrinter, dlg::kPrint},
                      SetupCase{"ContactSheet", kMultiContactSheet, dlg::kContactSheetOptions}),
    [](const ::testing::TestParamInfo<SetupCase>& info) { return std::string(info.param.label); });

TEST_F(MultiOpenTest, HelpOpensItsPage) {
  TheShellState().helpFilePath = FixturePath("../../resources/help");
  RunDialog([](DialogScript& s) { s.Press(cmd::kHelp).Press(IDCANCEL); });
  ASSERT_EQ(platform.helpPages.size(), 1u);
  EXPECT_EQ(platform.helpPages[0], TheShellState().helpFilePath + "/topic71.html");
}

// The preview: the thumbnail of the file under the caret, centred in its frame.
class MultiOpenPreviewTest : public MultiOpenTest {
 public:
  // What Look found: the thumbnail's size, zero when there is none, the client area of the
  // preview, and three sampled colours.
  struct Seen {
    int width = 0, height = 0;
    RECT area{};
    COLORREF centre = 0, frame = 0, corner = 0;
  };
  // Must run inside a Do step, while the dialog is open, because the thumbnail is dropped when it
  // ends.
  static Seen Look(HeadlessPlatform& platform, HWND dialog) {
    Seen seen;
    const DIBImage& thumbnail = PreviewImage();
    if (thumbnail.HasPicture()) seen.width = thumbnail.Width(), seen.height = thumbnail.Height();
    HWND area = GetDlgItem(dialog, kMultiPreviewArea);
    // Paints any waiting change at once, so that the pixels read below belong to the present
    // thumbnail.
    UpdateWindow(area);
    GetClientRect(area, seen.area);
    // The top left corner of a centred thumbnail: an area 100 wide and a thumbnail 40 wide give x
    // = 30. The frame is sampled two pixels outside that corner, at 28. Without a thumbnail the
    // point is simply the middle of the area.
    int x = (seen.area.right - seen.width) / 2, y = (seen.area.bottom - seen.height) / 2;
    seen.centre = platform.PixelAt(area, x + seen.width / 2, y + seen.height / 2);
    seen.frame = platform.PixelAt(area, x - 2, y - 2);
    seen.corner = platform.PixelAt(area, 0, 0);
    return seen;
  }
};

TEST_F(MultiOpenPreviewTest, FileUnderTheCaretIsShownFittedAndFramed) {
  WritePhoto("big.bmp", 400, 200);
  Seen seen;
  RunDialog([&](DialogScript& s) {
    s.Choose(kMultiTypeList, 1).Choose(kMultiFolderList, 0).Do([&](HWND d) { seen = Look(platform, d); });
    s.Press(IDCANCEL);
  });
  // The thumbnail keeps three pixels clear on each side, which leaves room for the frame.
  int boxWidth = seen.area.right - 6, boxHeight = seen.area.bottom - 6;
  ASSERT_GT(seen.width, 0);
  // Fitting keeps the proportions, so only one side has to reach the box. The ratio check allows a
  // little slack because width and height are whole pixels.
  EXPECT_TRUE(seen.width == boxWidth || seen.height == boxHeight) << seen.width << "x" << seen.height;
  EXPECT_LE(seen.width, boxWidth);
  EXPECT_LE(seen.height, boxHeight);
  EXPECT_NEAR(double(seen.width) / seen.height, 2.0, 0.05);
  EXPECT_EQ(seen.frame, RGB(0, 0, 0));
  EXPECT_EQ(seen.corner, RGB(192, 192, 192));
  EXPECT_NE(seen.centre, RGB(192, 192, 192));
  EXPECT_FALSE(PreviewImage().HasPicture()) << "the thumbnail goes when the dialog ends";
}

TEST_F(MultiOpenPreviewTest, NamesOfTheSelectionListArePreviewedToo) {
  WritePhoto("a.bmp", 40, 40);
  Seen seen;
  RunDialog([&](DialogScript& s) {
    s.Choose(kMultiTypeList, 1).Press(kMultiAddAll).Choose(kMultiSelectionList, 0);
    s.Do([&](HWND d) { seen = Look(platform, d); }).Press(IDCANCEL);
  });
  // A picture smaller than the box keeps its own size, so the middle of the thumbnail is exactly
  // pixel 20, 20 of the pattern.
  EXPECT_EQ(seen.width, 40);
  EXPECT_EQ(seen.centre, PatternAt(20, 20));
}

TEST_F(MultiOpenPreviewTest, WithPreviewOffNothingIsDecoded) {
  WritePhoto("a.bmp", 40, 40);
  TheSettings().imagePreview = 0;
  Seen seen;
  // -1 is neither checked nor unchecked, so the test fails if the step that reads the box does not
  // run.
  int shownCheck = -1;
  RunDialog([&](DialogScript& s) {
    s.Do([&](HWND d) { shownCheck = IsDlgButtonChecked(d, kMultiPreviewCheck); });
    s.Choose(kMultiTypeList, 1).Choose(kMultiFolderList, 0).Do([&](HWND d) { seen = Look(platform, d); });
    s.Press(IDCANCEL);
  });
  EXPECT_EQ(shownCheck, BST_UNCHECKED);
  EXPECT_EQ(seen.width, 0);
  // With the preview off the area shows the button face colour in place of the preview's own
  // background.
  EXPECT_EQ(seen.corner, GetSysColor(COLOR_BTNFACE));
}

TEST_F(MultiOpenPreviewTest, FolderEntryFifoAndMissingFileShowNoThumbnail) {
  WritePhoto("a.bmp", 40, 40);
  // Opening a FIFO for reading waits for a writer, and there is none here, so a preview that tried
  // to read it would hang the test. The folder list leaves the FIFO out, with [..] right after
  // a.bmp, so it is reached through a list file.
  ASSERT_EQ(mkfifo(Photo("pipe.bmp").c_str(), 0600), 0);
  WriteText(Photo("list.txt"), Photo("pipe.bmp") + "\n" + Photo("gone.bmp") + "\n");
  typed = Photo("list.txt");
  std::vector<int> widths;
  auto look = [&](HWND d) { widths.push_back(Look(platform, d).width); };
  RunDialog([&](DialogScript& s) {
    s.Choose(kMultiTypeList, 1).Choose(kMultiFolderList, 0).Do(look);  // a.bmp
    s.Choose(kMultiFolderList, 1).Do(look);                              // [..]
    s.Press(kMultiLoadList).Choose(kMultiSelectionList, 0).Do(look);    // the FIFO
    s.Choose(kMultiSelectionList, 1).Do(look);                          // a missing file
    s.Press(IDCANCEL);
  });
  // The leading 40 proves that previews were working, and each zero after it shows that the
  // earlier thumbnail was cleared.
  EXPECT_EQ(widths, (std::vector<int>{40, 0, 0, 0}));
}

TEST_F(MultiOpenPreviewTest, CheckBoxesAreStoredInTheSettings) {
  TheSettings().imagePreview = 1;
  TheSettings().imagePreviewGray = 1;
  int grayWhileOpen = -1;
  RunDialog([&](DialogScript& s) {
    // Read while the dialog is still open, to show that the setting changes with the click. The
    // dialog is then cancelled, and the preview setting checked at the end stays changed as well.
    s.Press(kMultiPreviewGray).Do([&](HWND) { grayWhileOpen = TheSettings().imagePreviewGray; });
    s.Press(kMultiPreviewCheck).Press(IDCANCEL);
  });
  EXPECT_EQ(grayWhileOpen, 0) << "stored at once";
  EXPECT_EQ(TheSettings().imagePreview, 0);
}

TEST_F(MultiOpenPreviewTest, GrayBoxMakesJpegThumbnailsGray) {
  DIBImage colour;
  colour.Create(32, 32, true, nullptr, 0, 0);
  {
    ImageLock lock(colour);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        uint8_t* p = colour.RowPtr(y) + 3 * x;
        // The bytes are in the order blue, green, red, so this fills the picture with a strong
        // red: red 230, green 40, blue 20.
        p[0] = 20, p[1] = 40, p[2] = 230;
      }
  }
  // The inner block has ended the lock on the pixels before the picture is saved.
  colour.SetFormatCode(FormatCode::Jpeg);
  ASSERT_TRUE(colour.SaveFile(Photo("red.jpg")));
  TheSettings().imagePreviewGray = 0;
  COLORREF inColour = 0, inGray = 0;
  RunDialog([&](DialogScript& s) {
    s.Choose(kMultiFolderList, 0).Do([&](HWND d) { inColour = Look(platform, d).centre; });
    // The file is chosen again after the press, so its thumbnail is made with the new setting
    // before the colour is read.
    s.Press(kMultiPreviewGray).Choose(kMultiFolderList, 0).Do([&](HWND d) { inGray = Look(platform, d).centre; });
    s.Press(IDCANCEL);
  });
  // The limits leave wide room around 230 and 40, because JPEG does not give the exact values
  // back. For gray it is enough that the three channels are equal, whatever the level.
  EXPECT_GT(GetRValue(inColour), 180);
  EXPECT_LT(GetGValue(inColour), 100);
  EXPECT_EQ(GetRValue(inGray), GetGValue(inGray));
  EXPECT_EQ(GetGValue(inGray), GetBValue(inGray));
}

}  // namespace
