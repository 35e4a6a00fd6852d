// Start-up work that need not wait for Qt, begun first thing in main on threads of its own
// while Qt loads its plugins and connects to the display.
#pragma once

// Before the QApplication exists; argc and argv as main has them (a display chosen with
// -display leaves the window manager's question to Qt's own connection).
void StartEarlyWork(int argc, char** argv);

// Once the QApplication exists: waits for what was begun.
void FinishEarlyWork();
