// The main window's caption texts: the picture caption with name, size and colour count, the
// progress caption of a running load or save, and the display name taken from a path.
#pragma once

#include <string>

// "%s (%dx%dx16.7 million) - %s" for a true-colour picture (colorCount 0), else
// "%s (%dx%dx%d) - %s", with the program title at the end.
std::string PictureCaption(const std::string& displayName, int width, int height, int colorCount);
// "%s-%02d%%": the file name being loaded or saved and the percentage done.
std::string ProgressCaption(const std::string& progressName, int percent);
// The name and extension of a path (everything after its last '/'), as it is written.
std::string DisplayNameOf(const std::string& path);
// The name the picture carries when it has no file.
inline constexpr const char* kUntitled = "UNTITLED";
// Whether a path is the no-file name, compared without regard to case.
bool IsUntitled(const std::string& path);

// Sets the main window's caption: the picture caption while the picture holds an image,
// otherwise the program title.
void RefreshTitle();
