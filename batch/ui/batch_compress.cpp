// The compression loop of the batch driver. Saves are atomic, so a cancelled or failed save
// leaves no half-written JPEG file and whatever file had the name before.
#include "batch/ui/batch_compress.h"

#include <string>

#include "batch/jpeg_output.h"
#include "batch/ui/batch_driver.h"
#include "batch/ui/file_command.h"
#include "image/dib_image.h"
#include "shell/app.h"

namespace {

enum class Existing { NotAsked, Replace, Skip };

// Asked at the first output name taken by another file; the answer holds for the batch.
Existing AskAboutExisting(const std::string& output) {
  switch (AskYesNoCancel("%s exists already.\n\nYes: replace the existing JPEG files of this batch.\n"
                         "No: keep them and skip their pictures.\nCancel: stop the batch.",
                         output.c_str())) {
    case IDYES: return Existing::Replace;
    case IDNO: return Existing::Skip;
    default:
      StopJob();
      return Existing::Skip;
  }
}

// The loaded picture saved as `output`; its own format stays what its file is.
void SaveAsJpeg(const std::string& source, const std::string& output) {
  DIBImage& picture = MainPicture();
  ShowProgressMenu(menu::kCompressing);
  BeginBusy();
  SetCurrentFileName(source);
  SetProgressFileName(output);
  FormatCode own = picture.GetFormatCode();
  picture.SetFormatCode(FormatCode::Jpeg);
  if (!picture.SaveFile(output)) StopJob();
  picture.SetFormatCode(own);
  EndBusy();
}

}  // namespace

void RunCompression(HDROP drop) {
  int count = QueryBatchFileCount(drop);
  Existing existing = Existing::NotAsked;
  for (int i = 0; i < count && !JobStopping(); ++i) {
    const std::string source = QueryBatchFile(drop, i);
    ShowProgressMenu(menu::kLoading);
    if (!OpenFileByName(source, i + 1 < count) || JobStopping()) continue;
    const std::string output = JpegNameBeside(source);
    if (WouldReplaceAnotherFile(source, output)) {
      if (existing == Existing::NotAsked) existing = AskAboutExisting(output);
      if (existing != Existing::Replace) continue;
    }
    SaveAsJpeg(source, output);
  }
  RefreshTitle();
}
