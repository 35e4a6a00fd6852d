// The file chooser of our platform API: a modal Open or Save dialog over a list of file
// types, which asks its caller what the typed name becomes when the type changes and whether
// OK may accept a name. The Qt backend installs its chooser; tests install a scripted one.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/types.h"

enum class ChooserVerdict {
  Accept,    // the name is the result
  KeepOpen,  // stay open
  Navigate,  // the chooser handles the name itself (changes folder, filters by a wildcard)
};

struct FileChooserRequest {
  HWND owner = nullptr;
  bool save = false;
  std::string title;
  std::vector<std::pair<std::string, std::string>> filters;  // description, patterns by ';'
  int filterIndex = 1;    // 1-based
  std::string folder;     // initial folder; empty: the current one
  std::string fileName;   // initial text of the name field
  // The type list moved to `filterIndex` (also once when the chooser opens): the name field's
  // new text for its present `name`.
  std::function<std::string(const std::string& name, int filterIndex)> typeChanged;
  // OK on `path` (the name field's text, a full path when the chooser could make it one).
  std::function<ChooserVerdict(const std::string& path)> okPressed;
  std::function<void()> help;  // the Help button; none when empty
};

struct FileChooserResult {
  bool chosen = false;
  std::string path;
  int filterIndex = 1;
};

using FileChooser = std::function<FileChooserResult(const FileChooserRequest&)>;

// Installs the chooser RunFileChooser uses; an empty one removes it.
void InstallFileChooser(FileChooser chooser);
// Runs the installed chooser; nothing chosen when there is none.
FileChooserResult RunFileChooser(const FileChooserRequest& request);
