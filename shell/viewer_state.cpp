// The one ViewerState and the file-name accessors of the facade.
#include "shell/viewer_state.h"

#include "base/process_record.h"
#include "shell/app.h"

ViewerState& TheViewerState() { return ProcessRecord<ViewerState>(); }

// Sets both names together, so the display name cannot lag behind the path.
void SetCurrentFileName(const std::string& path) {
  ViewerState& v = TheViewerState();
  v.currentPath = path;
  v.displayName = DisplayNameOf(path);
}

void SetProgressFileName(const std::string& path) {
  ViewerState& v = TheViewerState();
  v.progressPath = path;
  v.progressName = DisplayNameOf(path);
}

// Answers a reference to the live string: after the next SetCurrentFileName it reads as the new
// path, so copy it to keep the old one.
const std::string& CurrentFileName() { return TheViewerState().currentPath; }
