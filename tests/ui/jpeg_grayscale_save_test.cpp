// The question before a grayscale JPEG save: when it is asked, its Save as and Save texts, and
// the three answers.
#include <functional>

#include "formats/ui/jpeg_options_command.h"
#include "message_text.h"
#include "resources/dialog_ids.h"
#include "shell/shell_fixture.h"

namespace {

// Checks when ConfirmGrayscaleJpegSave puts its question and what it returns. Each row sets three
// settings, picks the call with or without a file name, and either scripts one button of the
// question box or demands that no box opens. Without a box the answer must be IDYES, so that the
// caller simply goes on saving.
constexpr const char kSaveAsText[] = "Are you sure you want to save in GRAYSCALE JPEG format ?";
constexpr const char kSaveText[] = "Save this image to file:\n\n/pics/cat.jpg\n\nin GRAYSCALE JPEG format ?";

struct ConfirmCase {
  const char* name;
  bool save;  // Save (with the file name) rather than Save as
  int saveJpegGS, warnJpegGsSave, warnAllSaves;
  int press;           // button of the box; 0 when no box may open
  int answer;
  const char* question;
};

class GrayscaleConfirmTest : public ShellTest, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(GrayscaleConfirmTest, AsksWhenBothOptionsAreOnAndReturnsTheAnswer) {
  const ConfirmCase& c = GetParam();
  MakeMainWindow();
  Settings& s = TheSettings();
  s.saveJpegGS = c.saveJpegGS;
  s.warnJpegGsSave = c.warnJpegGsSave;
  s.warnAllSaves = c.warnAllSaves;
  // Scripted just for rows that expect the box; in the others a box that opened would be found in
  // openedDialogs.
  if (c.press) platform.WhenDialogOpens(dlg::kQuestionBox).Press(c.press);
  int answer = c.save ? ConfirmGrayscaleJpegSave("/pics/cat.jpg") : ConfirmGrayscaleJpegSave();
  EXPECT_EQ(answer, c.answer);
  if (!c.press) {
    EXPECT_TRUE(platform.openedDialogs.empty());
    // These rows carry a null question, so the text checks below must not be reached.
    return;
  }
  ASSERT_EQ(platform.openedDialogs.size(), 1u);
  const OpenedDialog& box = platform.openedDialogs[0];
  // The third button has the id cmd::kHelp although it reads Cancel, which is why the cancel rows
  // press kHelp and expect IDCANCEL.
  EXPECT_EQ(box.controls.at(cmd::kHelp).text, "&Cancel") << "a Yes/No/Cancel box";
  EXPECT_EQ(ShownText(box), Squeezed(c.question));
  EXPECT_EQ(s.saveJpegGS, 1) << "the caller turns grayscale off for a No";
}

// A question needs saveJpegGS and warnJpegGsSave both on. For Save, warnAllSaves must also be off,
// as its last row shows; Save as asks even with warnAllSaves on. Buttons 1 and 2 of the box are
// returned as IDYES and IDNO.
INSTANTIATE_TEST_SUITE_P(
    Answers, GrayscaleConfirmTest,
    ::testing::Values(
        ConfirmCase{"SaveAsYes", false, 1, 1, 1, 1, IDYES, kSaveAsText},
        ConfirmCase{"SaveAsNo", false, 1, 1, 1, 2, IDNO, kSaveAsText},
        ConfirmCase{"SaveAsCancel", false, 1, 1, 1, cmd::kHelp, IDCANCEL, kSaveAsText},
        ConfirmCase{"SaveYes", true, 1, 1, 0, 1, IDYES, kSaveText},
        ConfirmCase{"SaveNo", true, 1, 1, 0, 2, IDNO, kSaveText},
        ConfirmCase{"SaveCancel", true, 1, 1, 0, cmd::kHelp, IDCANCEL, kSaveText},
        ConfirmCase{"ColourSaveAsksNothing", false, 0, 1, 0, 0, IDYES, nullptr},
        ConfirmCase{"UnconfirmedGrayscaleAsksNothing", false, 1, 0, 0, 0, IDYES, nullptr},
        ConfirmCase{"SaveWithItsGeneralQuestionAsksNothing", true, 1, 1, 1, 0, IDYES, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
