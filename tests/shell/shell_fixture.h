// A headless platform with every process-wide record fresh for each shell test, and a plain
// main window to own message boxes and dialogs.
#pragma once

#include <gtest/gtest.h>

#include "base/process_record.h"
#include "platform/headless/headless.h"
#include "settings/settings.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() { ResetProcessRecords(); }
  ~ShellTest() override { ResetProcessRecords(); }

  // A visible top-level window standing in for the main window.
  HWND MakeMainWindow(int x = 10, int y = 10, int width = 300, int height = 300) {
    WNDCLASS c;
    c.lpszClassName = "ShellTestMain";
    c.lpfnWndProc = DefWindowProc;
    RegisterClass(c);
    HWND main = CreateWindow("ShellTestMain", "main", WS_OVERLAPPEDWINDOW, x, y, width, height, nullptr, 0);
    ShowWindow(main, SW_SHOW);
    TheShellState().mainWindow = main;
    return main;
  }

  // Dispatches everything waiting now.
  static void Drain() {
    MSG msg;
    while (PeekMessage(msg, PM_REMOVE)) DispatchMessage(msg);
  }

  HeadlessPlatform platform;
};
