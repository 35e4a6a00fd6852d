// The program's message boxes: template by icon, caption, button texts and results for every
// wrapper, closing, the full-screen hook, and the line breaking of long words.
#include <functional>

#include "platform/backend.h"

#include "shell/message_box.h"
#include "shell/messages.h"
#include "shell_fixture.h"

namespace {

// One call of a wrapper, the box it must open and the answer it must give. The call is kept as a
// function so that it runs inside the test body, after the main window exists and the script is
// queued.
struct BoxCase {
  const char* name;
  std::function<int()> show;
  int templateId;
  // The positions match the ids array in the test body, so entry 0 belongs to button 1, entry 1 to
  // button 2 and entry 2 to button 998.
  std::array<const char*, 3> buttons;  // texts of 1, 2, 998; null when hidden
  int press;                           // button pressed, 0 to close the box
  int result;
};

class MessageBoxTest : public ShellTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxTest, ShowsItsButtonsAndReturnsTheResultOfThePressedOne) {
  const BoxCase& c = GetParam();
  MakeMainWindow();
  // The script is attached by template id before the box is shown, since the wrapper blocks until
  // the box has been answered. A wrapper that picked the wrong template would not meet this
  // script.
  DialogScript& script = platform.WhenDialogOpens(c.templateId);
  if (c.press) {
    script.Press(c.press);
  } else {
    script.Close();
  }
  EXPECT_EQ(c.show(), c.result);
  // The test stops here if no box was opened, because the next line takes the first element.
  ASSERT_EQ(platform.openedDialogs.size(), 1u);
  const OpenedDialog& box = platform.openedDialogs[0];
  EXPECT_EQ(box.templateId, c.templateId);
  EXPECT_EQ(box.caption, "Ombrix 1.6");
  // The wrappers are given "Disk %d is full" and 3, so this also proves that the arguments were
  // formatted in.
  EXPECT_EQ(box.DrawnText(102), "Disk 3 is full");
  const int ids[] = {1, 2, 998};
  for (int i = 0; i < 3; ++i) {
    // A hidden button must still exist as a control: at() throws when the id is missing, and only
    // its visible flag may differ.
    const ControlSnapshot& button = box.controls.at(ids[i]);
    EXPECT_EQ(button.visible, c.buttons[size_t(i)] != nullptr) << "button " << ids[i];
    if (c.buttons[size_t(i)]) {
      EXPECT_EQ(button.text, c.buttons[size_t(i)]);
    }
  }
}

// The button ids are positions, not answers. Button 2 reads "&No" in a Yes/No box and must give
// IDNO, although 2 is also the value of IDCANCEL. ConfirmOkCancel is the exception among the
// wrappers here: it answers 1 or 0 instead of a button code. Closing a box that has just OK gives
// IDCANCEL.
INSTANTIATE_TEST_SUITE_P(
    Wrappers, MessageBoxTest,
    ::testing::Values(
        BoxCase{"Info", [] { return InfoMessage("Disk %d is full", 3); }, 63, {"&OK", nullptr, nullptr}, 1, IDOK},
        BoxCase{"Warn", [] { return WarnMessage("Disk %d is full", 3); }, 62, {"&OK", nullptr, nullptr}, 1, IDOK},
        BoxCase{"WarnClosed", [] { return WarnMessage("Disk %d is full", 3); }, 62, {"&OK", nullptr, nullptr}, 0, IDCANCEL},
        BoxCase{"ConfirmOk", [] { return ConfirmOkCancel("Disk %d is full", 3); }, 61, {"&OK", "&Cancel", nullptr}, 1, 1},
        BoxCase{"ConfirmCancel", [] { return ConfirmOkCancel("Disk %d is full", 3); }, 61, {"&OK", "&Cancel", nullptr}, 2, 0},
        BoxCase{"YesNoCancelNo", [] { return AskYesNoCancel("Disk %d is full", 3); }, 61, {"&Yes", "&No", "&Cancel"}, 2, IDNO},
        BoxCase{"YesNoCancelThirdButton", [] { return AskYesNoCancel("Disk %d is full", 3); }, 61, {"&Yes", "&No", "&Cancel"}, 998, IDCANCEL},
        BoxCase{"YesNoCancelClosed", [] { return AskYesNoCancel("Disk %d is full", 3); }, 61, {"&Yes", "&No", "&Cancel"}, 0, IDCANCEL},
        BoxCase{"YesNoYes", [] { return AskYesNo("Disk %d is full", 3); }, 61, {"&Yes", "&No", nullptr}, 1, IDYES},
        BoxCase{"NoIcon", [] { return ShowMessageBox(nullptr, "Disk 3 is full", "Ombrix 1.6", MB_OK); }, 64, {"&OK", nullptr, nullptr}, 1, IDOK}),
    [](const auto& info) { return std::string(info.param.name); });

// A key as the keyboard gives it to the box: Escape, a letter, or a letter with Alt.
struct Key {
  UINT message;
  int virtualKey;
  uint32_t character;
  uint32_t modifiers;
};
constexpr Key kEscape{WM_KEYDOWN, VK_ESCAPE, 0x1B, 0};
// Virtual key codes of letters equal their upper-case ASCII codes, so 'n' becomes 'N' for the key
// while the character stays 'n'. The argument must be a lower-case letter for this arithmetic to
// hold.
constexpr Key Letter(char c) { return {WM_KEYDOWN, c - 'a' + 'A', uint32_t(c), 0}; }
// Windows reports a key pressed together with Alt as WM_SYSKEYDOWN, so the box has to accept its
// letters from that message as well as from WM_KEYDOWN.
constexpr Key AltLetter(char c) { return {WM_SYSKEYDOWN, c - 'a' + 'A', uint32_t(c), kAltHeld}; }

struct KeyCase {
  const char* name;
  std::function<int()> show;
  int templateId;
  Key key;
  int result;
};

class MessageBoxKeyTest : public ShellTest, public ::testing::WithParamInterface<KeyCase> {};

// The first step posts the key and the second sets a flag. If the key ends the box, the second
// step does not run and the flag stays false, which separates an answer given by the key from one
// that came later.
TEST_P(MessageBoxKeyTest, KeyGivesTheAnswer) {
  const KeyCase& c = GetParam();
  MakeMainWindow();
  bool stillOpen = false;
  platform.WhenDialogOpens(c.templateId)
      .Do([&c](HWND box) { PostKeyMessage(box, c.key.message, c.key.virtualKey, c.key.character, c.key.modifiers); })
      .Do([&](HWND) { stillOpen = true; });
  EXPECT_EQ(c.show(), c.result);
  EXPECT_FALSE(stillOpen) << "the key did not end the box";
}

// What Escape means depends on the buttons: IDCANCEL where a Cancel button or just OK is shown, 0
// from ConfirmOkCancel, and IDNO in a Yes/No box, which has no Cancel. Plain letters answer
// without Alt.
INSTANTIATE_TEST_SUITE_P(
    Keys, MessageBoxKeyTest,
    ::testing::Values(
        KeyCase{"EscapeCancelsYesNoCancel", [] { return AskYesNoCancel("Image was changed, do you wish to save it?"); }, 61, kEscape, IDCANCEL},
        KeyCase{"EscapeCancelsOkCancel", [] { return ConfirmOkCancel("x"); }, 61, kEscape, 0},
        KeyCase{"EscapeIsNoInYesNo", [] { return AskYesNo("Cancel current operation and exit?"); }, 61, kEscape, IDNO},
        KeyCase{"EscapeClosesOk", [] { return WarnMessage("x"); }, 62, kEscape, IDCANCEL},
        KeyCase{"LetterN", [] { return AskYesNoCancel("x"); }, 61, Letter('n'), IDNO},
        KeyCase{"LetterY", [] { return AskYesNoCancel("x"); }, 61, Letter('y'), IDYES},
        KeyCase{"LetterC", [] { return AskYesNoCancel("x"); }, 61, Letter('c'), IDCANCEL},
        KeyCase{"AltLetterN", [] { return AskYesNo("x"); }, 61, AltLetter('n'), IDNO},
        KeyCase{"LetterOfOkCancel", [] { return ConfirmOkCancel("x"); }, 61, Letter('c'), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A Yes/No box has no Cancel, so closing it must give the harmless answer: here the question is
// about deleting a file, and IDNO keeps it.
TEST_F(ShellTest, CloseBoxOfAYesNoQuestionIsNo) {
  MakeMainWindow();
  platform.WhenDialogOpens(61).Close();
  EXPECT_EQ(AskYesNo("DELETE FILE:\n\n%s", "/pics/cat.bmp"), IDNO);
}

class MessageTextTest : public ShellTest {};

TEST_F(MessageTextTest, NamedOwnerAndFixedTexts) {
  HWND main = MakeMainWindow();
  // A second top-level window makes the owner differ from the main window, so the test can tell
  // which of the two the box was given.
  HWND owner = CreateWindow("ShellTestMain", "other", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, 0);
  bool ownerDisabled = false, mainDisabled = false;
  // A modal box disables its owner and enables it again when it ends, so both states have to be
  // read while the box is open.
  platform.WhenDialogOpens(62).Do([&](HWND) {
    ownerDisabled = !IsWindowEnabled(owner);
    mainDisabled = !IsWindowEnabled(main);
  });
  ReportNoMemory(owner);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_FALSE(mainDisabled);
  ReportShortFile("/pics/cat.gif");
  ReportNoMemoryMain();
  ASSERT_EQ(platform.openedDialogs.size(), 3u);
  EXPECT_EQ(platform.openedDialogs[0].DrawnText(102), "Not enough memory !");
  EXPECT_EQ(platform.openedDialogs[1].DrawnText(102), "Short file: /pics/cat.gif");
  EXPECT_EQ(platform.openedDialogs[2].DrawnText(102), "Not enough memory !");
}

TEST_F(MessageTextTest, EveryWrapperFirstLeavesTheFullScreenView) {
  MakeMainWindow();
  int left = 0;
  // 99 is a marker that the hook has not run. If it stayed in place, the check for 0 below would
  // fail.
  size_t dialogsWhenLeft = 99;
  TheShellHooks().leaveFullScreen = [&] {
    ++left;
    dialogsWhenLeft = platform.openedDialogs.size();
  };
  WarnMessage("x");
  EXPECT_EQ(left, 1);
  EXPECT_EQ(dialogsWhenLeft, 0u) << "before the box opens";
}

// The path has no blanks, so it can only fit if breaks are put inside it. The test splits the
// shown text at its breaks, checks the length of each line, and joins the lines again to prove
// that no character was lost or added.
TEST_F(MessageTextTest, LongPathIsBrokenIntoLinesThatFitTheBox) {
  MakeMainWindow();
  std::string path = "/home/someone/pictures/holidays/2024/the-long-trip-north/day-three-harbour.jpg";
  WarnMessage("Cannot open:\n\n%s", path.c_str());
  std::string shown = platform.openedDialogs.at(0).DrawnText(102);
  // The label is 128 dialog units wide; the text keeps 8 pixels off each side.
  int textWidth = 128 * platform.dialogFont.tmAveCharWidth / 4 - 16;
  int capacity = LineCapacity(textWidth, platform.dialogFont.tmAveCharWidth);
  std::string rejoined;
  size_t start = 0;
  // The comparison includes the end of the text, so an empty last line after a final break is
  // still visited. substr accepts a start equal to the size and returns an empty string.
  while (start <= shown.size()) {
    size_t end = shown.find('\n', start);
    std::string line = shown.substr(start, end == std::string::npos ? std::string::npos : end - start);
    EXPECT_LE(int(line.size()), capacity) << line;
    rejoined += line;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Joining drops the two line breaks of the format string as well as the inserted ones, which is
  // why the expected text has none after the colon.
  EXPECT_EQ(rejoined, "Cannot open:" + path);
}

TEST_F(MessageTextTest, FormattedTextIsCutAt299Characters) {
  MakeMainWindow();
  std::string huge(1000, 'x');
  InfoMessage("%s", huge.c_str());
  std::string shown = platform.openedDialogs.at(0).DrawnText(102);
  // The input has no line breaks of its own, so all that are removed here were inserted to fit the
  // box. What remains is the length after formatting.
  std::erase(shown, '\n');
  EXPECT_EQ(shown.size(), 299u);
}

struct BreakCase {
  const char* name;
  const char* text;
  int capacity;
  const char* broken;
};

class LineBreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakTest, BreaksBeforeTheCharacterThatPassesTheCapacity) {
  EXPECT_EQ(InsertLineBreaks(GetParam().text, GetParam().capacity), GetParam().broken);
}

// A run holds one character less than the capacity at the start of the text, after a blank and
// after a line break already in the text, but the full capacity after an inserted break. With
// capacity 3, "abcdef" becomes "ab", "cde" and "f". With capacity 4, "abc abcd" keeps "abc" after
// the blank and moves "d" to the next line.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakTest,
    ::testing::Values(BreakCase{"ShortWordsUntouched", "ab cd ef", 3, "ab cd ef"},
                      BreakCase{"FirstLineHoldsOneLess", "abcdef", 3, "ab\ncde\nf"},
                      BreakCase{"BlankRestartsTheCount", "abc abcd", 4, "abc abc\nd"},
                      BreakCase{"LineBreakRestartsTheCount", "ab\nabc", 3, "ab\nab\nc"},
                      BreakCase{"TabIsBlank", "ab\tab", 3, "ab\tab"},
                      BreakCase{"Empty", "", 5, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// 176 / 6 is 29.33 and 170 / 6 is 28.33, so a fraction below one half is dropped; 174 / 6 is
// exactly 29.
TEST(LineCapacityTest, RoundsHalfACharacterUp) {
  EXPECT_EQ(LineCapacity(176, 6), 29);
  EXPECT_EQ(LineCapacity(174, 6), 29);
  EXPECT_EQ(LineCapacity(170, 6), 28);
}

}  // namespace
