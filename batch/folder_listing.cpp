// Folder listing and name patterns for the Multiple File Open dialog. Matching ignores case
// because picture files come named both ways ("IMG_0001.JPG" from cameras, "photo.jpg").
#include "batch/folder_listing.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

char Lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

// '*' and '?' wildcards; after a '*' that fails later the match resumes one character on.
bool MatchesOne(std::string_view name, std::string_view pattern) {
  size_t n = 0, p = 0;
  // Only the latest '*' is kept to fall back on. With "abcb" against "*b", the first 'b' matches
  // but leaves "cb" over, so the '*' takes one character more at each retry until the last 'b'
  // ends both.
  size_t starAt = std::string_view::npos, resumeAt = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++n, ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      resumeAt = n;
    } else if (starAt != std::string_view::npos) {
      p = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up here. Whatever is left of the pattern besides trailing stars would still
  // need a character, so the match fails.
  return p == pattern.size();
}

bool MatchesWithoutExtension(std::string_view name, std::string_view pattern) {
  constexpr std::string_view kAnyExtension = ".*";
  if (pattern.size() < kAnyExtension.size() || !pattern.ends_with(kAnyExtension)) return false;
  // "README" has no dot for "*.*" to match, but with ".*" cut off the pattern is "*", which takes
  // it.
  return MatchesOne(name, pattern.substr(0, pattern.size() - kAnyExtension.size()));
}

bool Hidden(const std::string& name) { return !name.empty() && name[0] == '.'; }

void SortByName(std::vector<FolderEntry>& entries) {
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return ListedBefore(a.name, b.name); });
}

bool IsRoot(const std::string& folder) {
  std::error_code error;
  // canonical resolves links and ".." first, so "/usr/.." is known as the root. A folder that
  // cannot be resolved counts as not the root.
  fs::path path = fs::canonical(folder, error);
  return !error && path == path.root_path();
}

}  // namespace

bool MatchesPattern(const std::string& name, const std::string& patterns) {
  std::string_view rest = patterns;
  while (true) {
    // For the last pattern end is npos, and substr then takes all that is left. Empty patterns are
    // passed over, so an empty list matches no name.
    size_t end = rest.find(';');
    std::string_view pattern = rest.substr(0, end);
    if (!pattern.empty() && (MatchesOne(name, pattern) || MatchesWithoutExtension(name, pattern))) {
      return true;
    }
    if (end == std::string_view::npos) return false;
    rest.remove_prefix(end + 1);
  }
}

bool ListedBefore(const std::string& a, const std::string& b) {
  auto lowerLess = [](char x, char y) {
    return static_cast<unsigned char>(Lower(x)) < static_cast<unsigned char>(Lower(y));
  };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lowerLess)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lowerLess)) return false;
  // Equal but for case: the bytes decide, "A.jpg" before "a.jpg", so the sorted list does not
  // depend on the order the folder was read in.
  return a < b;
}

std::vector<FolderEntry> ListFolder(const std::string& folder, const std::string& patterns) {
  std::vector<FolderEntry> files, folders;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) return {};
  // The increment reports through error instead of throwing; a failure partway ends the loop and
  // keeps the entries found so far.
  for (fs::directory_iterator end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (Hidden(name)) continue;
    // Its own error code, so that one unreadable entry is skipped without ending the loop.
    std::error_code statusError;
    fs::file_status status = it->status(statusError);  // links followed
    if (statusError) continue;
    if (fs::is_directory(status)) {
      folders.push_back({FolderEntry::Kind::Folder, name});
    } else if (fs::is_regular_file(status) && MatchesPattern(name, patterns)) {
      files.push_back({FolderEntry::Kind::File, name});
    }
  }
  SortByName(files);
  SortByName(folders);
  // Added after the sorting so that it stands between the files and the subfolders.
  if (!IsRoot(folder)) files.push_back({FolderEntry::Kind::Folder, ".."});
  files.insert(files.end(), folders.begin(), folders.end());
  return files;
}

std::string ShownText(const FolderEntry& entry) {
  return entry.kind == FolderEntry::Kind::Folder ? "[" + entry.name + "]" : entry.name;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}
