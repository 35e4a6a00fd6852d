// The file commands of the main window: Open, Reopen, Save, Save as and Delete, the load of
// a named file that Reopen, drops and the command line share, and the command-line start.
#pragma once

#include <string>
#include <vector>

void OpenCommand();
void ReopenCommand();
void SaveCommand();
void SaveAsCommand();
void DeleteCommand();

// Loads `path` into the main picture with the loading menu and the busy cursor, and names the
// picture after it (or "UNTITLED" when it did not load). Inside a job the window is not fitted
// here, and a failure asks whether to cancel the files still to come (`moreToCome`). True when
// the file loaded.
bool OpenFileByName(const std::string& path, bool moreToCome = false);
// The program's command line, one name per argument, so names may hold spaces. One name is
// opened; several become a batch list for the slideshow, run by the posted cmd::kRunBatch.
// Given a destination, every name, even a single one, becomes a batch list for it. Nothing
// happens without names.
void CommandLineStart(const std::vector<std::string>& names, int destination = 0);
