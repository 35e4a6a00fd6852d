// The built-in controls through the dialog helpers: list boxes and drop-down lists, buttons,
// number reading, and the texts a static control paints.
#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "platform/headless/headless.h"

namespace {

constexpr ControlKind B = ControlKind::Button;

// A test dialog: sorted list 110, multi-selection list 111, drop-down 112, edit 104, radio
// buttons 120-122 (one group), check box 130, static 140, group box 150.
DialogTemplate ControlsDialog() {
  // After the id and text come x, y, width and height in dialog units, then the style. WS_GROUP
  // starts a group that runs up to the next control with that style: 120 to 122 form one group
  // because 130 carries it again.
  return {901, "Controls", 10, 10, 200, 150,
          {
              {ControlKind::ListBox, 110, "", 4, 4, 60, 40, LBS_SORT | LBS_NOTIFY},
              {ControlKind::ListBox, 111, "", 70, 4, 60, 40, LBS_MULTIPLESEL},
              {ControlKind::ComboBox, 112, "", 136, 4, 60, 60, CBS_DROPDOWNLIST},
              {ControlKind::Edit, 104, "", 4, 50, 40, 12, ES_LEFT},
              {B, 120, "One", 4, 70, 40, 10, BS_AUTORADIOBUTTON | WS_GROUP},
              {B, 121, "Two", 4, 82, 40, 10, BS_AUTORADIOBUTTON},
              {B, 122, "Three", 4, 94, 40, 10, BS_AUTORADIOBUTTON},
              {B, 130, "Check", 60, 70, 40, 10, BS_AUTOCHECKBOX | WS_GROUP},
              {ControlKind::Static, 140, "&Label", 60, 90, 60, 10, SS_LEFT},
              {B, IDOK, "OK", 150, 120, 40, 14, BS_DEFPUSHBUTTON},
              {B, 150, "Drag&&Drop &to:", 100, 100, 90, 16, BS_GROUPBOX | WS_GROUP},
          }};
}

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The template has to be registered first, because CreateDialogParam finds it by its id, 901.
    // The dialog procedure returns FALSE for each message, which leaves them to the default
    // handling.
    RegisterDialogTemplate(ControlsDialog());
    dialog = CreateDialogParam(901, nullptr, [](HWND, UINT, WPARAM, LPARAM) -> intptr_t { return FALSE; });
    ASSERT_TRUE(dialog);
  }
  // As a member it is constructed before SetUp runs, so the platform is there when the dialog is
  // created.
  HeadlessPlatform platform;
  HWND dialog = nullptr;
};

TEST_F(ControlsTest, SortedListInsertsWithoutRegardToCaseAndFindsPrefixesRoundTheEnd) {
  for (const char* s : {"pear", "Apple", "banana", "apricot"}) ListAddString(dialog, 110, s);
  ASSERT_EQ(ListGetCount(dialog, 110), 4);
  EXPECT_EQ(ListGetText(dialog, 110, 0), "Apple");
  EXPECT_EQ(ListGetText(dialog, 110, 1), "apricot");
  EXPECT_EQ(ListGetText(dialog, 110, 3), "pear");
  // The list holds Apple, apricot, banana, pear. Both of the first two match "AP" without regard
  // to case, and without a start index the search begins at the top.
  EXPECT_EQ(ListFindString(dialog, 110, "AP"), 0);
  EXPECT_EQ(ListFindString(dialog, 110, "ap", 0), 1) << "search starts after the given index";
  EXPECT_EQ(ListFindString(dialog, 110, "ap", 1), 0) << "and wraps round";
  EXPECT_EQ(ListFindString(dialog, 110, "cherry"), LB_ERR);
  EXPECT_EQ(ListGetCurSel(dialog, 110), LB_ERR);
}

TEST_F(ControlsTest, MultipleSelectionCountsSelectedItems) {
  for (const char* s : {"a", "b", "c"}) ListAddString(dialog, 111, s);
  // Index -1 stands for all the items, so a, b and c are selected; the next call takes b out again
  // and leaves two.
  SendDlgItemMessage(dialog, 111, LB_SETSEL, TRUE, -1);
  SendDlgItemMessage(dialog, 111, LB_SETSEL, FALSE, 1);
  EXPECT_EQ(SendDlgItemMessage(dialog, 111, LB_GETSELCOUNT), 2);
  EXPECT_EQ(SendDlgItemMessage(dialog, 111, LB_GETSEL, 1), 0);
  // LB_DELETESTRING returns the number of items left, 2. The deleted item a was selected, so the
  // selection count falls to 1.
  EXPECT_EQ(SendDlgItemMessage(dialog, 111, LB_DELETESTRING, 0), 2);
  EXPECT_EQ(SendDlgItemMessage(dialog, 111, LB_GETSELCOUNT), 1);
}

TEST_F(ControlsTest, DropDownListTextIsTheSelectedItem) {
  ListAddString(dialog, 112, "10");
  ListAddString(dialog, 112, "12");
  ListSetCurSel(dialog, 112, 1);
  EXPECT_EQ(GetDlgItemText(dialog, 112), "12");
  // A start of -1 searches from the first item, and the result is the index of the match, not a
  // count.
  EXPECT_EQ(SendDlgItemMessage(dialog, 112, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("10")), 0);
}

TEST_F(ControlsTest, ClickingAnAutoRadioButtonUnchecksTheRestOfItsGroupOnly) {
  CheckDlgButton(dialog, 130, BST_CHECKED);
  // 121 is clicked before 122 so that there is a checked button in the group for the second click
  // to clear.
  NativeButtonClicked(GetDlgItem(dialog, 121));
  NativeButtonClicked(GetDlgItem(dialog, 122));
  EXPECT_EQ(IsDlgButtonChecked(dialog, 120), 0);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 121), 0);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 122), 1);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 130), 1) << "the check box is in another group";
  NativeButtonClicked(GetDlgItem(dialog, 130));
  EXPECT_EQ(IsDlgButtonChecked(dialog, 130), 0);
  CheckRadioButton(dialog, 120, 122, 120);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 120), 1);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 122), 0);
}

struct CaptionCase {
  const char* name;
  int id;
  const char* painted;
};

// ControlsTest is not a parameterised fixture, so WithParamInterface is added as a second base to
// supply GetParam.
class PaintedCaption : public ControlsTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(PaintedCaption, ShowsTheTextWithoutTheMnemonicMarks) {
  // Painting happens while messages are dispatched, so the queue is emptied before the surface is
  // read.
  MSG msg;
  while (PeekMessage(msg, PM_REMOVE)) DispatchMessage(msg);
  const SoftSurface* s = platform.SurfaceOf(GetDlgItem(dialog, GetParam().id));
  ASSERT_TRUE(s);
  // The count is asserted before texts[0] is read, and it also shows that the caption was painted
  // once.
  ASSERT_EQ(s->texts.size(), 1u);
  EXPECT_EQ(s->texts[0], GetParam().painted);
}

// A single & marks the mnemonic and is dropped, while && stands for one real ampersand:
// "Drag&&Drop &to:" is painted as "Drag&Drop to:".
INSTANTIATE_TEST_SUITE_P(Controls, PaintedCaption,
                         ::testing::Values(CaptionCase{"Static", 140, "Label"},
                                           CaptionCase{"GroupBox", 150, "Drag&Drop to:"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether any pixel of the control shows `colour`.
bool Shows(const HeadlessPlatform& platform, HWND control, COLORREF colour) {
  RECT r;
  GetClientRect(control, r);
  for (int y = 0; y < r.bottom; ++y) {
    for (int x = 0; x < r.right; ++x) {
      if (platform.PixelAt(control, x, y) == colour) return true;
    }
  }
  return false;
}

TEST_F(ControlsTest, LabelIsDrawnAgainInGreyWhenDisabled) {
  HWND label = GetDlgItem(dialog, 140);
  COLORREF grey = GetSysColor(COLOR_BTNSHADOW);
  MSG msg;
  while (PeekMessage(msg, PM_REMOVE)) DispatchMessage(msg);
  // The grey must be absent while the label is enabled; otherwise finding it later would prove
  // nothing about the disabled state.
  EXPECT_FALSE(Shows(platform, label, grey));
  // No redraw is requested here, so EnableWindow itself has to bring on the repaint that the next
  // loop dispatches.
  EnableWindow(label, false);
  while (PeekMessage(msg, PM_REMOVE)) DispatchMessage(msg);
  EXPECT_TRUE(Shows(platform, label, grey));
}

TEST_F(ControlsTest, DialogUnitsFollowTheDialogFont) {
  // The built-in font is 6 x 10: x units are 6/4 pixels, y units 10/8, rounded to the nearest.
  RECT r;
  GetWindowRect(GetDlgItem(dialog, 104), r);
  // GetWindowRect gives screen coordinates, so the client origin is converted to the screen too
  // and subtracted below. That leaves positions relative to the dialog's client area.
  POINT origin{0, 0};
  ClientToScreen(dialog, origin);
  EXPECT_EQ(r.left - origin.x, 6);    // x 4
  EXPECT_EQ(r.top - origin.y, 63);    // y 50: 62.5
  EXPECT_EQ(r.right - r.left, 60);    // width 40
  EXPECT_EQ(r.bottom - r.top, 15);    // height 12
}

struct NumberCase {
  const char* name;
  const char* text;
  bool isSigned;
  bool translated;
  int value;
};

class DlgItemIntTest : public ControlsTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(DlgItemIntTest, ReadsLikeThePlatform) {
  const NumberCase& c = GetParam();
  SetDlgItemText(dialog, 104, c.text);
  // The flag starts as the opposite of what is expected, so a call that never writes it fails the
  // test.
  bool translated = !c.translated;
  int value = GetDlgItemInt(dialog, 104, &translated, c.isSigned);
  EXPECT_EQ(translated, c.translated);
  EXPECT_EQ(value, c.value);
}

// The range is that of 16 bits: a signed 32768 and an unsigned 65536 are both refused, while 65535
// passes unsigned. A refused text gives the value 0, so the flag alone tells it from a real 0.
// Leading blanks are skipped, and digits count up to the first other character.
INSTANTIATE_TEST_SUITE_P(
    Numbers, DlgItemIntTest,
    ::testing::Values(NumberCase{"Plain", "15", false, true, 15},
                      NumberCase{"LeadingBlanks", "  42", false, true, 42},
                      NumberCase{"TrailingTextIgnored", "12px", false, true, 12},
                      NumberCase{"NegativeSigned", "-7", true, true, -7},
                      NumberCase{"NegativeUnsigned", "-7", false, false, 0},
                      NumberCase{"Empty", "", true, false, 0},
                      NumberCase{"Letters", "abc", true, false, 0},
                      NumberCase{"SignedTooLarge", "32768", true, false, 0},
                      NumberCase{"UnsignedLargest", "65535", false, true, 65535},
                      NumberCase{"UnsignedTooLarge", "65536", false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
