// The host interface of the pure code, answered by the shell: busy cursor, user-interface lock,
// the pending-message pump, the program's message boxes and the screen box.
#pragma once

#include "base/ui_host.h"

class ShellHost : public UiHost {
 public:
  void BeginBusy() override;
  void EndBusy() override;
  void LockUi() override;
  void UnlockUi() override;
  void ShowProgress(int percent) override;
  void RestoreCaption() override;
  void ShowCaption(const std::string& text) override;
  bool PumpPendingMessages() override;
  void Warn(const std::string& text) override;
  void Inform(const std::string& text) override;
  bool AskOkCancel(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  void PaletteChanged(const DIBImage& image) override;
  void PictureExchanged(const DIBImage& image) override;
  void ScreenBox(int& width, int& height) override;
};

// Installs the one shell host (not owned by the caller).
void InstallShellHost();
