// The program's resource tables, one function per kind. The lookups of platform/templates.h
// search them; subsystems add their dialog tables to ProgramDialogTables().
#pragma once

#include <vector>

#include "platform/messages.h"
#include "platform/templates.h"

const std::vector<MenuTemplate>& ProgramMenus();
const std::vector<AcceleratorTable>& ProgramAccelerators();
const std::vector<CursorImage>& ProgramCursors();
const std::vector<IconImage>& ProgramIcons();
const std::vector<BitmapImage>& ProgramBitmaps();
const std::vector<BitmapImage>& FrameBrushBitmaps();

// Dialog tables by subsystem.
const std::vector<DialogTemplate>& ShellDialogs();
const std::vector<DialogTemplate>& ColourDepthDialogs();
const std::vector<DialogTemplate>& JpegOptionsDialogs();
const std::vector<DialogTemplate>& PrintDialogs();
const std::vector<DialogTemplate>& SlideshowDialogs();
const std::vector<DialogTemplate>& OptionsDialogs();
const std::vector<DialogTemplate>& GeometryDialogs();
const std::vector<DialogTemplate>& ToneDialogs();
const std::vector<DialogTemplate>& MultipleOpenDialogs();
const std::vector<DialogTemplate>& ColourPickerDialogs();
const std::vector<DialogTemplate>& RgbPanelDialogs();
const std::vector<DialogTemplate>& FilterPanelDialogs();
const std::vector<DialogTemplate>& ContactSheetDialogs();
const std::vector<DialogTemplate>& MacroDialogs();
const std::vector<DialogTemplate>& AddTextDialogs();
// Every dialog table of the program.
std::vector<const std::vector<DialogTemplate>*> ProgramDialogTables();
