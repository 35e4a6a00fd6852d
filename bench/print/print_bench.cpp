// Printing a 24-megapixel picture to a PDF page through Qt Print Support: the document, the
// one stretched picture fitted to the page, and the file written.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPrinter>
#include <cstdio>
#include <cstdlib>

#include "../bench_pictures.h"
#include "image/dib_image.h"
#include "platform/qt/qt_printer.h"

namespace {

void BM_PrintToPdfPage(benchmark::State& state) {
  DIBImage picture;
  bench::MakePhoto(picture, 6000, 4000);
  std::string path = bench::ScratchPath("print.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path));
  printer.setResolution(int(state.range(0)));
  for (auto _ : state) {
    auto dc = CreateQtPrinterDC(printer);
    int w = dc->GetDeviceCaps(HORZRES), h = w * 4000 / 6000;
    ImageLock lock(picture);
    bool ok = dc->StartDoc("bench") &&
              dc->StretchDIB({0, 0, w, h}, {0, 0, 6000, 4000}, DibView{picture.GetHeader(), picture.GetBits()}) &&
              dc->EndPage() && dc->EndDoc();
    if (!ok) state.SkipWithError("printing failed");
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_PrintToPdfPage)->Arg(300)->Arg(1200)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
