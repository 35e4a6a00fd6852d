// A palette picture's retouch preview as the window shows it while a bar moves: the 256
// entries recomputed from the retouch source, the display palette rebuilt and the picture
// repainted through the Qt backend (offscreen), at two picture sizes.
#include <benchmark/benchmark.h>

#include "retouch/retouch_context.h"
#include "retouch/tone_retouch.h"
#include "shell/app.h"
#include "viewer_program.h"

namespace {

// arg: picture width; the height is three quarters of it.
void BM_PalettePreviewRepaint(benchmark::State& state) {
  HWND main = bench::StartViewerProgram();
  DIBImage& picture = MainPicture();
  int width = int(state.range(0));
  bench::MakePhoto(picture, width, width * 3 / 4);
  picture.ConvertDepth(256, false, false);
  FitWindowToPicture();
  // Only a shown window paints.
  ShowWindow(main, SW_SHOWNORMAL);
  RECT client{};
  GetClientRect(main, client);
  state.counters["client_pixels"] = double(client.right) * client.bottom;
  RetouchContext& context = TheRetouchContext();
  BeginRetouch(context, picture, ToneDialogKind::Gamma);
  int value = 0;
  for (auto _ : state) {
    ApplyGamma(context, value++ % 300, 0, 0);
    RepaintPictureNow();
  }
  EndRetouch(context, false);
}
BENCHMARK(BM_PalettePreviewRepaint)->Arg(640)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
