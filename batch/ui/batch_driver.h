// The batch driver: runs the files of a drop or of the active batch list through the
// destination "DropTo" names, as one job (slideshow, batch compression, printing or the
// contact sheet).
#pragma once

#include <string>

#include "platform/window.h"

// The files of the job: the active batch list, else the drop.
int QueryBatchFileCount(HDROP drop);
std::string QueryBatchFile(HDROP drop, int index);

// Settles the picture, runs the destination over the files as one job, then releases the
// list or the drop. A real drop to another destination than the slideshow is confirmed first.
void RunBatch(HDROP drop);
// cmd::kRunBatch: the active batch list; nothing without one.
void RunListBatch();
// Files dropped on the main window: one file for the slideshow opens like File Open, anything
// else runs as a batch. Refused (the drop released) while the picture is busy.
void DropFilesOnMainWindow(HDROP drop, bool pictureBusy);
