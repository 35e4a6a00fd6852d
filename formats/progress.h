// The progress hook as the codecs see it. The user-interface side (caption, pump, cancel) is
// behind the UiHost.
#pragma once

#include <cstdint>

class DIBImage;

// Forget the last percentage, so the next report always updates the caption.
void ProgressBegin();
// percentage = done x 100 / total; shows it when it changed, then pumps messages. False when
// the run is cancelled (the pump reported a confirmed cancel, or a handler called AbortIo):
// the format's abort routine has then run and the codec returns at once.
bool ProgressStep(DIBImage& image, int32_t done, int32_t total);
// Only pumps messages, with the same cancel check (the rows between two progress steps).
bool ProgressPump(DIBImage& image);
// The same with a ready percentage (the JPEG bridge).
bool ProgressPercent(DIBImage& image, int percent);
// Back to the normal caption.
void ProgressEnd();
