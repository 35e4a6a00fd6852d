// The toolbar's state: flags, the 35 buttons (32 in the bar, the caption button, the disabled
// image and the JPEG button's second image), the click in progress and the legend's timing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/window.h"

inline constexpr int kBarButtons = 32;
inline constexpr int kAllImages = 35;
inline constexpr int kCaptionButton = 32;
inline constexpr int kDisabledImage = 33;
inline constexpr int kJpegSecondImage = 34;
inline constexpr int kJpegButton = 29;
inline constexpr int kNoButton = -1;

inline constexpr int kToolbarWidth = 54, kToolbarHeight = 365;
inline constexpr int kButtonWidth = 24, kButtonHeight = 23;
inline constexpr int kTitleStrip = 9;
inline constexpr UINT kToolbarTimer = 1;
inline constexpr UINT kToolbarTick = 200;

// A button image as colours, row by row from the top (16 x 15).
struct ButtonImage {
  int id = 0;
  std::vector<COLORREF> pixels;
};

struct ToolbarState {
  HWND toolbar = nullptr;
  HWND legend = nullptr;
  int collapsed = 0;
  int onLeft = 0;
  int ready = 0;
  int wantedVisible = 0;
  int locked = 0;
  int collapsedByLock = 0;
  int captionButtonDown = 0;
  int jpegButtonState = 0;
  std::array<int, kAllImages> pressed{};
  std::array<int, kAllImages> disabled{};
  std::array<ButtonImage, kAllImages> images{};
  std::array<POINT, kAllImages> positions{};
  int pressInProgress = 0;
  int pressedIndex = kNoButton;
  int pressedWithRight = 0;
  int hoverCount = 0;
  int hoveredIndex = kNoButton;
  int legendShown = 0;
  int legendIndex = kNoButton;
  std::string legendText;
};

ToolbarState& TheToolbarState();
