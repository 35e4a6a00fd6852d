// The headless backend: windows exist only as records and pixel surfaces; modal dialogs are
// answered by the scripts a test gave; waiting moves the manual clock to the next timer.
#include <sstream>

#include "platform/dialog.h"
#include "platform/headless/headless.h"

// Plays the user for dialogs under test. Each DialogScript call queues an action that looks up its
// control only when it runs, so a script can be written before the dialog exists. ModalBegin pairs
// an opening dialog with a script and a record and pushes it on a stack; each wait in
// ProcessNativeEvents then runs one step of the topmost dialog, after a snapshot of its controls
// on the first wait. With no modal dialog open, waiting advances the manual clock instead.
DialogScript& DialogScript::Type(int id, const std::string& text) {
  return Do([id, text](HWND dialog) { NativeTextChanged(GetDlgItem(dialog, id), text); });
}

DialogScript& DialogScript::Press(int id) {
  return Do([id](HWND dialog) {
    HWND button = GetDlgItem(dialog, id);
    if (button) {
      NativeButtonClicked(button);
    } else {
      // Without such a control the dialog still gets the command a click would send, so ids it
      // handles without a button can be pressed too.
      PostMessage(dialog, WM_COMMAND, MAKEWPARAM(uint16_t(id), BN_CLICKED), 0);
    }
  });
}

DialogScript& DialogScript::Click(int id, int x, int y) {
  return Do([id, x, y](HWND dialog) {
    HWND control = GetDlgItem(dialog, id);
    NativeControlPressed(control, WM_LBUTTONDOWN, {x, y}, MK_LBUTTON);
    NativeButtonClicked(control);
  });
}

DialogScript& DialogScript::Choose(int id, int index) {
  return Do([id, index](HWND dialog) { NativeSelectionChanged(GetDlgItem(dialog, id), index, true); });
}

DialogScript& DialogScript::Scroll(int id, int code, int thumb) {
  return Do([id, code, thumb](HWND dialog) { PostScrollAction(GetDlgItem(dialog, id), SB_CTL, code, thumb); });
}

DialogScript& DialogScript::Close() {
  return Do([](HWND dialog) { PostMessage(dialog, WM_CLOSE); });
}

DialogScript& DialogScript::Do(std::function<void(HWND)> action) {
  steps.push_back(std::move(action));
  return *this;
}

std::string OpenedDialog::DrawnText(int id) const {
  auto it = controls.find(id);
  if (it == controls.end()) return {};
  std::string joined;
  // The break is added only once there is text before it: "A" and "B" give two lines, while an
  // empty first text adds none.
  for (const std::string& t : it->second.drawnTexts) joined += (joined.empty() ? "" : "\n") + t;
  return joined;
}

HeadlessPlatform::HeadlessPlatform() { InstallBackend(this); }

HeadlessPlatform::~HeadlessPlatform() {
  // Windows go while this backend is still installed, so their teardown can still reach it.
  DestroyAllWindows();
  InstallBackend(nullptr);
}

DialogScript& HeadlessPlatform::WhenDialogOpens(int templateId) {
  // Held by pointer, so the reference returned stays good when more scripts are queued and when
  // ModalBegin moves this one out; it ends with the dialog's entry in `modals_`.
  scripts_[templateId].push_back(std::make_unique<DialogScript>());
  return *scripts_[templateId].back();
}

const SoftSurface* HeadlessPlatform::SurfaceOf(HWND hwnd) const {
  auto it = surfaces_.find(HandleNumber(hwnd));
  return it == surfaces_.end() ? nullptr : &it->second;
}

COLORREF HeadlessPlatform::PixelAt(HWND hwnd, int x, int y) const {
  const SoftSurface* s = SurfaceOf(hwnd);
  return s ? s->At(x, y) : 0;
}

// Indexing creates an empty surface, so SurfaceOf finds one before anything is drawn.
void HeadlessPlatform::WindowCreated(HWND hwnd) { surfaces_[HandleNumber(hwnd)]; }

void HeadlessPlatform::WindowDestroyed(HWND hwnd) { surfaces_.erase(HandleNumber(hwnd)); }

std::unique_ptr<DrawingContext> HeadlessPlatform::CreateWindowDC(HWND hwnd) {
  SoftSurface& surface = surfaces_[HandleNumber(hwnd)];
  RECT client;
  GetClientRect(hwnd, client);
  // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
  surface.Resize(client.right, client.bottom);
  return std::make_unique<SoftDC>(surface);
}

std::unique_ptr<DrawingContext> HeadlessPlatform::CreateMeasuringDC() {
  scratch_.Resize(1, 1);
  return std::make_unique<SoftDC>(scratch_);
}

void HeadlessPlatform::ScrollSurface(HWND hwnd, int dx, int dy) {
  auto it = surfaces_.find(HandleNumber(hwnd));
  if (it == surfaces_.end()) return;
  SoftSurface& s = it->second;
  // Writing to a copy keeps source pixels intact until they are read. With dy = -2, row 0 takes
  // row 2, and the two bottom rows, having no source, keep their old pixels.
  std::vector<COLORREF> moved = s.pixels;
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      int fromX = x - dx, fromY = y - dy;
      if (fromX >= 0 && fromY >= 0 && fromX < s.width && fromY < s.height) {
        moved[size_t(y) * size_t(s.width) + size_t(x)] = s.At(fromX, fromY);
      }
    }
  }
  s.pixels = std::move(moved);
}

TextMask HeadlessPlatform::RenderTextMask(const LOGFONT* font, const std::string& text) {
  return TinyTextMask(font, text);
}

TextMask HeadlessPlatform::RenderTextBlock(const LOGFONT* font, const std::string& text,
                                           int width, int height, UINT flags) {
  return TinyTextBlock(font, text, width, height, flags);
}

bool HeadlessPlatform::ShowHelpPage(const std::string& pageFile) {
  helpPages.push_back(pageFile);
  helpOpen = true;
  return true;
}

void HeadlessPlatform::ModalBegin(HWND dialog) {
  Modal modal;
  modal.dialog = dialog;
  int id = GetDialogTemplateId(dialog);
  // The dialog's own queue goes first; the queue under 0 serves when that one is missing or used
  // up.
  for (int key : {id, 0}) {
    auto it = scripts_.find(key);
    if (it != scripts_.end() && !it->second.empty()) {
      modal.script = std::move(it->second.front());
      it->second.pop_front();
      break;
    }
  }
  OpenedDialog opened;
  opened.templateId = id;
  opened.scripted = modal.script != nullptr;
  openedDialogs.push_back(opened);
  // An index, because `openedDialogs` may reallocate when a nested dialog opens.
  modal.record = openedDialogs.size() - 1;
  modals_.push_back(std::move(modal));
}

void HeadlessPlatform::ModalEnd(HWND dialog) {
  // Only the topmost dialog can end; a call for another one leaves the stack as it is.
  if (!modals_.empty() && modals_.back().dialog == dialog) modals_.pop_back();
}

void HeadlessPlatform::Snapshot(Modal& modal) {
  OpenedDialog& opened = openedDialogs[modal.record];
  opened.caption = GetWindowText(modal.dialog);
  for (HWND child : GetChildWindows(modal.dialog)) {
    WindowRecord* w = FindWindowRecord(child);
    ControlSnapshot c;
    c.className = w->className;
    c.text = w->text;
    c.visible = w->visible;
    c.enabled = w->enabled;
    c.check = w->check;
    c.items = w->items;
    c.selection = w->currentSelection;
    c.scroll = w->scroll;
    if (const SoftSurface* s = SurfaceOf(child)) c.drawnTexts = s->texts;
    // Among controls sharing an id, the last one listed is kept.
    opened.controls[w->controlId] = c;
  }
  modal.snapshotTaken = true;
}

void HeadlessPlatform::ProcessNativeEvents(int timeoutMs) {
  // A zero timeout is only a poll: no step runs and the clock stands still.
  if (timeoutMs == 0) return;
  if (modals_.empty()) {
    WaitIdle(timeoutMs);
    return;
  }
  Modal& modal = modals_.back();
  if (!modal.snapshotTaken) Snapshot(modal);
  if (modal.script && !modal.script->steps.empty()) {
    // The step leaves the queue before it runs, since it may open a nested dialog. That grows
    // `modals_` and can move its entries, so `modal` is not touched after the call.
    auto step = std::move(modal.script->steps.front());
    modal.script->steps.pop_front();
    step(modal.dialog);
    return;
  }
  // Nobody will answer this dialog: close it, and end it when closing does not.
  if (modal.closeAttempts++ == 0) {
    if (!modal.script) unscriptedDialogs.push_back(GetDialogTemplateId(modal.dialog));
    PostMessage(modal.dialog, WM_CLOSE);
  } else {
    EndDialog(modal.dialog, IDCANCEL);
  }
}

void HeadlessPlatform::WaitIdle(int timeoutMs) {
  // The sign is tested first, as a negative timeout would turn huge when cast. Waits add up: with
  // a limit of 3600000 and 3599000 used, 1000 more still fits and 1001 stops the loop.
  if (timeoutMs > 0 && idleWaitedMs_ + uint64_t(timeoutMs) <= idleLimitMs) {
    nowMs_ += uint64_t(timeoutMs);
    idleWaitedMs_ += uint64_t(timeoutMs);
    return;
  }
  ++idleStops;
  // The next loop starts with the full allowance again.
  idleWaitedMs_ = 0;
  PostQuitMessage(-1);
}
