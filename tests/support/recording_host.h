// A UiHost for tests: records every message and question, answers from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/ui_host.h"

// Serves as the program's UI host for as long as it lives: the constructor registers it and the
// destructor clears the registration, so two of them should not overlap. The overrides do no real
// UI work but count calls, store texts or return preset values, which a test reads afterwards.
// Both kinds of question go through Answer, which uses up the script.
class RecordingHost : public UiHost {
 public:
  RecordingHost() { SetHost(this); }
  ~RecordingHost() override { SetHost(nullptr); }

  // The depth returns to 0 when begin and end calls balance, while busyCalls keeps the total.
  void BeginBusy() override { ++busyDepth; ++busyCalls; }
  void EndBusy() override { --busyDepth; }
  void LockUi() override { ++uiLockDepth; }
  void UnlockUi() override { --uiLockDepth; }
  void ShowProgress(int percent) override { progress.push_back(percent); }
  void RestoreCaption() override { ++captionRestores; }
  bool PumpPendingMessages() override {
    ++pumps;
    // With cancelAfterPumps at 2, the first two pumps return true and the third and later ones
    // false; 0 cancels at the first.
    return !(cancelAfterPumps >= 0 && pumps > cancelAfterPumps);
  }
  // Warnings and information share one list, which keeps their order but not their kind.
  void Warn(const std::string& text) override { messages.push_back(text); }
  void Inform(const std::string& text) override { messages.push_back(text); }
  bool AskOkCancel(const std::string& text) override { return Answer(text); }
  bool AskYesNo(const std::string& text) override { return Answer(text); }
  void PaletteChanged(const DIBImage&) override { ++paletteChanges; }
  void PictureExchanged(const DIBImage&) override { ++pictureExchanges; }
  void ScreenBox(int& width, int& height) override {
    width = screenWidth;
    height = screenHeight;
  }

  // Questions take the scripted answers in turn, then `defaultAnswer`.
  std::deque<bool> answers;
  bool defaultAnswer = true;
  // Pumps after this many return false (a confirmed cancel); -1 never.
  int cancelAfterPumps = -1;
  int screenWidth = 1024;
  int screenHeight = 748;

  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::vector<int> progress;
  int busyDepth = 0, busyCalls = 0, uiLockDepth = 0, pumps = 0, captionRestores = 0;
  int paletteChanges = 0, pictureExchanges = 0;

 private:
  bool Answer(const std::string& text) {
    // Recorded before the script is consulted, so questions that get the default answer are listed
    // too.
    questions.push_back(text);
    if (answers.empty()) return defaultAnswer;
    bool a = answers.front();
    answers.pop_front();
    return a;
  }
};
