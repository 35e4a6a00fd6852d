// The thumbnail Multiple File Open shows for the focused file: a 24-megapixel JPEG decoded at
// the library's smallest scale and fitted into the preview box, in gray (the default) and in
// colour.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_pictures.h"
#include "image/dib_image.h"
#include "settings/settings.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
// The preview area less its margin, as the dialog measures it with the usual dialog font.
constexpr int kBoxWidth = 177;
constexpr int kBoxHeight = 118;

// arg: 1 for the gray thumbnail ("ImagePreviewGray" on), 0 for colour.
void BM_PreviewThumbnailJpeg24Mp(benchmark::State& state) {
  std::string path = bench::ScratchPath("preview.jpg");
  {
    DIBImage photo;
    if (!bench::MakePhoto(photo, kWidth, kHeight)) {
      state.SkipWithError("no memory for the photograph");
      return;
    }
    photo.SetFormatCode(FormatCode::Jpeg);
    photo.SaveFile(path);
  }
  TheSettings().imagePreviewGray = int(state.range(0));
  DIBImage thumbnail;
  for (auto _ : state) {
    thumbnail.LoadThumbnail(path, kBoxWidth, kBoxHeight);
    if (!thumbnail.HasPicture()) {
      state.SkipWithError("no thumbnail");
      break;
    }
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_PreviewThumbnailJpeg24Mp)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
