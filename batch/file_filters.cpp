// File dialog type lists, extension switching and the OK checks. A file another program
// holds with an exclusive lock counts as "in use", the nearest this system has to a file
// opened for exclusive access.
#include "batch/file_filters.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>

#include "formats/format_table.h"

namespace {

std::string AsciiLower(std::string text) {
  // tolower is undefined for negative values other than EOF, and a signed char gives such values
  // for bytes above 127.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Framed(const char* head, const std::string& name, const char* tail = "") {
  return std::string(head) + "\n\n" + name + tail;
}

bool Exists(const std::string& name, struct stat& info) { return ::stat(name.c_str(), &info) == 0; }

// Shared by both checks. Listing a folder takes read permission and entering it takes search
// permission, so only a folder with both is handed to the file chooser; otherwise the user is
// warned and the dialog stays open.
NameVerdict CheckFolder(const std::string& name, const NameCheckUi& ui) {
  if (::access(name.c_str(), R_OK | X_OK) == 0) return NameVerdict::Navigate;
  ui.warn(Framed("Directory:", name, "\n\nis not valid."));
  return NameVerdict::KeepOpen;
}

// True when another holder has the file locked exclusively.
bool HeldExclusively(int fd) {
  // LOCK_NB returns at once instead of waiting for the holder to let go. Shared locks of other
  // programs do not stand in the way of a shared request; any failure of the call counts as held.
  if (::flock(fd, LOCK_SH | LOCK_NB) != 0) return true;
  ::flock(fd, LOCK_UN);
  return false;
}

// JPEG files come with any of these extensions; the type's text names only the first.
constexpr const char* kJpegPatterns = "*.jpg;*.jpeg;*.jfif";

}  // namespace

const std::vector<FileFilter>& OpenFilters() {
  static const std::vector<FileFilter> filters = {
      {"JPEG (*.jpg)", kJpegPatterns},
      {"Windows (*.bmp,*.dib)", "*.bmp;*.dib"},
      {"OS/2 (*.bmp,*.dib)", "*.bmp;*.dib"},
      {"GIF 87a/89a (*.gif)", "*.gif"},
      {"TARGA (*.tga)", "*.tga"},
  };
  return filters;
}

const std::vector<FileFilter>& SaveFilters() {
  static const std::vector<FileFilter> filters = {
      {"JPEG (*.jpg)", kJpegPatterns},
      {"Windows (*.bmp,*.dib)", "*.bmp;*.dib"},
      {"OS/2 (*.bmp,*.dib)", "*.bmp;*.dib"},
      {"GIF 87a (*.gif)", "*.gif"},
      {"TARGA (*.tga)", "*.tga"},
  };
  return filters;
}

const std::vector<FileFilter>& MultipleOpenFilters() {
  static const std::vector<FileFilter> filters = {
      {"JPEG (*.jpg)", kJpegPatterns},
      {"Windows (*.bmp)", "*.bmp"},
      {"OS/2 (*.bmp)", "*.bmp"},
      {"GIF 87a/89a (*.gif)", "*.gif"},
      {"TARGA (*.tga)", "*.tga"},
      {"All files (*.*)", "*.*"},
  };
  return filters;
}

std::string ExtensionForTypePosition(int position) {
  // In the order of the first five entries of the three lists above, so a type inserted there
  // needs its extension here too. Position 5, the "All files" entry, gives the empty string.
  static const std::array<const char*, 5> extensions = {".jpg", ".bmp", ".bmp", ".gif", ".tga"};
  if (position < 0 || position >= int(extensions.size())) return {};
  return extensions[size_t(position)];
}

std::string ReplaceExtension(const std::string& name, const std::string& extension) {
  size_t slash = name.find_last_of('/');
  size_t base = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = name.find_last_of('.');
  // A dot before the base name belongs to a folder: "/a.b/pic" with ".jpg" becomes "/a.b/pic.jpg",
  // not "/a.jpg".
  if (dot == std::string::npos || dot < base) dot = name.size();
  return name.substr(0, dot) + extension;
}

int SaveTypeForName(const std::string& name, int chosenIndex) {
  const std::vector<FileFilter>& types = SaveFilters();
  // The index is 1-based here, unlike the position ExtensionForTypePosition takes.
  if (chosenIndex >= 1 && chosenIndex <= int(types.size())) {
    std::string ownName = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
    size_t dot = ownName.find_last_of('.');
    std::string extension = dot == std::string::npos ? "" : AsciiLower(ownName.substr(dot));
    // Semicolons at both ends let the search find whole patterns only. "photo.JPEG" with type 1
    // looks for ";*.jpeg;" and keeps type 1, while ".jpe" is not taken for the start of "*.jpeg".
    std::string patterns = ";" + types[size_t(chosenIndex - 1)].pattern + ";";
    if (!extension.empty() && patterns.find(";*" + extension + ";") != std::string::npos) return chosenIndex;
  }
  return int(LookupExtension(name, FilterIndex(chosenIndex)));
}

bool HasWildcards(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

NameVerdict CheckOpenName(const std::string& name, const NameCheckUi& ui) {
  if (name.empty()) return NameVerdict::KeepOpen;
  if (HasWildcards(name)) return NameVerdict::Navigate;
  struct stat info;
  if (!Exists(name, info)) {
    ui.warn(Framed("Pathname:", name, "\n\nis not valid"));
    return NameVerdict::KeepOpen;
  }
  if (S_ISDIR(info.st_mode)) return CheckFolder(name, ui);
  // Devices, sockets and FIFOs are turned down without a message, before the open below, which
  // would wait on a FIFO until something opens it for writing.
  if (!S_ISREG(info.st_mode)) return NameVerdict::KeepOpen;
  int fd = ::open(name.c_str(), O_RDONLY);
  if (fd < 0) {
    ui.warn(Framed("CAN'T OPEN:", name));
    return NameVerdict::KeepOpen;
  }
  bool inUse = HeldExclusively(fd);
  ::close(fd);
  if (inUse) {
    ui.warn(Framed("FILE ALREADY IN USE:", name));
    return NameVerdict::KeepOpen;
  }
  return NameVerdict::Accept;
}

NameVerdict CheckSaveName(const std::string& name, const NameCheckUi& ui) {
  if (name.empty() || HasWildcards(name)) return NameVerdict::Navigate;
  struct stat info;
  if (Exists(name, info)) {
    if (S_ISDIR(info.st_mode)) return CheckFolder(name, ui);
    // Tested before the question, so that the user is not asked to agree to an overwrite that
    // would be refused.
    if (::access(name.c_str(), W_OK) != 0) {
      ui.warn(Framed("Cannot overwrite:", name));
      return NameVerdict::KeepOpen;
    }
    return ui.askYesNo(Framed("FILE EXISTS:", name, "\n\nOK TO OVERWRITE?")) ? NameVerdict::Accept
                                                                              : NameVerdict::KeepOpen;
  }
  // O_EXCL makes the call fail when the name has come into being since the check above, so the
  // file removed below is one this call created.
  int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) {
    ui.warn(Framed("Cannot create:", name));
    return NameVerdict::KeepOpen;
  }
  ::close(fd);
  ::unlink(name.c_str());
  return NameVerdict::Accept;
}
