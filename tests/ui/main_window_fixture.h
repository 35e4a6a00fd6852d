// The real main window on the headless backend: started as the program starts, with a scratch
// folder for picture files, a scripted file chooser and helpers for the boxes that open.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "base/ui_host.h"
#include "platform/file_chooser.h"
#include "resources/commands.h"
#include "shell/startup.h"
#include "support/scratch_files.h"
#include "viewer_fixture.h"

// The buttons of the program's message boxes, first to third (the third is Cancel in a
// Yes/No/Cancel box).
constexpr int kOk = IDOK, kYes = IDOK, kNo = IDCANCEL, kCancel = cmd::kHelp;

class MainWindowTest : public ViewerTest {
 public:
  void SetUp() override {
    setenv("OMBRIX_INI", (folder / "ombrix.ini").c_str(), 1);
    StartArguments arguments;
    arguments.executablePath = "/opt/ombrix/bin/ombrix";
    ASSERT_TRUE(StartUp(arguments));
    main = TheShellState().mainWindow;
    InstallFileChooser([this](const FileChooserRequest& r) { return Choose(r); });
  }
  void TearDown() override {
    InstallFileChooser(nullptr);
    unsetenv("OMBRIX_INI");
  }

  std::string Path(const std::string& name) const { return (folder / name).string(); }

  // Writes a w x h pattern picture as a file of `format` and forgets it again.
  std::string WritePicture(const std::string& name, int w, int h, FormatCode format = FormatCode::WindowsBmp) {
    DIBImage image;
    MakePatternPicture(image, w, h);
    image.SetFormatCode(format);
    std::string path = Path(name);
    EXPECT_TRUE(image.SaveFile(path));
    return path;
  }

  void Command(int command) { SendMessage(main, WM_COMMAND, WPARAM(command)); }

  // The chooser: `typed` is typed, then type `chooseType` is picked (0: none), then OK is
  // pressed; a check that keeps the chooser open ends it as Cancel. Nothing typed: Cancel.
  FileChooserResult Choose(const FileChooserRequest& r) {
    lastRequest = r;
    ++chooserRuns;
    FileChooserResult result;
    if (typed.empty()) return result;
    std::string name = typed;
    result.filterIndex = chooseType ? chooseType : r.filterIndex;
    if (chooseType && r.typeChanged) name = r.typeChanged(name, chooseType);
    shownName = name;
    if (r.okPressed && r.okPressed(name) != ChooserVerdict::Accept) return result;
    result.chosen = true;
    result.path = name;
    return result;
  }

  // The window's outer size.
  SIZE WindowSize() const {
    RECT r;
    GetWindowRect(main, r);
    return {r.right - r.left, r.bottom - r.top};
  }

  test_support::ScratchDir scratch{"u"};
  std::filesystem::path folder = scratch.Root();
  HWND main = nullptr;
  std::string typed;
  int chooseType = 0;
  std::string shownName;
  FileChooserRequest lastRequest;
  int chooserRuns = 0;
};
