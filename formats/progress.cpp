// The codec side of the progress hook: the percentage shown in the caption, the message pump
// that keeps the program responsive, and the point where a requested cancel ends the codec.
#include "formats/progress.h"

#include "base/ui_host.h"
#include "formats/codec.h"
#include "image/dib_image.h"

namespace {

// The percentage last put in the caption; -1 after ProgressBegin so the next one shows.
int lastPercent = -1;

bool Report(DIBImage& image, int percent) {
  if (percent != lastPercent) {
    lastPercent = percent;
    Host().ShowProgress(percent);
  }
  return ProgressPump(image);
}

}  // namespace

void ProgressBegin() { lastPercent = -1; }

bool ProgressPump(DIBImage& image) {
  bool goOn = Host().PumpPendingMessages();
  if (!goOn) image.AbortIo();
  if (goOn && !image.IsIoCancelled()) return true;
  FinishCancelledRun(image);
  return false;
}

bool ProgressStep(DIBImage& image, int32_t done, int32_t total) {
  int percent = total > 0 ? int(int64_t(done) * 100 / total) : 0;
  return Report(image, percent);
}

bool ProgressPercent(DIBImage& image, int percent) { return Report(image, percent); }

void ProgressEnd() { Host().RestoreCaption(); }
