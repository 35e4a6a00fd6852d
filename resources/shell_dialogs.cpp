// Dialog templates of the shell: the About box (30) and the message boxes (61 to 64: with the
// question, exclamation or asterisk icon, or none and narrower).
#include "resources/dialog_ids.h"
#include "resources/resource_tables.h"

namespace {

constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind S = ControlKind::Static;

// The text label at `textX`, the three buttons stacked at `buttonsX`.
std::vector<DialogItem> MessageBoxItems(int textX, int buttonsX) {
  return {
      {S, kMessageText, "", textX, 6, 128, 80, SS_LEFT | SS_NOPREFIX},
      {B, IDOK, "OK", buttonsX, 6, 32, 14, BS_DEFPUSHBUTTON},
      {B, IDCANCEL, "Cancel", buttonsX, 24, 32, 14, BS_PUSHBUTTON},
      {B, cmd::kHelp, "Help", buttonsX, 42, 32, 14, BS_PUSHBUTTON},
  };
}

DialogTemplate MessageBoxWithIcon(int id, const char* icon) {
  std::vector<DialogItem> items = MessageBoxItems(34, 170);
  items.push_back({S, kMessageIcon, icon, 8, 8, 20, 20, SS_ICON});
  return {id, "", 40, 40, 208, 92, items};
}

}  // namespace

const std::vector<DialogTemplate>& ShellDialogs() {
  static const std::vector<DialogTemplate> dialogs = {
      {dlg::kAbout, "About Ombrix", 40, 30, 190, 96,
       {
           {S, kAboutIcon, "#10", 10, 10, 20, 20, SS_ICON},
           {S, kAboutName, "Ombrix 1.6", 40, 16, 140, 10, SS_LEFT},
           {S, kAboutCredit, "This software is based in part in the work of the Independent Jpeg Group.",
            10, 44, 170, 20, SS_CENTER},
           {B, IDOK, "&Click here to continue", 45, 72, 100, 14, BS_DEFPUSHBUTTON},
       }},
      MessageBoxWithIcon(dlg::kQuestionBox, "#32514"),  // IDI_QUESTION
      MessageBoxWithIcon(dlg::kWarningBox, "#32515"),   // IDI_EXCLAMATION
      MessageBoxWithIcon(dlg::kInfoBox, "#32516"),      // IDI_ASTERISK
      {dlg::kPlainBox, "", 40, 40, 180, 92, MessageBoxItems(6, 142)},
  };
  return dialogs;
}
