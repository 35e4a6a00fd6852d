// The few places where pure code must touch the user interface: busy cursor, progress,
// message pumping, messages and questions, palette and selection-area notifications.
// The shell installs the real host; tests install a recording one; the CLI prints to stderr.
#pragma once

#include <string>

class DIBImage;

class UiHost {
 public:
  virtual ~UiHost() = default;

  // Nested hourglass cursor.
  virtual void BeginBusy() {}
  virtual void EndBusy() {}

  // Nested user-interface lock held while a codec runs.
  virtual void LockUi() {}
  virtual void UnlockUi() {}

  // Progress caption with the percentage (0..100) of the running load or save.
  virtual void ShowProgress(int percent) {}
  // Back to the normal caption after a load or save.
  virtual void RestoreCaption() {}
  // A plain text as the main window caption while a codec works (the JPEG stage titles).
  virtual void ShowCaption(const std::string& text) {}

  // Dispatches pending window messages. False when the user has confirmed a cancel:
  // the caller stops its work.
  virtual bool PumpPendingMessages() { return true; }

  // A warning box with OK (WarnMessage).
  virtual void Warn(const std::string& text) {}
  // An information box with OK (InfoMessage).
  virtual void Inform(const std::string& text) {}
  // An OK/Cancel question; true for OK (go on).
  virtual bool AskOkCancel(const std::string& text) { return true; }
  // A Yes/No question; true for Yes.
  virtual bool AskYesNo(const std::string& text) { return true; }

  // The main picture's logical palette changed: realise it again.
  virtual void PaletteChanged(const DIBImage& image) {}
  // Undo exchanged the picture block: a defined selection area that is not detached goes.
  virtual void PictureExchanged(const DIBImage& image) {}

  // The screen box for "ResizeOnLoad": full-screen client width, and full-screen client
  // height less one menu bar.
  virtual void ScreenBox(int& width, int& height) { width = 1024; height = 768 - 20; }
};

// The program-wide host; a silent default until one is installed. Never null. On a thread
// that has its own host (ThreadHostScope), that one.
UiHost& Host();
// Installs a host (not owned); nullptr restores the silent default.
void SetHost(UiHost* host);

// Gives the calling thread a host of its own while it lives, so that a worker thread's pictures
// and codecs never reach the program-wide one (its windows, its records).
class ThreadHostScope {
 public:
  explicit ThreadHostScope(UiHost& host);
  ~ThreadHostScope();
  ThreadHostScope(const ThreadHostScope&) = delete;
  ThreadHostScope& operator=(const ThreadHostScope&) = delete;

 private:
  UiHost* previous_;
};

// RAII helpers for the nested counters.
class BusyScope {
 public:
  BusyScope() { Host().BeginBusy(); }
  ~BusyScope() { Host().EndBusy(); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};

class UiLockScope {
 public:
  UiLockScope() { Host().LockUi(); }
  ~UiLockScope() { Host().UnlockUi(); }
  UiLockScope(const UiLockScope&) = delete;
  UiLockScope& operator=(const UiLockScope&) = delete;
};
