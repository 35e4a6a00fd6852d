// The Add Text preview through the Qt backend (offscreen, installed fonts): the block's pixels
// copied back from the picture and the text drawn into a 1000 x 1000 block and stamped, as
// every change in the dialog does, for each direction.
#include <benchmark/benchmark.h>

#include "image/ui/add_text_dialog.h"
#include "platform/dialog.h"
#include "settings/settings.h"
#include "shell/app.h"
#include "viewer_program.h"

namespace {

constexpr int kSide = 1000;

// arg: direction (0 horizontal, 1 up, 2 down).
void BM_AddTextPreview(benchmark::State& state) {
  bench::StartViewerProgram();
  DIBImage& picture = MainPicture();
  bench::MakePhoto(picture, kSide + 200, kSide + 100);
  TextStyle& style = TheSettings().normalStyle;
  style.text = "Ombrix writes this text block into the picture, word-wrapped\r\nover several lines";
  style.points = 36;
  style.opaque = 1;
  style.direction = int(state.range(0));
  AddTextDialogState& s = TheAddTextDialogState();
  s.rect = {50, 50, 50 + kSide - 1, 50 + kSide - 1};
  s.pictureWidth = picture.Width();
  s.pictureHeight = picture.Height();
  s.palette.clear();
  AreaCopy().CreateFromRegion(picture, s.rect.left, s.rect.top, s.rect.right, s.rect.bottom);
  HWND dialog = CreateDialogParam(dlg::kAddText, MainWindow(), TADDTEXTDLGPROC);
  for (auto _ : state) RenderTextPreview(dialog, true);
  DestroyWindow(dialog);
  UndefineArea();
}
BENCHMARK(BM_AddTextPreview)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
