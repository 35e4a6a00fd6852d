// The program's help: the help book beside the executable, opened on its contents or on the
// page of a dialog's help context, and closed at exit.
#pragma once

#include <string>

// The help book's path for an executable: its folder followed by "ombrix.hlp".
std::string BuildHelpFilePath(const std::string& executablePath);
// The contents page (menu Contents, F1); false when the book is missing.
bool ShowHelpContents();
// The page of help context `context` (a dialog's Help button).
bool ShowHelpContext(int context);
// Closes the help window when help was used.
void CloseHelpAtExit();
