// RunBatch and its table of destinations. The destinations read their files through
// QueryBatchFile, so they do not know whether a drop or a list feeds them.
#include "batch/ui/batch_driver.h"

#include "batch/batch_list.h"
#include "batch/ui/batch_compress.h"
#include "batch/ui/contact_sheet_command.h"
#include "batch/ui/file_command.h"
#include "batch/ui/print_command.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

// Each file in turn, again from the first while "SSCycle" is on. A pass in which no file
// loaded ends the show: cycling on would only ask about the same failures forever.
void RunSlideshow(HDROP drop) {
  int count = QueryBatchFileCount(drop);
  bool loadedAny = true;
  while (loadedAny) {
    loadedAny = false;
    bool cycle = TheSettings().sSCycle == 1;
    for (int i = 0; i < count && !JobStopping(); ++i) {
      bool last = i + 1 == count;
      if (!OpenFileByName(QueryBatchFile(drop, i), !last || cycle)) continue;
      loadedAny = true;
      ShowSlideshowStep(last);
    }
    if (!cycle || JobStopping()) return;
  }
}

// The Print dialog once, then each picture that loaded as a page of its own; a failed print
// stops the batch (the user has been told why).
void RunPrinting(HDROP drop) {
  if (PrintDialog(MainWindow()) != 1) return;
  int count = QueryBatchFileCount(drop);
  for (int i = 0; i < count && !JobStopping(); ++i) {
    ShowProgressMenu(menu::kLoading);
    if (!OpenFileByName(QueryBatchFile(drop, i), i + 1 < count) || JobStopping()) continue;
    ShowProgressMenu(menu::kPrinting);
    if (PrintPicture() == 0) StopJob();
  }
  RefreshTitle();
}

struct Destination {
  int code;
  const char* dropName;     // in the confirmation of drops; null: not asked
  void (*run)(HDROP drop);
};

constexpr Destination kDestinations[] = {
    {kBatchSlideshow, nullptr, RunSlideshow},
    {kBatchCompress, "Compress", RunCompression},
    {kBatchPrint, "Printer", RunPrinting},
    {kBatchContactSheet, "Contact Sheet", BuildContactSheet},
};

const Destination* FindDestination(int code) {
  for (const Destination& d : kDestinations)
    if (d.code == code) return &d;
  return nullptr;
}

// Lists are confirmed where they were built; drops are asked about here.
bool Confirmed(const Destination& d, bool realDrop) {
  if (!realDrop || !d.dropName) return true;
  return AskYesNo("Are you sure you want to drop to %s?", d.dropName) == IDYES;
}

void RunDestination(HDROP drop, bool realDrop) {
  const Destination* d = FindDestination(TheSettings().dropTo);
  if (d && Confirmed(*d, realDrop)) d->run(drop);
}

}  // namespace

int QueryBatchFileCount(HDROP drop) {
  const BatchList& list = TheBatchList();
  return list.active ? int(list.names.size()) : DragQueryFileCount(drop);
}

std::string QueryBatchFile(HDROP drop, int index) {
  const BatchList& list = TheBatchList();
  if (!list.active) return DragQueryFile(drop, index);
  return index >= 0 && size_t(index) < list.names.size() ? list.names[size_t(index)] : std::string();
}

void RunBatch(HDROP drop) {
  HWND main = MainWindow();
  bool realDrop = !TheBatchList().active;
  DragAcceptFiles(main, false);
  if (AskApplyDetached() && SaveIfChanged()) {
    BeginJob();
    RunDestination(drop, realDrop);
    EndJob();
  }
  if (drop) DragFinish(drop);
  if (!realDrop) EndBatchList();
  DragAcceptFiles(main, true);
}

void RunListBatch() {
  if (TheBatchList().active) RunBatch(nullptr);
}

void DropFilesOnMainWindow(HDROP drop, bool pictureBusy) {
  if (pictureBusy) {
    DragFinish(drop);
    return;
  }
  bool oneToOpen = TheSettings().dropTo == kBatchSlideshow && DragQueryFileCount(drop) == 1;
  if (!oneToOpen) {
    RunBatch(drop);
    return;
  }
  if (SaveIfChanged()) OpenFileByName(DragQueryFile(drop, 0));
  DragFinish(drop);
}
