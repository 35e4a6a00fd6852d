// How ombrix-cli answers the codecs: which questions have which continuing answer, and which
// of them mean the data was damaged.
#include "cli/cli_host.h"

namespace {

struct QuestionRule {
  bool yesNo;            // a Yes/No question (else OK/Cancel)
  const char* fragment;  // text that identifies the question
  bool answer;           // the answer that goes on: OK/Yes is true
  bool damage;           // going on means accepting damaged data
};

// Questions not listed go on with OK or Yes and say nothing about the data.
const QuestionRule kRules[] = {
    // The JPEG library's warnings are all about data that breaks the format (a truncated
    // file among them); "No" goes on with what the library made of it.
    {true, ".\nAbort decompression?", false, true},
    {true, ".\nAbort compression?", false, false},
    // A GIF code beyond the table: the rest of the picture is a guess.
    {false, "Corrupt data in GIF file", true, true},
    // Beyond the pixel ceiling only --max-pixels goes on.
    {true, "Picture too large:", false, false},
};

const QuestionRule* FindRule(const std::string& text, bool yesNo) {
  for (const QuestionRule& rule : kRules) {
    if (rule.yesNo == yesNo && text.find(rule.fragment) != std::string::npos) return &rule;
  }
  return nullptr;
}

}  // namespace

CliHost::CliHost(std::ostream& err) : err_(err) {}

void CliHost::Warn(const std::string& text) { Note(text); }

void CliHost::Inform(const std::string& text) { Note(text); }

void CliHost::Note(const std::string& text) { err_ << "ombrix-cli: " << text << "\n"; }

bool CliHost::AskOkCancel(const std::string& text) { return Answer(text, false); }

bool CliHost::AskYesNo(const std::string& text) { return Answer(text, true); }

bool CliHost::Answer(const std::string& text, bool yesNo) {
  const QuestionRule* rule = FindRule(text, yesNo);
  bool answer = rule ? rule->answer : true;
  if (rule && rule->damage) continuedPastDamage_ = true;
  const char* shown = yesNo ? (answer ? "Yes" : "No") : (answer ? "OK" : "Cancel");
  Note(text + " [answered " + shown + "]");
  return answer;
}
