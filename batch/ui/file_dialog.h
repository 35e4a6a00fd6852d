// The Open and Save file dialogs of the file commands, on the platform's file chooser: the
// type lists, the extension that follows the chosen type, and the checks OK runs.
#pragma once

#include <string>

#include "platform/types.h"

struct FileFilter;

// Runs the Open (save false) or Save dialog. `name` is the initial name and receives the
// chosen full path; `filterIndex` (1-based) is the initial type and receives the chosen one.
// With `switchExtensions`, choosing a type puts its extension on the typed name. True when a
// file was chosen.
bool RunFileDialog(HWND owner, bool save, const std::string& title, std::string& name,
                   int& filterIndex, bool switchExtensions, const std::string& initialFolder);
bool OpenFileDialog(HWND owner, const std::string& title, std::string& name, int& filterIndex,
                    const std::string& initialFolder);
bool SaveFileDialog(HWND owner, const std::string& title, std::string& name, int& filterIndex,
                    const std::string& initialFolder);

// The Save (save true) or Open dialog of the list files of Multiple File Open: the one type
// "text files (*.txt)", whose extension a typed name takes, in the current folder. True when a
// file was chosen; `name` receives its full path.
bool RunListFileDialog(HWND owner, bool save, const std::string& title, std::string& name);

// The name field's text after the type list moved to `filterIndex` (1-based).
std::string NameForType(const std::string& name, int filterIndex);

// Makes the file's folder current and remembers it as the folder both dialogs open in.
void ChangeToFileFolder(const std::string& path);
