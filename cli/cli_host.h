// The user-interface host of ombrix-cli: messages go to stderr in the program's own words,
// questions get the answer that lets the work go on, and answers that accept damaged data
// are remembered so the caller can refuse to write a picture built from it.
#pragma once

#include <ostream>
#include <string>

#include "base/ui_host.h"

class CliHost : public UiHost {
 public:
  explicit CliHost(std::ostream& err);

  void Warn(const std::string& text) override;
  void Inform(const std::string& text) override;
  bool AskOkCancel(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;

  // A line of our own on stderr, prefixed like the codec messages.
  void Note(const std::string& text);

  // True when, since the last ForgetDamage, a question about damaged data was answered so
  // that decoding went on (the picture then holds what the codec guessed, not the file).
  bool ContinuedPastDamage() const { return continuedPastDamage_; }
  void ForgetDamage() { continuedPastDamage_ = false; }

 private:
  bool Answer(const std::string& text, bool yesNo);

  std::ostream& err_;
  bool continuedPastDamage_ = false;
};
