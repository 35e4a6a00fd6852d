// Paste of a 24-megapixel picture through the Qt backend on a private X server, from the Paste
// command to the new picture painted: copied by the viewer itself in each "CopyClipbdFmt"
// form, and offered by another program (xclip) as PNG and as BMP. Beside them, what decoding
// the same PNG costs Qt alone, the floor of the PNG paste, and what Copy costs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "../../tests/desktop/x_session.h"
#include "../bench_pictures.h"
#include "base/process_record.h"
#include "image/ui/clipboard_transfer.h"
#include "platform/clipboard.h"
#include "platform/qt/qt_platform.h"
#include "platform/window.h"
#include "resources/commands.h"
#include "shell/app.h"
#include "shell/main_commands.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

// The X server and the viewer on it, started once per process; without a server (Ok() false)
// the viewer is not started.
XSession* StartViewerOnX() {
  static XSession* session = [] {
    auto* x = new XSession(1920, 1080);  // lives to the end of the process
    if (!x->Ok()) return x;
    setenv("DISPLAY", x->Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("OMBRIX_INI", bench::ScratchPath("paste.ini").c_str(), 1);
    std::atexit([] { std::remove(bench::ScratchPath("paste.ini").c_str()); });
    static int argc = 1;
    static char name[] = "ombrix-bench-paste";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    ResetProcessRecords();
    new QtPlatform;
    StartArguments arguments;
    arguments.executablePath = "/opt/ombrix/bin/ombrix";
    StartUp(arguments);
    return x;
  }();
  return session;
}

bool ViewerReady(benchmark::State& state) {
  XSession* x = StartViewerOnX();
  if (x->Ok()) return true;
  state.SkipWithError(x->Problem().c_str());
  return false;
}

// Paste with no picture open, as the user does it, until the new picture is painted.
void PasteAndShow() {
  DispatchCommand(MainWindow(), cmd::kPaste, 0);
  UpdateWindow(MainWindow());
  QCoreApplication::processEvents();
}

void TimePastes(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    MainPicture().Clear();
    FitWindowToPicture();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    PasteAndShow();
    if (MainPicture().Width() != kWidth) {
      state.SkipWithError("the paste did not give the picture");
      break;
    }
  }
  MainPicture().Clear();
}

// Waits until the clipboard offers a picture (another program's offer arrives as an event).
bool WaitForOffer() {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    QCoreApplication::processEvents();
    if (ClipboardHasPicture()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// arg: "CopyClipbdFmt" (140 packed DIB, 139 device-dependent).
void BM_PasteOwnCopy(benchmark::State& state) {
  if (!ViewerReady(state)) return;
  DIBImage picture;
  bench::MakePhoto(picture, kWidth, kHeight);
  if (!CopyToClipboard(picture, int(state.range(0)), MainWindow())) {
    state.SkipWithError("Copy failed");
    return;
  }
  TimePastes(state);
}
BENCHMARK(BM_PasteOwnCopy)->Arg(kCopyDeviceIndependent)->Arg(kCopyDeviceDependent)->Unit(benchmark::kMillisecond)->UseRealTime();

// Copy of the same picture, for comparison: what it costs to make the offer.
void BM_CopyOwnPicture(benchmark::State& state) {
  if (!ViewerReady(state)) return;
  DIBImage picture;
  bench::MakePhoto(picture, kWidth, kHeight);
  for (auto _ : state) benchmark::DoNotOptimize(CopyToClipboard(picture, int(state.range(0)), MainWindow()));
}
BENCHMARK(BM_CopyOwnPicture)->Arg(kCopyDeviceIndependent)->Arg(kCopyDeviceDependent)->Unit(benchmark::kMillisecond)->UseRealTime();

// The photograph as a file of `format` ("PNG", "BMP") in memory-backed storage.
std::string PhotoFile(const char* format) {
  std::string path = bench::ScratchPath((std::string("paste.") + format).c_str());
  static bool written[2] = {};
  bool& done = written[format[0] == 'P' ? 0 : 1];
  if (!done) {
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    for (int y = 0; y < kHeight; ++y) {
      uint8_t* row = image.scanLine(y);
      for (int x = 0; x < kWidth; ++x) {
        uint8_t bgr[3];
        bench::PhotoPixel(x, y, bgr);
        row[3 * x] = bgr[2];
        row[3 * x + 1] = bgr[1];
        row[3 * x + 2] = bgr[0];
      }
    }
    done = image.save(QString::fromStdString(path), format);
    std::atexit([] {
      std::remove(bench::ScratchPath("paste.PNG").c_str());
      std::remove(bench::ScratchPath("paste.BMP").c_str());
    });
  }
  return path;
}

// arg: 0 image/png, 1 image/bmp, as xclip offers them.
void BM_PasteFromOtherProgram(benchmark::State& state) {
  if (!ViewerReady(state)) return;
  bool png = state.range(0) == 0;
  std::string file = PhotoFile(png ? "PNG" : "BMP");
  OpenClipboard(MainWindow());
  EmptyClipboard();
  CloseClipboard();
  ChildProcess xclip({"/usr/bin/xclip", "-quiet", "-selection", "clipboard", "-t", png ? "image/png" : "image/bmp",
                      "-i", file},
                     {"DISPLAY=" + StartViewerOnX()->Display()});
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  if (!WaitForOffer()) {
    state.SkipWithError("xclip's picture is not offered (Debian: xclip)");
    return;
  }
  TimePastes(state);
}
BENCHMARK(BM_PasteFromOtherProgram)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Qt decoding the same PNG file from memory: what a PNG paste cannot go below.
void BM_QtDecodePng(benchmark::State& state) {
  if (!ViewerReady(state)) return;
  std::string file = PhotoFile("PNG");
  QFile in(QString::fromStdString(file));
  in.open(QIODevice::ReadOnly);
  QByteArray bytes = in.readAll();
  for (auto _ : state) {
    QImage image = QImage::fromData(bytes, "PNG");
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["file_MB"] = double(bytes.size()) / 1e6;
}
BENCHMARK(BM_QtDecodePng)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
