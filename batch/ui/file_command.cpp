// File commands: each brackets its load or save with the progress menu and the busy cursor,
// and afterwards puts the menu, the window size and the caption right again.
#include "batch/ui/file_command.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "batch/batch_list.h"
#include "batch/file_filters.h"
#include "batch/file_state.h"
#include "batch/ui/file_dialog.h"
#include "formats/format_table.h"
#include "formats/ui/jpeg_options_command.h"
#include "image/dib_image.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

std::string InitialFolder() {
  const std::string& last = TheFileState().lastFolder;
  return last.empty() ? StartFolder() : last;
}

// Saves the main picture to `path` in its FormatCode with the saving menu; true on success.
// `colourThisTime` turns grayscale JPEG saving off for this one save.
bool SaveWithProgress(const std::string& path, bool colourThisTime) {
  Settings& s = TheSettings();
  int grayscale = s.saveJpegGS;
  if (colourThisTime) s.saveJpegGS = 0;
  BeginBusy();
  ChangeToFileFolder(path);
  ShowProgressMenu(menu::kSaving);
  SetProgressFileName(path);
  RepaintPictureNow();
  bool saved = MainPicture().SaveFile(path);
  if (saved) MarkPictureSaved();
  s.saveJpegGS = grayscale;
  EndBusy();
  RestoreMainMenu();
  return saved;
}

// The reason a file could not be deleted, as the user reads it.
const char* DeleteFailure(int error) {
  if (error == ENOENT || error == ENOTDIR) return "Path or file name not found";
  if (error == EACCES || error == EPERM) return "Permission denied";
  return "Error deleting file";
}

// A name relative to the current folder, made full: loading changes into the file's folder
// before it reads, which would leave a relative name pointing elsewhere.
std::string FullPath(const std::string& path) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(path, error);
  return error ? path : full.lexically_normal().string();
}

// Load with the loading menu shown and the file remembered for Reopen; names the picture.
bool LoadNamed(const std::string& name) {
  const std::string path = FullPath(name);
  SetProgressFileName(path);
  ShowProgressMenu(menu::kLoading);
  ChangeToFileFolder(path);
  TheFileState().reopenName = path;
  BeginBusy();
  RepaintPictureNow();
  bool loaded = MainPicture().LoadFile(path);
  if (loaded) {
    SetCurrentFileName(path);
    ChangeToFileFolder(path);
  } else {
    SetCurrentFileName(kUntitled);  // whatever the reader decoded stays on screen
  }
  return loaded;
}

}  // namespace

void OpenCommand() {
  if (!SaveIfChanged()) return;
  FileState& f = TheFileState();
  // The name field starts empty: the chosen type already filters the list.
  std::string name;
  if (!OpenFileDialog(MainWindow(), "Open Image File", name, f.openFilterIndex, InitialFolder())) return;
  MarkPictureSaved();
  LoadNamed(name);
  EndBusy();
  RestoreMainMenu();
  FitWindowToPicture();
  RefreshTitle();
}

void ReopenCommand() {
  if (!SaveIfChanged()) return;
  std::string name = TheFileState().reopenName;
  if (!name.empty()) OpenFileByName(name);
}

void SaveAsCommand() {
  FileState& f = TheFileState();
  std::string name = CurrentFileName();
  if (!SaveFileDialog(MainWindow(), "Save Image as", name, f.saveFilterIndex, InitialFolder())) return;
  SetProgressFileName(name);
  f.saveFilterIndex = SaveTypeForName(name, f.saveFilterIndex);
  FormatCode format = FilterToFormat(FilterIndex(f.saveFilterIndex));
  bool colourThisTime = false;
  if (format == FormatCode::Jpeg) {
    int answer = ConfirmGrayscaleJpegSave();
    if (answer == IDCANCEL) return;
    colourThisTime = answer == IDNO;
  }
  MainPicture().SetFormatCode(format);
  if (SaveWithProgress(name, colourThisTime)) SetCurrentFileName(name);
  RefreshTitle();
}

void SaveCommand() {
  const std::string path = CurrentFileName();
  if (IsUntitled(path)) {
    SaveAsCommand();
    return;
  }
  const Settings& s = TheSettings();
  FormatCode format = MainPicture().GetFormatCode();
  bool colourThisTime = false;
  if (s.warnAllSaves) {
    const char* text = FormatText(format, format == FormatCode::Jpeg && s.saveJpegGS);
    if (AskYesNo("Save this image to file:\n\n%s\n\nin %s format?", path.c_str(), text) != IDYES) return;
  } else if (format == FormatCode::Jpeg) {
    int answer = ConfirmGrayscaleJpegSave(path);
    if (answer == IDCANCEL) return;
    colourThisTime = answer == IDNO;
  }
  SaveWithProgress(path, colourThisTime);
  RefreshTitle();
}

void DeleteCommand() {
  const std::string path = CurrentFileName();
  if (AskYesNo("DELETE FILE:\n\n%s", path.c_str()) != IDYES) return;
  if (::unlink(path.c_str()) != 0) WarnMessage("%s", DeleteFailure(errno));
}

bool OpenFileByName(const std::string& path, bool moreToCome) {
  bool loaded = LoadNamed(path);
  // A load the user cancelled needs no second question about the files after it.
  if (!loaded && JobRunning() && !JobStopping()) AskCancelRemaining(moreToCome);
  MarkPictureSaved();
  EndBusy();
  RefreshTitle();
  if (!JobRunning()) {
    RestoreMainMenu();
    FitWindowToPicture();
  }
  return loaded;
}

void CommandLineStart(const std::vector<std::string>& names, int destination) {
  if (names.empty()) return;
  if (names.size() == 1 && destination == 0) {
    OpenFileByName(names.front());
    return;
  }
  // Full names now: each load changes into its file's folder.
  bool listed = BeginBatchList(names.size(), destination ? destination : kBatchSlideshow);
  for (size_t i = 0; listed && i < names.size(); ++i) listed = AddBatchFile(FullPath(names[i]));
  if (!listed) {
    EndBatchList();
    ReportNoMemoryMain();
    return;
  }
  PostMessage(MainWindow(), WM_USER, cmd::kRunBatch, 0);
}
