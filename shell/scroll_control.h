// A dialog scroll bar bound to an integer value and, optionally, a number label showing it.
#pragma once

#include "platform/window.h"

class ScrollControl {
 public:
  // Binds the scroll bar `scrollBarId` (and label `labelId`, 0 for none) of `dialog`, sets the
  // range and position and shows the value in the label.
  void Init(HWND dialog, int scrollBarId, int labelId, int minimum, int maximum, int value, int page);
  // A new range; the value is clamped into it.
  void SetRange(int minimum, int maximum);
  // A new value: the bar and the label follow.
  void SetValue(int value);
  // Handles a WM_HSCROLL/WM_VSCROLL code: the line, page, thumb, top and bottom codes move the
  // value (clamped) and return 0; any other code (SB_ENDSCROLL) leaves it and returns 1, the
  // moment for expensive work.
  int Handle(int code, int thumb);

  int Value() const { return value_; }
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  int ScrollBarId() const { return scrollBarId_; }
  HWND ScrollBarWindow() const { return scrollBar_; }

 private:
  void Show();

  int minimum_ = 0;
  int maximum_ = 0;
  int value_ = 0;
  int page_ = 1;
  int scrollBarId_ = 0;
  int labelId_ = 0;
  HWND dialog_ = nullptr;
  HWND scrollBar_ = nullptr;
  HWND label_ = nullptr;
};
