// The process-wide state behind our platform API: windows, classes, queue, timers, menus,
// fonts, brushes and the clipboard. Internal to platform/; reset when a backend is installed.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"

struct TimerRecord {
  HWND hwnd = nullptr;
  UINT id = 0;
  UINT elapseMs = 0;
  uint64_t dueMs = 0;
};

struct MenuItemState {
  int command = 0;
  std::string text;
  bool grayed = false;
  bool checked = false;
  bool separator = false;
  int popupOf = -1;  // index of the popup item this item belongs to, -1 on the bar
  bool isPopup = false;
};
struct MenuRecord {
  int resourceId = 0;
  std::vector<MenuItemState> items;  // bar items and popup items in order
};

struct PlatformState {
  std::map<uint32_t, std::unique_ptr<WindowRecord>> windows;
  std::map<std::string, WNDCLASS> classes;  // key: lower-case name
  uint32_t nextNumber = 1;
  std::deque<MSG> queue;
  std::vector<TimerRecord> timers;
  HWND focus = nullptr;
  HWND capture = nullptr;
  HWND active = nullptr;
  HCURSOR cursor = nullptr;
  std::map<uint32_t, MenuRecord> menus;
  std::map<uint32_t, const AcceleratorTable*> accelerators;
  std::map<uint32_t, LOGFONT> fonts;
  std::map<uint32_t, COLORREF> brushes;  // created brushes; stock ones are fixed numbers
  std::map<uint32_t, BrushPattern> patternBrushes;
  std::map<uint32_t, std::vector<std::string>> drops;
  bool clipboardOpen = false;
  std::map<UINT, std::vector<uint8_t>> clipboardPending;
  bool clipboardEmptied = false;
  DeviceBitmap frozenScreen;  // the capture's one grab of the screen
  int modalDepth = 0;
  // Drawing contexts handed out by BeginPaint and GetDC, with their window.
  std::map<DrawingContext*, std::pair<HWND, std::unique_ptr<DrawingContext>>> contexts;
};

PlatformState& State();
// A fresh number for any kind of handle.
uint32_t NewHandleNumber();
// Sets up the built-in window classes (controls and dialogs).
void RegisterBuiltInClasses();
// The window procedure of dialogs.
LRESULT DialogWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Called when a window goes: its timers, focus and capture go with it.
void ForgetWindow(HWND hwnd);
// Client origin of a window in screen pixels.
POINT ClientOrigin(const WindowRecord& w);
// Client size of a window in pixels.
SIZE ClientSize(const WindowRecord& w);

// The record side of WM_SETTEXT (DefWindowProc and the controls).
void StoreWindowText(HWND hwnd, const std::string& text);
// Tells the backend about a change of the record, when one is installed.
void NotifyBackend(HWND hwnd, WindowChange what);
// The control kind of a built-in control class; false for other classes.
bool ControlKindOfClass(const std::string& className, ControlKind& kind);
