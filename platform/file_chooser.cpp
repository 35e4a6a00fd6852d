// The installed file chooser.
#include "platform/file_chooser.h"

namespace {

// Keeps one chooser for the whole process in a function-local static; running an empty one yields
// an unchosen result.
FileChooser& Installed() {
  static FileChooser chooser;
  return chooser;
}

}  // namespace

void InstallFileChooser(FileChooser chooser) { Installed() = std::move(chooser); }

FileChooserResult RunFileChooser(const FileChooserRequest& request) {
  if (!Installed()) return {};
  return Installed()(request);
}
