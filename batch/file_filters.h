// The type lists of the Open and Save as dialogs, the extension each type puts on the typed
// name, and the checks a name must pass before either dialog accepts it.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct FileFilter {
  std::string description;
  std::string pattern;  // patterns separated by ';'
};

const std::vector<FileFilter>& OpenFilters();
const std::vector<FileFilter>& SaveFilters();
// The type list of the Multiple File Open dialog: the five picture types and "All files".
const std::vector<FileFilter>& MultipleOpenFilters();

// The extension a 0-based type-list position stands for: ".jpg", ".bmp", ".bmp", ".gif",
// ".tga"; empty for any other position.
std::string ExtensionForTypePosition(int position);
// The name with its extension replaced (or added), folder and base name kept.
std::string ReplaceExtension(const std::string& name, const std::string& extension);
// The Save as type for a chosen name: the type its extension names, so that a typed extension
// wins over the type chosen in the list; the chosen type when the extension is one of its own
// (".bmp" with the OS/2 type stays OS/2) or names no type.
int SaveTypeForName(const std::string& name, int chosenIndex);
// Whether a name holds the wildcards '*' or '?'.
bool HasWildcards(const std::string& name);

// What a dialog does with the name its OK button was pressed on.
enum class NameVerdict {
  Accept,     // the name is the dialog's result
  KeepOpen,   // the dialog stays open (a message may have been shown)
  Navigate,   // the file chooser handles it itself: changes into the folder, filters the list
};

// The messages and the question of the checks, shown by the caller's boxes.
struct NameCheckUi {
  std::function<void(const std::string& text)> warn;
  std::function<bool(const std::string& text)> askYesNo;  // true for Yes
};

// The Open dialog's check: the name must be a readable file not held exclusively elsewhere.
NameVerdict CheckOpenName(const std::string& name, const NameCheckUi& ui);
// The Save dialog's check: an existing file must be writable and the user must agree to
// overwrite it; a new name must be creatable (proved by creating and removing it).
NameVerdict CheckSaveName(const std::string& name, const NameCheckUi& ui);
