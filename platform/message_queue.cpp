// Our message queue: send, post, the waiting and the peeking pump, translation and dispatch,
// timers on the platform clock, mouse capture, activation, native input and dropped files.
// WM_PAINT and WM_TIMER are made when the queue is empty, as on Windows.
#include <algorithm>
#include <climits>

#include "platform/platform_state.h"

namespace {

// Milliseconds on the backend's clock, so a backend must be installed. Callers that can run
// without one test HaveBackend() first.
uint64_t Now() { return TheBackend().NowMs(); }

// The first invalid visible window, for a WM_PAINT.
HWND InvalidWindow() {
  // Hidden windows are passed over but stay invalid, so their WM_PAINT comes once they are
  // visible.
  for (WindowRecord* w : AllWindowRecords()) {
    if (w->invalid && IsWindowVisible(w->Handle())) return w->Handle();
  }
  return nullptr;
}

// Picks the due timer with the earliest deadline, so a short timer cannot starve a longer one. The
// pointer goes into State().timers and is good only until that vector changes.
TimerRecord* DueTimer() {
  uint64_t now = Now();
  TimerRecord* due = nullptr;
  for (TimerRecord& t : State().timers) {
    if (t.dueMs <= now && (!due || t.dueMs < due->dueMs)) due = &t;
  }
  return due;
}

// The wait to hand to ProcessNativeEvents: -1 without timers, 0 when one is already due. A timer
// due at 1500 with the clock at 1200 gives 300.
int MsUntilNextTimer() {
  if (State().timers.empty()) return -1;
  uint64_t next = UINT64_MAX;
  for (const TimerRecord& t : State().timers) next = std::min(next, t.dueMs);
  uint64_t now = Now();
  // The comparison must come before the subtraction, which is unsigned and would wrap for an
  // overdue timer.
  return next <= now ? 0 : int(std::min<uint64_t>(next - now, INT_MAX));
}

// Posted messages come first, then painting, then timers. A WM_PAINT is not used up here even with
// `remove`: it is made again until painting, ValidateRect or DispatchMessage clears the window's
// invalid flag.
bool TakeNext(MSG& msg, bool remove) {
  PlatformState& s = State();
  if (!s.queue.empty()) {
    msg = s.queue.front();
    if (remove) s.queue.pop_front();
    return true;
  }
  if (HWND hwnd = InvalidWindow()) {
    msg = MSG{hwnd, WM_PAINT, 0, 0, uint32_t(Now())};
    return true;
  }
  if (TimerRecord* t = DueTimer()) {
    msg = MSG{t->hwnd, WM_TIMER, t->id, 0, uint32_t(Now())};
    // The next deadline counts from now, so missed periods merge into one message: a 100 ms timer
    // due at 1000 but taken at 1350 is next due at 1450. The minimum of 1 stops a zero period from
    // being due again at once.
    if (remove) t->dueMs = Now() + std::max<UINT>(t->elapseMs, 1);
    return true;
  }
  return false;
}

void Activate(HWND hwnd) {
  PlatformState& s = State();
  if (s.active == hwnd) return;
  HWND previous = s.active;
  // Stored before the messages go out, so a handler that activates the same window again returns
  // early instead of recursing.
  s.active = hwnd;
  if (IsWindow(previous)) SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, 0);
  // Tested only now, because the handler of the first message may have destroyed this window.
  if (IsWindow(hwnd)) SendMessage(hwnd, WM_ACTIVATE, WA_ACTIVE, 0);
}

bool IsButtonDown(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_LBUTTONDBLCLK ||
         message == WM_RBUTTONDBLCLK;
}

}  // namespace

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w || !w->proc) return 0;
  return w->proc(hwnd, message, wParam, lParam);
}

// A null window is accepted, as WM_QUIT needs it; a window that no longer exists is refused.
bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !IsWindow(hwnd)) return false;
  State().queue.push_back(MSG{hwnd, message, wParam, lParam, HaveBackend() ? uint32_t(Now()) : 0});
  return true;
}

// The quit message joins the end of the queue, so messages posted earlier are still handled first.
void PostQuitMessage(int exitCode) { PostMessage(nullptr, WM_QUIT, WPARAM(exitCode), 0); }

BOOL GetMessage(MSG& msg) {
  while (!TakeNext(msg, true)) TheBackend().ProcessNativeEvents(MsUntilNextTimer());
  // On WM_QUIT `msg` is filled in all the same, and its wParam holds the exit code.
  return msg.message != WM_QUIT;
}

BOOL PeekMessage(MSG& msg, UINT removeFlag) {
  // Native events are fetched without waiting, and only when no posted message is left.
  if (State().queue.empty()) TheBackend().ProcessNativeEvents(0);
  return TakeNext(msg, removeFlag == PM_REMOVE);
}

size_t PendingMessageCount() { return State().queue.size(); }

bool TranslateMessage(const MSG& msg) {
  if ((msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) || msg.character == 0) return false;
  MSG ch = msg;
  ch.message = msg.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
  ch.wParam = msg.character;
  // Goes to the front, so the character is handled before input already queued behind the key,
  // such as its WM_KEYUP.
  State().queue.push_front(ch);
  return true;
}

LRESULT DispatchMessage(const MSG& msg) {
  if (!msg.hwnd) return 0;
  LRESULT result = SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
  if (msg.message == WM_PAINT) {
    // A procedure that did not paint must not get WM_PAINT for ever.
    if (WindowRecord* w = FindWindowRecord(msg.hwnd)) w->invalid = false;
  }
  return result;
}

UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs) {
  if (!IsWindow(hwnd) || id == 0) return 0;
  auto& timers = State().timers;
  auto it = std::find_if(timers.begin(), timers.end(),
                         [&](const TimerRecord& t) { return t.hwnd == hwnd && t.id == id; });
  // Setting an existing timer again replaces its period and restarts its countdown.
  TimerRecord t{hwnd, id, elapseMs, Now() + elapseMs};
  if (it == timers.end()) {
    timers.push_back(t);
  } else {
    *it = t;
  }
  return id;
}

bool KillTimer(HWND hwnd, UINT id) {
  // TakeNext makes WM_TIMER on demand, so a killed timer leaves no message of its own in the
  // queue.
  size_t removed = std::erase_if(State().timers,
                                 [&](const TimerRecord& t) { return t.hwnd == hwnd && t.id == id; });
  return removed > 0;
}

// The 32-bit value wraps after about 49.7 days; take differences in unsigned arithmetic.
uint32_t GetTickCount() { return HaveBackend() ? uint32_t(Now()) : 0; }

HWND SetCapture(HWND hwnd) {
  HWND previous = State().capture;
  State().capture = IsWindow(hwnd) ? hwnd : nullptr;
  TheBackend().CaptureChanged(State().capture);
  return previous;
}

bool ReleaseCapture() {
  State().capture = nullptr;
  TheBackend().CaptureChanged(nullptr);
  return true;
}

HWND GetCapture() { return State().capture; }

void PostMouseMessage(HWND hwnd, UINT message, POINT client, WPARAM keys) {
  HWND target = hwnd;
  HWND capture = State().capture;
  if (capture && capture != hwnd) {
    // `client` is relative to `hwnd` and must become relative to the capturing window. With client
    // origins (100, 100) and (40, 70), the point (10, 10) becomes (110, 110) on screen and then
    // (70, 40).
    ClientToScreen(hwnd, client);
    ScreenToClient(capture, client);
    target = capture;
  }
  if (!IsWindow(target)) return;
  if (!capture) {
    if (!IsWindowEnabled(target)) return;
    SendMessage(target, WM_SETCURSOR, WPARAM(HandleNumber(target)), MAKELPARAM(HTCLIENT, uint16_t(message)));
    HWND top = TopLevelOf(target);
    if (IsButtonDown(message) && top != State().active) {
      LRESULT answer = SendMessage(top, WM_MOUSEACTIVATE, WPARAM(HandleNumber(top)),
                                   MAKELPARAM(HTCLIENT, uint16_t(message)));
      // Any answer but MA_NOACTIVATE activates, even 0. MA_ACTIVATEANDEAT then drops the click
      // itself.
      if (answer != MA_NOACTIVATE) Activate(top);
      if (answer == MA_ACTIVATEANDEAT) return;
    }
  }
  // Negative coordinates occur during capture and travel as 16 bits: -5 is sent as 65531, so
  // receivers must sign-extend.
  PostMessage(target, message, keys, MAKELPARAM(uint16_t(client.x), uint16_t(client.y)));
}

void PostWheelMessage(HWND hwnd, UINT message, int delta, WPARAM keys) {
  HWND target = IsWindow(State().capture) ? State().capture : hwnd;
  if (!IsWindow(target) || !IsWindowEnabled(TopLevelOf(target))) return;
  // The signed delta sits in the high word: -120 travels as 65416.
  PostMessage(target, message, MAKEWPARAM(uint16_t(keys), uint16_t(int16_t(delta))), 0);
}

void PostKeyMessage(HWND hwnd, UINT message, int virtualKey, uint32_t character, uint32_t modifiers) {
  HWND target = IsWindow(State().focus) ? State().focus : hwnd;
  if (!IsWindow(target)) return;
  // Queued directly because PostMessage cannot carry the character, which TranslateMessage needs
  // later.
  MSG m{target, message, WPARAM(virtualKey), 0, uint32_t(Now()), character, modifiers};
  State().queue.push_back(m);
}

void NativeActivationChanged(HWND hwnd, bool active) {
  if (active) {
    // Activate ignores a repeated report for the window that is already active.
    Activate(hwnd);
  } else if (State().active == hwnd) {
    State().active = nullptr;
    SendMessage(hwnd, WM_ACTIVATE, WA_INACTIVE, 0);
  }
}

void DragAcceptFiles(HWND hwnd, bool accept) {
  if (WindowRecord* w = FindWindowRecord(hwnd)) {
    w->acceptsFiles = accept;
    NotifyBackend(hwnd, WindowChange::Style);
  }
}

void PostDroppedFiles(HWND hwnd, std::vector<std::string> files) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w || !w->acceptsFiles || files.empty()) return;
  uint32_t number = NewHandleNumber();
  // The list stays here under its number until the receiver calls DragFinish.
  State().drops[number] = std::move(files);
  PostMessage(hwnd, WM_DROPFILES, WPARAM(number), 0);
}

int DragQueryFileCount(HDROP drop) {
  auto it = State().drops.find(HandleNumber(drop));
  return it == State().drops.end() ? 0 : int(it->second.size());
}

std::string DragQueryFile(HDROP drop, int index) {
  auto it = State().drops.find(HandleNumber(drop));
  // A finished or unknown drop and an index out of range all give an empty string.
  if (it == State().drops.end() || index < 0 || size_t(index) >= it->second.size()) return {};
  return it->second[size_t(index)];
}

void DragFinish(HDROP drop) { State().drops.erase(HandleNumber(drop)); }
