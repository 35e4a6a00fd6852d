// The message queue on the headless backend: send and post, the WM_PAINT and WM_TIMER made
// when the queue is empty, the manual clock, WM_QUIT, mouse capture and key translation.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless.h"
#include "platform/window.h"

namespace {

// Kept in step with seenLParams: RecordingProc adds one entry to each per recorded message. Both
// are globals, so SetUp empties them for each test.
std::vector<UINT> seen;
std::vector<LPARAM> seenLParams;

LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Records only the kinds the tests compare. Other messages, such as those sent while a window is
  // created or shown, would otherwise turn up in the exact lists expected below.
  if (message >= WM_USER || message == WM_TIMER || message == WM_PAINT || message == WM_CHAR ||
      message == WM_LBUTTONDOWN || message == WM_KEYDOWN) {
    seen.push_back(message);
    seenLParams.push_back(lParam);
  }
  // WM_PAINT is passed on too: the default handling validates the window, without which Drain
  // would get WM_PAINT again and again.
  return DefWindowProc(hwnd, message, wParam, lParam);
}

class QueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seen.clear();
    seenLParams.clear();
    WNDCLASS c;
    c.lpszClassName = "QueueTest";
    c.lpfnWndProc = RecordingProc;
    ASSERT_TRUE(RegisterClass(c));
    window = CreateWindow("QueueTest", "w", WS_OVERLAPPEDWINDOW, 100, 100, 200, 150, nullptr, 0);
    ASSERT_TRUE(window);
  }
  // Dispatches everything that is waiting now.
  void Drain() {
    // PeekMessage returns at once when nothing is due, so unlike GetMessage this loop does not
    // wait for a timer. It does not call TranslateMessage either, so a test that wants WM_CHAR
    // calls it itself.
    MSG msg;
    while (PeekMessage(msg, PM_REMOVE)) DispatchMessage(msg);
  }
  HeadlessPlatform platform;
  HWND window = nullptr;
};

TEST_F(QueueTest, PostedMessagesArriveInOrderAndSendIsImmediate) {
  PostMessage(window, WM_USER + 1);
  PostMessage(window, WM_USER + 2);
  SendMessage(window, WM_USER + 3);
  // The sent message is recorded before any draining, because SendMessage calls the window
  // procedure directly and passes the two posted ones.
  EXPECT_EQ(seen, (std::vector<UINT>{WM_USER + 3}));
  Drain();
  EXPECT_EQ(seen, (std::vector<UINT>{WM_USER + 3, WM_USER + 1, WM_USER + 2}));
}

TEST_F(QueueTest, PaintComesAfterPostedMessagesAndOnlyWhileInvalid) {
  ShowWindow(window, SW_SHOW);
  PostMessage(window, WM_USER);
  Drain();
  // The window became invalid before WM_USER was posted, yet WM_PAINT comes last, since it is made
  // only once no posted message is left.
  EXPECT_EQ(seen, (std::vector<UINT>{WM_USER, WM_PAINT}));
  seen.clear();
  Drain();
  EXPECT_TRUE(seen.empty()) << "a validated window gets no second WM_PAINT";
  InvalidateRect(window, nullptr, false);
  // UpdateWindow delivers the paint itself, so no Drain is needed before the check.
  UpdateWindow(window);
  EXPECT_EQ(seen, (std::vector<UINT>{WM_PAINT}));
}

TEST_F(QueueTest, TimersFollowTheManualClock) {
  SetTimer(window, 2, 100);
  platform.AdvanceClock(99);
  Drain();
  EXPECT_TRUE(seen.empty());
  platform.AdvanceClock(1);
  Drain();
  EXPECT_EQ(seen, (std::vector<UINT>{WM_TIMER})) << "one WM_TIMER per period, however long the wait";
  platform.AdvanceClock(250);
  // The clock now stands at 350, past the periods ending at 200 and 300. Timer messages are made
  // when the queue is read, so killing the timer before Drain leaves none to deliver.
  KillTimer(window, 2);
  Drain();
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(QueueTest, WaitingWithATimerMovesTheClockToIt) {
  SetTimer(window, 3, 5000);
  uint64_t before = platform.NowMs();
  MSG msg;
  // With nothing else waiting, GetMessage moves the manual clock forward to the timer's due time,
  // so five seconds pass without a real delay.
  ASSERT_TRUE(GetMessage(msg));
  EXPECT_EQ(msg.message, WM_TIMER);
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_EQ(platform.NowMs() - before, 5000u);
}

TEST_F(QueueTest, GetMessageReturnsZeroForQuitAndIdleWaitEndsWithQuit) {
  PostQuitMessage(7);
  MSG msg;
  EXPECT_FALSE(GetMessage(msg));
  EXPECT_EQ(msg.wParam, 7u);
  EXPECT_EQ(msg.hwnd, nullptr);
  // The first call used up the quit message. With no timer and nothing queued, a second wait could
  // not end, so the backend returns false with -1 in wParam and counts it in idleStops.
  EXPECT_FALSE(GetMessage(msg)) << "nothing can ever arrive: the wait ends";
  EXPECT_EQ(int(msg.wParam), -1);
  EXPECT_EQ(platform.idleStops, 1);
}

TEST_F(QueueTest, CaptureSendsMouseMessagesToTheCapturingWindowInItsCoordinates) {
  HWND other = CreateWindow("QueueTest", "o", WS_OVERLAPPEDWINDOW, 400, 300, 100, 100, nullptr, 0);
  ShowWindow(window, SW_SHOW);
  ShowWindow(other, SW_SHOW);
  Drain();
  seen.clear();
  seenLParams.clear();
  SetCapture(window);
  PostMouseMessage(other, WM_LBUTTONDOWN, {5, 6}, MK_LBUTTON);
  MSG msg;
  ASSERT_TRUE(PeekMessage(msg, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, window);
  // The expected point goes from the other window's client area through the screen to the
  // capturing one. The windows lie 300 and 200 pixels apart, so with equal frames (5, 6) becomes
  // (305, 206).
  POINT screen{5, 6};
  ClientToScreen(other, screen);
  POINT expected = screen;
  ScreenToClient(window, expected);
  EXPECT_EQ(GET_X_LPARAM(msg.lParam), expected.x);
  EXPECT_EQ(GET_Y_LPARAM(msg.lParam), expected.y);
}

TEST_F(QueueTest, TranslateMessageQueuesTheCharacterRightAfterItsKey) {
  PostKeyMessage(window, WM_KEYDOWN, 'R', 0x12, MK_CONTROL);
  PostMessage(window, WM_USER);
  MSG msg;
  ASSERT_TRUE(PeekMessage(msg, PM_REMOVE));
  EXPECT_TRUE(TranslateMessage(msg));
  DispatchMessage(msg);
  Drain();
  // WM_USER was already waiting when the key was translated. A character added at the end of the
  // queue would come after it.
  EXPECT_EQ(seen, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_USER}));
}

TEST_F(QueueTest, DestroyedWindowsLeaveNoTimersAndRejectPosts) {
  SetTimer(window, 1, 10);
  DestroyWindow(window);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(PostMessage(window, WM_USER));
  // Well past the 10 ms period, so a timer that survived its window would show up in the
  // PeekMessage below.
  platform.AdvanceClock(100);
  MSG msg;
  EXPECT_FALSE(PeekMessage(msg, PM_REMOVE));
}

}  // namespace

namespace {

TEST_F(QueueTest, ScrollWindowMovesThePixelsAndInvalidatesWhatItUncovered) {
  ShowWindow(window, SW_SHOW);
  // Uses up the paint caused by showing the window, so that the WM_PAINT at the end can come only
  // from the scroll.
  Drain();
  HDC dc = GetDC(window);
  dc->FillRect({0, 0, 10, 10}, RGB(1, 2, 3));
  ReleaseDC(window, dc);
  ScrollWindow(window, 5, 0);
  // Moved right by 5, the filled columns 0 to 9 land on 5 to 14, so x = 12 shows what was at x =
  // 7. The uncovered strip is x = 0 to 4.
  EXPECT_EQ(platform.PixelAt(window, 12, 3), RGB(1, 2, 3));
  EXPECT_EQ(platform.PixelAt(window, 2, 3), RGB(1, 2, 3)) << "left as it was until repainted";
  seen.clear();
  Drain();
  EXPECT_EQ(seen, std::vector<UINT>{WM_PAINT});
}

RECT paintedRect;

LRESULT PaintRectProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
  PAINTSTRUCT ps;
  // This procedure does not hand WM_PAINT to DefWindowProc, so BeginPaint has to validate the
  // window. It also reports the area still to be painted in rcPaint.
  BeginPaint(hwnd, ps);
  paintedRect = ps.rcPaint;
  EndPaint(hwnd, ps);
  return 0;
}

struct ValidateCase {
  const char* name;
  RECT valid;
  bool paints;
  // Compared only when paints is true.
  RECT painted;
};

class ValidateRectTest : public ::testing::TestWithParam<ValidateCase> {};

// A frameless 200 x 150 window whose whole client waits for a repaint.
TEST_P(ValidateRectTest, ValidatingPartOfThePendingRepaintKeepsTheRest) {
  HeadlessPlatform platform;
  WNDCLASS c;
  c.lpszClassName = "ValidateRectTest";
  c.lpfnWndProc = PaintRectProc;
  ASSERT_TRUE(RegisterClass(c));
  HWND window = CreateWindow("ValidateRectTest", "w", WS_POPUP, 0, 0, 200, 150, nullptr, 0);
  ASSERT_TRUE(window);
  ShowWindow(window, SW_SHOW);
  // Finishes the first paint, so the pending area is exactly what the next call invalidates.
  UpdateWindow(window);
  InvalidateRect(window, nullptr, false);
  ValidateRect(window, &GetParam().valid);
  // Reset after that first paint, which also wrote here. No real client rectangle has these
  // values, so they show that no WM_PAINT came.
  paintedRect = RECT{-1, -1, -1, -1};
  UpdateWindow(window);
  if (GetParam().paints) {
    EXPECT_EQ(paintedRect, GetParam().painted);
  } else {
    EXPECT_EQ(paintedRect, (RECT{-1, -1, -1, -1})) << "nothing was left to paint";
  }
}

// rcPaint is a single rectangle. Validating a band across the full width or height trims it: rows
// 0 to 99 done leaves 100 to 149. A piece in the middle leaves a rest whose bounds are still the
// whole client.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateRectTest,
    ::testing::Values(ValidateCase{"all", {0, 0, 200, 150}, false, {}},
                      ValidateCase{"top_band", {0, 0, 200, 100}, true, {0, 100, 200, 150}},
                      ValidateCase{"bottom_band", {0, 40, 200, 150}, true, {0, 0, 200, 40}},
                      ValidateCase{"left_band", {0, 0, 150, 150}, true, {150, 0, 200, 150}},
                      ValidateCase{"middle_keeps_all", {50, 50, 100, 100}, true, {0, 0, 200, 150}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
