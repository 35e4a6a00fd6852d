// ScrollControl: the value follows the scroll codes; the label shows it as a signed number.
#include "shell/scroll_control.h"

#include <algorithm>

#include "platform/dialog.h"

// Keeps value_, the scroll bar's position and the optional number label in step. Init binds the
// controls and has to come first, because the later calls work on the window handles it stores.
// Handle turns a scroll code into a new value, and Show writes that value to the bar and the
// label.
void ScrollControl::Init(HWND dialog, int scrollBarId, int labelId, int minimum, int maximum,
                         int value, int page) {
  dialog_ = dialog;
  scrollBarId_ = scrollBarId;
  labelId_ = labelId;
  minimum_ = minimum;
  maximum_ = maximum;
  value_ = value;
  page_ = page;
  scrollBar_ = GetDlgItem(dialog, scrollBarId);
  label_ = labelId ? GetDlgItem(dialog, labelId) : nullptr;
  SetScrollRange(scrollBar_, SB_CTL, minimum_, maximum_, true);
  SetScrollPos(scrollBar_, SB_CTL, value_, true);
  if (label_) SetDlgItemInt(dialog_, labelId_, value_, true);
}

void ScrollControl::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  SetScrollRange(scrollBar_, SB_CTL, minimum_, maximum_, true);
  // The inner max keeps the bounds in order, which std::clamp requires: a range of 0 to -1 gives
  // 0.
  value_ = std::clamp(value_, minimum_, std::max(minimum_, maximum_));
  SetScrollPos(scrollBar_, SB_CTL, value_, true);
}

void ScrollControl::SetValue(int value) {
  value_ = value;
  Show();
}

int ScrollControl::Handle(int code, int thumb) {
  // Starts from the bar's own position, not from value_. At 95 in a range of 0 to 100 with page_
  // 10, a page down gives 105, which is stored as 100.
  int v = GetScrollPos(scrollBar_, SB_CTL);
  switch (code) {
    case SB_LINEUP: v -= 1; break;
    case SB_LINEDOWN: v += 1; break;
    case SB_PAGEUP: v -= page_; break;
    case SB_PAGEDOWN: v += page_; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: v = thumb; break;
    case SB_TOP: v = minimum_; break;
    case SB_BOTTOM: v = maximum_; break;
    default: return 1;
  }
  value_ = std::clamp(v, minimum_, std::max(minimum_, maximum_));
  Show();
  return 0;
}

void ScrollControl::Show() {
  SetScrollPos(scrollBar_, SB_CTL, value_, true);
  if (label_) SetDlgItemInt(dialog_, labelId_, value_, true);
}
