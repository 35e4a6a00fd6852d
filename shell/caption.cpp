// Caption texts of the main window. Names are shown as they are written: paths on this
// system are case-sensitive, so lowering them would show a name that is not the file's.
#include "shell/caption.h"

#include <strings.h>

#include <cstdio>

#include "image/dib_image.h"
#include "platform/window.h"
#include "shell/main_picture.h"
#include "shell/shell_state.h"
#include "shell/viewer_state.h"

std::string PictureCaption(const std::string& displayName, int width, int height, int colorCount) {
  char size[64];
  if (colorCount == 0) {
    std::snprintf(size, sizeof size, " (%dx%dx16.7 million) - ", width, height);
  } else {
    std::snprintf(size, sizeof size, " (%dx%dx%d) - ", width, height, colorCount);
  }
  return displayName + size + kProgramTitle;
}

std::string ProgressCaption(const std::string& progressName, int percent) {
  char tail[16];
  std::snprintf(tail, sizeof tail, "-%02d%%", percent);
  return progressName + tail;
}

std::string DisplayNameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsUntitled(const std::string& path) { return strcasecmp(path.c_str(), kUntitled) == 0; }

void RefreshTitle() {
  const DIBImage& picture = MainPicture();
  HWND main = TheShellState().mainWindow;
  if (!picture.HasPicture()) {
    SetWindowText(main, kProgramTitle);
    return;
  }
  SetWindowText(main, PictureCaption(TheViewerState().displayName, picture.Width(), picture.Height(),
                                     picture.GetColorCount()));
}
