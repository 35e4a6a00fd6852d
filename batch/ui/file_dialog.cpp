// File dialogs over the platform's chooser. Both start in the folder given (the name reduced
// to its own part), and their messages are the program's own boxes.
#include "batch/ui/file_dialog.h"

#include <unistd.h>

#include "batch/file_filters.h"
#include "batch/file_state.h"
#include "platform/file_chooser.h"
#include "shell/app.h"

namespace {

constexpr int kOpenHelpContext = 9;
constexpr int kSaveHelpContext = 10;

// Gives "cat.bmp" for "/pics/cat.bmp", the whole text when it has no slash, and an empty name when
// it ends in one.
std::string OwnName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

NameCheckUi CheckUi(HWND owner) {
  NameCheckUi ui;
  ui.warn = [owner](const std::string& text) { WarnMessageFor(owner, "%s", text.c_str()); };
  ui.askYesNo = [owner](const std::string& text) {
    return AskYesNoFor(owner, "%s", text.c_str()) == IDYES;
  };
  return ui;
}

ChooserVerdict AsChooserVerdict(NameVerdict verdict) {
  switch (verdict) {
    case NameVerdict::Accept: return ChooserVerdict::Accept;
    case NameVerdict::Navigate: return ChooserVerdict::Navigate;
    // Any other verdict leaves the dialog open, so the user can correct the name.
    default: return ChooserVerdict::KeepOpen;
  }
}

// The request both kinds of file dialog share: the OK checks of Open or Save and their Help.
FileChooserRequest ChooserRequest(HWND owner, bool save, const std::string& title) {
  FileChooserRequest request;
  request.owner = owner;
  request.save = save;
  request.title = title;
  // The callbacks run after this function has returned, so they hold copies of owner and save, not
  // references. The name checks show their boxes through CheckUi, over the same owner.
  request.okPressed = [owner, save](const std::string& path) {
    NameCheckUi ui = CheckUi(owner);
    return AsChooserVerdict(save ? CheckSaveName(path, ui) : CheckOpenName(path, ui));
  };
  request.help = [save] { ShowHelpContext(save ? kSaveHelpContext : kOpenHelpContext); };
  return request;
}

// The caller's name and filter index are written only after a choice. OpenCommand and
// SaveAsCommand pass the remembered index itself, which a cancelled dialog therefore leaves as it
// was.
bool RunChooser(const FileChooserRequest& request, std::string& name, int& filterIndex) {
  FileChooserResult result = RunFileChooser(request);
  if (!result.chosen) return false;
  name = result.path;
  filterIndex = result.filterIndex;
  return true;
}

}  // namespace

// Filter indexes count from 1 and type positions from 0, so index 1 asks for position 0. With
// ".gif" as the extension found, "cat.bmp" becomes "cat.gif"; an empty name, a wildcard pattern or
// a type without an extension leaves the text unchanged.
std::string NameForType(const std::string& name, int filterIndex) {
  std::string extension = ExtensionForTypePosition(filterIndex - 1);
  if (name.empty() || extension.empty() || HasWildcards(name)) return name;
  return ReplaceExtension(name, extension);
}

bool RunFileDialog(HWND owner, bool save, const std::string& title, std::string& name,
                   int& filterIndex, bool switchExtensions, const std::string& initialFolder) {
  FileChooserRequest request = ChooserRequest(owner, save, title);
  for (const FileFilter& f : save ? SaveFilters() : OpenFilters()) {
    request.filters.emplace_back(f.description, f.pattern);
  }
  // Zero or a negative index selects the first filter.
  request.filterIndex = filterIndex > 0 ? filterIndex : 1;
  request.folder = initialFolder;
  // With a folder given, the name must not bring its own path along; without one, the full name is
  // kept, as its path is then the only hint of a place.
  request.fileName = initialFolder.empty() ? name : OwnName(name);
  if (switchExtensions) request.typeChanged = NameForType;
  return RunChooser(request, name, filterIndex);
}

bool RunListFileDialog(HWND owner, bool save, const std::string& title, std::string& name) {
  FileChooserRequest request = ChooserRequest(owner, save, title);
  request.filters = {{"text files (*.txt)", "*.txt"}};
  // A typed "holiday" turns into "holiday.txt", while wildcards and an empty field stay as they
  // are.
  request.typeChanged = [](const std::string& typed, int) {
    return typed.empty() || HasWildcards(typed) ? typed : ReplaceExtension(typed, ".txt");
  };
  // There is a single filter, so the index RunChooser hands back is dropped.
  int filterIndex = 1;
  return RunChooser(request, name, filterIndex);
}

bool OpenFileDialog(HWND owner, const std::string& title, std::string& name, int& filterIndex,
                    const std::string& initialFolder) {
  return RunFileDialog(owner, false, title, name, filterIndex, true, initialFolder);
}

bool SaveFileDialog(HWND owner, const std::string& title, std::string& name, int& filterIndex,
                    const std::string& initialFolder) {
  return RunFileDialog(owner, true, title, name, filterIndex, true, initialFolder);
}

// Changes the current folder of the whole process, after which relative names resolve against the
// new one; LoadNamed makes its name full before calling this. For "/pics/cat.bmp" the folder is
// "/pics", for "/cat.bmp" it is "/".
void ChangeToFileFolder(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return;  // a bare name lies in the current folder already
  std::string folder = slash == 0 ? "/" : path.substr(0, slash);  // the root keeps its '/'
  // Remembered before the change is tried, so InitialFolder offers this folder even when chdir
  // fails.
  TheFileState().lastFolder = folder;
  // A folder that went away meanwhile stays remembered; the dialogs report it when they open.
  if (::chdir(folder.c_str()) != 0) return;
}
