// The folder list of the Multiple File Open dialog: the files of a folder that match the
// chosen type, sorted by name, then the way up and the subfolders, also sorted.
#pragma once

#include <string>
#include <vector>

struct FolderEntry {
  enum class Kind { File, Folder };
  Kind kind;
  std::string name;  // as the file system spells it; ".." for the parent
};

// Whether `name` matches one of `patterns` (separated by ';'): '*' stands for any run of
// characters, '?' for one, letters match without regard to case, and a pattern ending in ".*"
// also takes names without an extension, so "*.*" takes every name.
bool MatchesPattern(const std::string& name, const std::string& patterns);

// The order of the list: names without regard to case, names that differ only in case by
// their bytes.
bool ListedBefore(const std::string& a, const std::string& b);

// The entries of `folder`: the regular files (links followed) whose names match `patterns`,
// sorted; then ".." unless the folder is the root, and the subfolders, sorted. Hidden names
// (a leading '.') are left out. Empty when the folder cannot be read.
std::vector<FolderEntry> ListFolder(const std::string& folder, const std::string& patterns);

// How the list shows an entry: a file by its name, a folder by its name in square brackets.
std::string ShownText(const FolderEntry& entry);

// `name` inside `folder`: "/a" and "b" give "/a/b"; "/" and "b" give "/b".
std::string JoinPath(const std::string& folder, const std::string& name);
