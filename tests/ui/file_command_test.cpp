// The file commands through the main window: Open and its chooser, Save as with the type list
// and a typed extension, Save with its question, Delete with its failure texts.
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "batch/file_state.h"
#include "batch/ui/file_command.h"
#include "main_window_fixture.h"
#include "resources/commands.h"
#include "resources/dialog_ids.h"
#include "shell/app.h"

namespace {

// Runs the file commands on real files in the fixture's folder and checks dialogs, window title,
// program state and disk. The fixture's chooser answers with the name in typed, and an empty name
// stands for Cancel; it records each request in lastRequest and counts its runs in chooserRuns.
// Question and warning boxes are answered by scripts queued before the command. The two helpers
// read the first bytes of a saved file, so the format is judged by content and not by name.
std::string FileStart(const std::string& path, size_t n) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(n, '\0');
  in.read(bytes.data(), std::streamsize(n));
  // A file shorter than n gives only the bytes really read, not the zero padding.
  return bytes.substr(0, size_t(in.gcount()));
}

uint32_t BmpHeaderSize(const std::string& path) {
  std::string b = FileStart(path, 18);
  // The size of the info header follows the 14-byte file header, low byte first. Two of its four
  // bytes are enough to tell 12 from 40.
  return uint8_t(b[14]) | uint8_t(b[15]) << 8;
}

TEST_F(MainWindowTest, OpenRunsTheChooserInTheLastFolderAndLoadsTheChoice) {
  std::string path = WritePicture("cat.bmp", 30, 20);
  TheFileState().lastFolder = folder.string();
  typed = path;
  Command(cmd::kOpen);
  EXPECT_EQ(lastRequest.title, "Open Image File");
  EXPECT_FALSE(lastRequest.save);
  EXPECT_EQ(lastRequest.folder, folder.string());
  ASSERT_EQ(lastRequest.filters.size(), 5u);
  // The vector counts from 0 and the type numbers from 1, so entry 3 is type 4.
  EXPECT_EQ(lastRequest.filters[3].first, "GIF 87a/89a (*.gif)");
  EXPECT_EQ(GetWindowText(main), "cat.bmp (30x20x16.7 million) - Ombrix 1.6");
  EXPECT_EQ(TheFileState().reopenName, path);
}

TEST_F(MainWindowTest, CancelledOpenChangesNothingNotEvenTheChangedFlag) {
  // The flag is cleared so that the first open has nothing to ask about, and set afterwards so
  // that the Open command must ask.
  TheShellState().imageChanged = 0;
  WritePicture("cat.bmp", 30, 20);
  ASSERT_TRUE(OpenFileByName(Path("cat.bmp")));
  TheShellState().imageChanged = 1;
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kNo);  // do not save
  typed.clear();                           // the chooser is cancelled
  Command(cmd::kOpen);
  EXPECT_EQ(chooserRuns, 1);
  // Answering No to saving does not clear the flag by itself; with the chooser cancelled, the
  // picture still counts as changed.
  EXPECT_EQ(TheShellState().imageChanged, 1);
  EXPECT_EQ(TheViewerState().currentPath, Path("cat.bmp"));
}

TEST_F(MainWindowTest, OpenOfAMissingNameKeepsTheChooserWithItsMessage) {
  typed = Path("nothing.bmp");
  platform.WhenDialogOpens(dlg::kWarningBox).Press(kOk);
  Command(cmd::kOpen);
  EXPECT_EQ(BoxText(0), "Pathname:\n\n" + typed + "\n\nis not valid");
  EXPECT_FALSE(MainPicture().HasPicture());
}

TEST_F(MainWindowTest, SaveAsOs2TypeSwitchesTheExtensionAndWritesAnOs2Bitmap) {
  ASSERT_TRUE(OpenFileByName(WritePicture("cat.bmp", 30, 20)));
  // The typed .jpg disagrees with type 3, so the switch to .bmp becomes visible in shownName and
  // on disk.
  typed = Path("copy.jpg");
  chooseType = 3;  // "OS/2 (*.bmp,*.dib)"
  Command(cmd::kSaveAs);
  EXPECT_EQ(lastRequest.title, "Save Image as");
  EXPECT_EQ(shownName, Path("copy.bmp"));
  ASSERT_TRUE(std::filesystem::exists(Path("copy.bmp")));
  // Windows and OS/2 bitmaps share their extensions, so only the header size tells which one was
  // written.
  EXPECT_EQ(BmpHeaderSize(Path("copy.bmp")), 12u) << "OS/2 bitmaps have the 12-byte header";
  EXPECT_EQ(TheFileState().saveFilterIndex, 3);
  EXPECT_EQ(GetWindowText(main), "copy.bmp (30x20x16.7 million) - Ombrix 1.6");
  EXPECT_EQ(TheShellState().imageChanged, 0);
}

TEST_F(MainWindowTest, SaveAsWindowsTypeWritesAWindowsBitmap) {
  ASSERT_TRUE(OpenFileByName(WritePicture("cat.bmp", 30, 20)));
  typed = Path("copy.bmp");
  chooseType = 2;
  Command(cmd::kSaveAs);
  EXPECT_EQ(BmpHeaderSize(Path("copy.bmp")), 40u);
}

TEST_F(MainWindowTest, SaveAsTypedExtensionWinsOverTheChosenType) {
  ASSERT_TRUE(OpenFileByName(WritePicture("cat.bmp", 30, 20)));
  // The name is typed after the type was chosen, so no switching happens.
  FileChooser scripted = [this](const FileChooserRequest& r) {
    FileChooserResult result;
    // The request's own OK check is called with the typed name, as a chooser would do, and its
    // verdict decides whether the name counts as chosen.
    result.chosen = r.okPressed(Path("copy.gif")) == ChooserVerdict::Accept;
    result.path = Path("copy.gif");
    result.filterIndex = 1;  // JPEG chosen in the list
    return result;
  };
  InstallFileChooser(scripted);
  Command(cmd::kSaveAs);
  EXPECT_EQ(FileStart(Path("copy.gif"), 4), "GIF8");
  // The .gif extension gives type 4, and that is remembered instead of the 1 the chooser returned.
  EXPECT_EQ(TheFileState().saveFilterIndex, 4);
}

TEST_F(MainWindowTest, SaveOfAnUntitledPictureRunsSaveAs) {
  ASSERT_TRUE(OpenFileByName(WritePicture("cat.bmp", 30, 20)));
  // With this name the picture has no file to go back to, so Save has to run the chooser, which is
  // cancelled here.
  SetCurrentFileName("UNTITLED");
  typed.clear();
  Command(cmd::kSave);
  EXPECT_EQ(chooserRuns, 1);
}

TEST_F(MainWindowTest, SaveWithWarnAllSavesNamesTheFileAndTheFormat) {
  std::string path = WritePicture("cat.tga", 30, 20, FormatCode::Targa);
  ASSERT_TRUE(OpenFileByName(path));
  TheSettings().warnAllSaves = 1;
  // The file is removed after loading, so its existence at the end proves that Save wrote it.
  std::filesystem::remove(path);
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kYes);
  Command(cmd::kSave);
  EXPECT_EQ(BoxText(0), "Save this image to file:\n\n" + path + "\n\nin TGA format?");
  EXPECT_EQ(chooserRuns, 0);
  EXPECT_TRUE(std::filesystem::exists(path)) << "written to the same name in its own format";
}

TEST_F(MainWindowTest, SaveAnsweredNoWritesNothing) {
  std::string path = WritePicture("cat.bmp", 30, 20);
  ASSERT_TRUE(OpenFileByName(path));
  TheSettings().warnAllSaves = 1;
  // Removed for the same reason: had Save written in spite of No, the file would be back.
  std::filesystem::remove(path);
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kNo);
  Command(cmd::kSave);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(MainWindowTest, DeleteAsksAndRemovesTheFileKeepingThePicture) {
  std::string path = WritePicture("cat.bmp", 30, 20);
  ASSERT_TRUE(OpenFileByName(path));
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kYes);
  Command(cmd::kDeleteFile);
  EXPECT_EQ(BoxText(0), "DELETE FILE:\n\n" + path);
  EXPECT_FALSE(std::filesystem::exists(path));
  // Only the file goes; the picture stays loaded in the window.
  EXPECT_TRUE(MainPicture().HasPicture());
}

TEST_F(MainWindowTest, DeleteOfAFileAlreadyGoneSaysSo) {
  std::string path = WritePicture("cat.bmp", 30, 20);
  ASSERT_TRUE(OpenFileByName(path));
  std::filesystem::remove(path);
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kYes);
  platform.WhenDialogOpens(dlg::kWarningBox).Press(kOk);
  Command(cmd::kDeleteFile);
  // Box 0 is the question and box 1 the failure text, so the user is asked before the missing file
  // is noticed.
  EXPECT_EQ(BoxText(1), "Path or file name not found");
}

TEST_F(MainWindowTest, DeleteInAProtectedFolderIsPermissionDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may delete anywhere";
  std::filesystem::create_directories(folder / "locked");
  std::string path = WritePicture("locked/cat.bmp", 30, 20);
  // The file is written and opened before its folder becomes read-only. Deleting needs write
  // permission on the folder, not on the file, which is why the folder is locked.
  ASSERT_TRUE(OpenFileByName(path));
  ::chmod((folder / "locked").c_str(), 0555);
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kYes);
  platform.WhenDialogOpens(dlg::kWarningBox).Press(kOk);
  Command(cmd::kDeleteFile);
  ::chmod((folder / "locked").c_str(), 0755);
  // The folder is writable again by this point, so its contents can be cleaned up whether or not
  // the check holds.
  EXPECT_EQ(BoxText(1), "Permission denied");
}

}  // namespace
