// Points where the shell's loops, counters, message boxes and the subsystems' dialogs reach
// parts built above the shell: the toolbar (its refresh, lock and JPEG button), the full-screen
// view, and the selection area's answer to an exchanged picture. Each part installs its
// function; an empty one does nothing.
#pragma once

#include <functional>

class DIBImage;

struct ShellHooks {
  std::function<void()> refreshToolbarButtons;  // after every message of the main loop, unless
                                                // the toolbar sits in the caption
  std::function<bool()> toolbarInCaption;
  std::function<void()> lockToolbar;
  std::function<void()> unlockToolbar;
  std::function<void()> showToolbar;      // beside the main window
  std::function<void()> hideToolbar;
  // The collapsed and side choices changed: the toolbar takes them at once.
  std::function<void(bool collapsed, bool onLeft)> refreshToolbarLayout;
  std::function<void()> leaveFullScreen;  // every message box first ends the full-screen view
  std::function<void(const DIBImage&)> pictureExchanged;
  std::function<void(int setup)> setJpegButton;  // the toolbar's JPEG button shows the set
  std::function<void()> toolbarSettingsChanged;  // "ShowToolBarLegend" changed
  std::function<void()> areaFrameChanged;        // the selection frame's thickness changed
};

ShellHooks& TheShellHooks();

// Calls a hook when it is installed.
template <class Hook, class... Args>
void RunHook(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}
