// The contact sheet in the window: the batch destination that composes the files of a drop or
// list into the main picture, its preview dialog (60) and its options dialog (57, command 119).
#pragma once

#include <vector>

#include "batch/contact_sheet.h"
#include "platform/window.h"

// Measures the files, shows the layout in the preview and, on OK, composes the sheet as the
// unnamed, changed main picture. Cancel leaves the window empty.
void BuildContactSheet(HDROP drop);

// Dialog 60 on the laid-out cells of a sheet of `sheet`: 1 for OK (the cells as the user left
// them), 0 for Cancel. `captions` lays the cells out again for Reset.
int ContactSheetPreview(std::vector<ContactCell>& cells, SheetSize sheet,
                        const CaptionRenderer& captions);

// Dialog 57, owned by `owner` (null: the main window); OK stores the settings.
void ContactSheetOptionsDialog(HWND owner);
void ContactSheetOptionsCommand();

// The captions of the window: drawn in the "Contact" style's font by the platform.
CaptionRenderer WindowCaptions(HFONT font);

intptr_t CPREVIEWDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
intptr_t CONTADLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
