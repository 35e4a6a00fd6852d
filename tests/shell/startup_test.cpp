// Start-up and exit on the headless backend: the empty main window with its title, menu and
// accelerators, the command line handed over from inside the loop (a single quick picture
// opened before the window first shows), the About box, and the settings file written at exit.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/ui_host.h"
#include "image/dib_image.h"
#include "platform/dialog.h"
#include "resources/dialog_ids.h"
#include "shell/main_picture.h"
#include "shell/startup.h"
#include "shell_fixture.h"
#include "support/scratch_files.h"

namespace {

// Starts the program through StartUp with prepared arguments and checks the resulting shell state,
// windows and recorded dialogs. SetUp names a settings file in a scratch folder, so it must run
// before StartUp. StartUp returns without running the message loop. Tests that need posted
// messages therefore pump the queue themselves, while SendMessage gives a result at once. Dialog
// scripts are registered before the command that opens the dialog, because the dialog runs to its
// end inside that command.
class StartupTest : public ShellTest {
 protected:
  void SetUp() override {
    ini = folder / "ombrix.ini";
    // The 1 replaces a value inherited from the environment, so the tests use the scratch path
    // whatever the shell had set.
    setenv("OMBRIX_INI", ini.c_str(), 1);
    // The help file's path is derived from this one: the first test expects the same path with
    // .hlp added.
    arguments.executablePath = "/opt/ombrix/bin/ombrix";
  }
  void TearDown() override {
    // The variable belongs to the whole process, and the folder it points into goes away with this
    // fixture.
    unsetenv("OMBRIX_INI");
  }
  // A file that cannot be opened gives an empty string, so a search for a section in it fails
  // instead of throwing.
  std::string IniText() {
    std::ifstream in(ini);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  test_support::ScratchDir scratch;
  // Members are initialised in the order they are declared, so scratch has to stand above folder.
  // The path ini is empty until SetUp fills it.
  std::filesystem::path folder = scratch.Root(), ini;
  StartArguments arguments;
};

TEST_F(StartupTest, ShowsTheEmptyMainWindowAndWritesTheSettingsAtExit) {
  ASSERT_TRUE(StartUp(arguments));
  ShellState& s = TheShellState();
  ASSERT_TRUE(s.mainWindow);
  EXPECT_EQ(GetWindowText(s.mainWindow), "Ombrix 1.6");
  EXPECT_TRUE(IsWindowVisible(s.mainWindow));
  RECT r;
  GetWindowRect(s.mainWindow, r);
  // The right and bottom edges lie just outside the window: 330 - 10 is 320 and 410 - 10 is 400.
  EXPECT_EQ(r, (RECT{10, 10, 330, 410})) << "fitted to no picture: 320 x 400 where it was";
  EXPECT_EQ(s.mainMenu, GetMenu(s.mainWindow));
  EXPECT_TRUE(s.accelerators);
  EXPECT_EQ(s.startingUp, 0);
  EXPECT_EQ(s.helpFilePath, "/opt/ombrix/bin/ombrix.hlp");
  EXPECT_TRUE(platform.unscriptedDialogs.empty()) << "a true-colour screen needs no advice";

  PostMessage(s.mainWindow, WM_CLOSE);
  // WM_CLOSE is only queued so far. Removing the file here means that text found later was written
  // during the exit, not by StartUp.
  std::filesystem::remove(ini);
  MSG msg;
  int code = -5;
  while (GetMessage(msg)) DispatchMessage(msg);
  // GetMessage has returned false on WM_QUIT, which carries the exit code in wParam.
  code = int(msg.wParam);
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(IsWindow(s.mainWindow));
  EXPECT_NE(IniText().find("[Ombrix for Windows]"), std::string::npos) << "the exit keys are written";
}

TEST_F(StartupTest, CommandLineIsHandedToTheMainWindowFromInsideTheLoop) {
  // Names arrive one per argument and stay whole, spaces and all.
  arguments.fileNames = {"/pics/summer 2024/beach day.jpg", "/pics/b.jpg"};
  ASSERT_TRUE(StartUp(arguments));
  ShellState& s = TheShellState();
  EXPECT_EQ(s.commandLineFiles, arguments.fileNames);
  // Behind what showing the window posted (the toolbar's activation request).
  MSG msg;
  // Messages are taken off the queue without being dispatched, so the files are not opened. The
  // search also ends when the queue runs empty, and found then stays false.
  bool found = false;
  while (!found && PeekMessage(msg, PM_REMOVE)) found = msg.message == WM_USER && msg.wParam == 143u;
  ASSERT_TRUE(found);
  EXPECT_EQ(msg.hwnd, s.mainWindow);
}

// The picture file's header claims w x h true-colour pixels; only the first row follows.
void WriteBmpHeader(const std::string& path, int w, int h) {
  // One stored row keeps even the 4000 x 3000 case small: 4000 x 3 bytes of pixels.
  DIBImage row;
  ASSERT_TRUE(row.Create(w, 1, true, nullptr, 0, 0));
  row.SetFormatCode(FormatCode::WindowsBmp);
  ASSERT_TRUE(row.SaveFile(path));
  // Opening for both input and output keeps the saved content, where output alone would truncate
  // it.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(22);  // biHeight
  // Lowest byte first: 3000 is 0x0BB8 and becomes B8 0B 00 00.
  const char height[4] = {char(h & 0xFF), char(h >> 8 & 0xFF), char(h >> 16 & 0xFF), char(h >> 24)};
  file.write(height, 4);
}

TEST_F(StartupTest, QuickPictureNamedAloneShowsWithTheWindowAtOnce) {
  std::string path = (folder / "small.bmp").string();
  // With a height of 1 the header is true to the file, so this picture can be read.
  WriteBmpHeader(path, 200, 1);
  arguments.fileNames = {path};
  ASSERT_TRUE(StartUp(arguments));
  ShellState& s = TheShellState();
  EXPECT_TRUE(s.commandLineFiles.empty()) << "nothing left for the loop";
  ASSERT_TRUE(MainPicture().HasPicture()) << "read before StartUp returns";
  EXPECT_EQ(MainPicture().Width(), 200);
  EXPECT_TRUE(IsWindowVisible(s.mainWindow));
  RECT r;
  GetWindowRect(s.mainWindow, r);
  EXPECT_NE(r, (RECT{10, 10, 330, 410})) << "fitted to the picture, not to no picture";
}

TEST_F(StartupTest, BigPictureOpensOnceTheWindowShows) {
  std::string path = (folder / "big.bmp").string();
  WriteBmpHeader(path, 4000, 3000);  // 12 MP: its progress menu and cancel are wanted
  arguments.fileNames = {path};
  ASSERT_TRUE(StartUp(arguments));
  // The name still waits and nothing has been read, as this test does not run the loop.
  EXPECT_EQ(TheShellState().commandLineFiles, arguments.fileNames);
  EXPECT_FALSE(MainPicture().HasPicture());
}

TEST_F(StartupTest, MinimizedStartKeepsTheWindowIconic) {
  arguments.showCommand = SW_SHOWMINIMIZED;
  ASSERT_TRUE(StartUp(arguments));
  EXPECT_TRUE(IsIconic(TheShellState().mainWindow));
}

TEST_F(StartupTest, PaletteScreenIsClassifiedBeforeTheSettingsLoad) {
  // The screen has to be set before StartUp, which classifies it and derives the settings'
  // defaults from the result.
  platform.screen.bitsPerPixel = 8;
  platform.screen.hasPalette = true;
  ASSERT_TRUE(StartUp(arguments));
  EXPECT_EQ(DeviceColorClass(), 1);
  EXPECT_EQ(TheSettings().needQuantizeRead, 1) << "the first start's defaults follow the display";
  EXPECT_TRUE(platform.openedDialogs.empty()) << "and so need no advice";
}

TEST_F(StartupTest, AboutBoxShowsTheProgramAndTheJpegCredit) {
  ASSERT_TRUE(StartUp(arguments));
  platform.WhenDialogOpens(30).Press(IDOK);
  PostMessage(TheShellState().mainWindow, WM_COMMAND, cmd::kAbout);
  MSG msg;
  while (PeekMessage(msg, PM_REMOVE)) DispatchMessage(msg);
  ASSERT_EQ(platform.openedDialogs.size(), 1u);
  const OpenedDialog& about = platform.openedDialogs[0];
  EXPECT_EQ(about.caption, "About Ombrix");
  EXPECT_EQ(about.controls.at(103).text, "Ombrix 1.6");
  EXPECT_EQ(about.controls.at(kAboutCredit).text,
            "This software is based in part in the work of the Independent Jpeg Group.");
  EXPECT_EQ(about.controls.at(IDOK).text, "&Click here to continue");
}

TEST_F(StartupTest, EscapeClosesTheAboutBox) {
  ASSERT_TRUE(StartUp(arguments));
  bool stillOpen = false;
  // The second step runs only if the dialog outlives the Escape key posted by the first, so
  // stillOpen stays false when Escape closed it.
  platform.WhenDialogOpens(30)
      .Do([](HWND about) { PostKeyMessage(about, WM_KEYDOWN, VK_ESCAPE, 0x1B, 0); })
      .Do([&](HWND) { stillOpen = true; });
  SendMessage(TheShellState().mainWindow, WM_COMMAND, 128);
  EXPECT_FALSE(stillOpen);
}

TEST_F(StartupTest, HelpCommandOpensTheContentsPage) {
  ASSERT_TRUE(StartUp(arguments));
  std::filesystem::create_directories(folder / "ombrix.hlp");
  // The stream is a temporary, closed at the end of the statement, so the page is complete before
  // the command looks for it.
  std::ofstream(folder / "ombrix.hlp" / "contents.html") << "<html></html>";
  // This comes after StartUp because StartUp sets the path from the executable's.
  TheShellState().helpFilePath = (folder / "ombrix.hlp").string();
  SendMessage(TheShellState().mainWindow, WM_COMMAND, cmd::kHelpContents);
  ASSERT_EQ(platform.helpPages.size(), 1u);
  EXPECT_EQ(platform.helpPages[0], (folder / "ombrix.hlp" / "contents.html").string());
  EXPECT_EQ(TheShellState().helpUsed, 1);
  SendMessage(TheShellState().mainWindow, WM_CLOSE);
  EXPECT_FALSE(platform.helpOpen) << "exit closes the help window";
}

}  // namespace
