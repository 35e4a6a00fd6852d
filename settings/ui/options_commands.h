// The Options menu's Interface and Memory dialogs and background colour, and the Help menu's
// Device Caps.
#pragma once

#include "resources/dialog_ids.h"

constexpr int kInterfaceOptionsDialog = dlg::kInterfaceOptions;
constexpr int kMemoryOptionsDialog = dlg::kMemoryOptions;
constexpr int kDeviceCapsDialog = dlg::kDeviceCaps;

void InterfaceOptionsCommand();
void MemoryOptionsCommand();
void DeviceCapsCommand();
// The picture's background: a colour picked with the bars for a true-colour picture (also the
// program's background colour), an entry picked from the grid for a palette picture.
void BackgroundColourCommand();
