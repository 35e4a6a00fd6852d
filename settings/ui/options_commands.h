// The Options menu's Interface and Memory dialogs and the Help menu's Device Caps.
#pragma once

#include "resources/dialog_ids.h"

constexpr int kInterfaceOptionsDialog = dlg::kInterfaceOptions;
constexpr int kMemoryOptionsDialog = dlg::kMemoryOptions;
constexpr int kDeviceCapsDialog = dlg::kDeviceCaps;

void InterfaceOptionsCommand();
void MemoryOptionsCommand();
void DeviceCapsCommand();
