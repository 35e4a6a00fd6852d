// The viewer's side of the guards on files: the question before a picture above the pixel
// ceiling is made, and the message when the settings cannot be written at exit.
#include <gtest/gtest.h>

#include <fstream>

#include "batch/ui/file_command.h"
#include "main_window_fixture.h"
#include "resources/dialog_ids.h"
#include "shell/main_window.h"

namespace {

class GuardedViewer : public MainWindowTest {};

TEST_F(GuardedViewer, PictureAboveTheCeilingIsMadeOnlyAfterYes) {
  std::string path = WritePicture("big.bmp", 1001, 1000);
  TheSettings().maxMegapixels = 1;
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kNo);
  EXPECT_FALSE(OpenFileByName(path));
  EXPECT_EQ(BoxText(0).rfind("Picture too large:", 0), 0u) << BoxText(0);
  EXPECT_FALSE(MainPicture().HasPicture());

  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kYes);
  EXPECT_TRUE(OpenFileByName(path));
  EXPECT_EQ(MainPicture().Width(), 1001);
}

TEST_F(GuardedViewer, SettingsThatCannotBeWrittenAtExitAreReported) {
  std::string blocker = Path("blocker");
  std::ofstream(blocker) << "x";
  setenv("OMBRIX_INI", (blocker + "/ombrix.ini").c_str(), 1);
  size_t before = platform.openedDialogs.size();
  ShutDown();
  ASSERT_EQ(platform.openedDialogs.size(), before + 1);
  // Compared without blanks: the box wraps the long path anywhere.
  auto bare = [](std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
  };
  EXPECT_EQ(bare(BoxText(before)), bare("The settings could not be saved in:" + blocker + "/ombrix.ini"));
}

}  // namespace
