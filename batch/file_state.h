// What the file commands remember while the program runs: the type last chosen in each file
// dialog, the folder both dialogs open in, and the file Reopen opens again.
#pragma once

#include <string>

struct FileState {
  int openFilterIndex = 1;  // 1-based position in the Open dialog's type list
  int saveFilterIndex = 1;  // the same for Save as
  std::string lastFolder;   // folder of the last file opened, saved or loaded by name
  std::string reopenName;   // the last file opened or loaded by name; empty: Reopen unavailable
};

FileState& TheFileState();
