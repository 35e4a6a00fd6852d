// ShellHost: each entry forwards to the shell's own function of the same purpose.
#include "shell/shell_host.h"

#include "platform/graphics.h"
#include "platform/window.h"
#include "shell/app.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"

// Answers the UiHost interface by passing calls on to the shell's functions, so code that knows
// only the interface can show messages, captions and progress. The leading :: matters where a
// member shares its name with the shell function: without it the member would call itself.
void ShellHost::BeginBusy() { ::BeginBusy(); }
void ShellHost::EndBusy() { ::EndBusy(); }
void ShellHost::LockUi() { ::LockUi(); }
void ShellHost::UnlockUi() { ::UnlockUi(); }
void ShellHost::ShowProgress(int percent) { ShowProgressCaption(percent); }
void ShellHost::RestoreCaption() { RefreshTitle(); }
void ShellHost::ShowCaption(const std::string& text) {
  SetWindowText(TheShellState().mainWindow, text);
}
bool ShellHost::PumpPendingMessages() { return ::PumpPendingMessages() != 0; }
// The text goes in as an argument, not as the format, so a percent sign in it is shown as it
// stands.
void ShellHost::Warn(const std::string& text) { WarnMessage("%s", text.c_str()); }
void ShellHost::Inform(const std::string& text) { InfoMessage("%s", text.c_str()); }
bool ShellHost::AskOkCancel(const std::string& text) { return ConfirmOkCancel("%s", text.c_str()) == 1; }
bool ShellHost::AskYesNo(const std::string& text) { return ::AskYesNo("%s", text.c_str()) == IDYES; }
void ShellHost::PaletteChanged(const DIBImage& image) {
  if (&image == &MainPicture()) PictureColoursChanged();
}
void ShellHost::PictureExchanged(const DIBImage& image) { RunHook(TheShellHooks().pictureExchanged, image); }

void ShellHost::ScreenBox(int& width, int& height) {
  width = GetSystemMetrics(SM_CXFULLSCREEN);
  // SM_CYFULLSCREEN leaves out the caption but not a menu bar, so the menu's height is taken off
  // here.
  height = GetSystemMetrics(SM_CYFULLSCREEN) - GetSystemMetrics(SM_CYMENU);
}

void InstallShellHost() {
  // Static because SetHost receives its address, which must stay valid after this function
  // returns.
  static ShellHost host;
  SetHost(&host);
}
