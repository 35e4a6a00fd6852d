// Points where the shell's loops, counters and message boxes reach parts of the program that
// keep their own state: the menu and toolbar refresh, the toolbar lock, the full-screen view,
// the progress caption and the picture notifications. Each part installs its function; an
// empty one does nothing.
#pragma once

#include <functional>

class DIBImage;

struct ShellHooks {
  std::function<void()> refreshMenuStates;      // after every message of the main loop
  std::function<void()> refreshToolbarButtons;  // the same, unless the toolbar sits in the caption
  std::function<bool()> toolbarInCaption;
  std::function<void()> lockToolbar;
  std::function<void()> unlockToolbar;
  std::function<void()> showToolbar;      // beside the main window
  std::function<void()> leaveFullScreen;  // every message box first ends the full-screen view
  std::function<void(int percent)> showProgress;
  std::function<void()> restoreCaption;
  std::function<void(const DIBImage&)> paletteChanged;
  std::function<void(const DIBImage&)> pictureExchanged;
  std::function<void(int setup)> setJpegButton;  // the toolbar's JPEG button shows the set
};

ShellHooks& TheShellHooks();

// Calls a hook when it is installed.
template <class Hook, class... Args>
void RunHook(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}
