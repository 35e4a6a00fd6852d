// Image filters: the panel (dialog 52) in which the user picks one of the twenty filters of
// the settings, edits its matrix, division, bias, components and name, previews it on the
// picture with Exec and keeps the result with OK; and the Rename Filter dialog (53).
#pragma once

#include <string>

#include "platform/window.h"

// Menu command 186.
void ImageFiltersCommand();

intptr_t FILTERDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Asks for a new name for `name` (at most 14 characters, not empty); IDOK with `name` replaced,
// or IDCANCEL with it unchanged.
int RenameFilterDialog(HWND owner, std::string& name);
