// Batch compression: each file of the job opened and saved as JPEG beside its source with the
// JPEG settings in use.
#pragma once

#include "platform/window.h"

// The files of the drop or the active list. A JPEG file of the output name that is not the
// source itself is replaced only when the user agrees (asked once per batch: replace all,
// skip those, or stop); a failed save stops the batch after that file.
void RunCompression(HDROP drop);
