// The Edit commands over the facade's selection area and the clipboard transfer.
#include "image/ui/edit_commands.h"

#include "image/dib_image.h"
#include "image/ui/clipboard_transfer.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

// The area's pixels in the area copy: lifted as a copy, or as a cut, unless already detached.
bool DetachFirst(bool cut) { return AreaDetached() || DetachArea(cut); }

// Copy, and Cut with `cut`: the area copy or the picture to the clipboard.
bool CopyOut(bool cut) {
  const int format = TheSettings().copyClipbdFmt;
  if (!AreaDefined()) return CopyToClipboard(MainPicture(), format, MainWindow());
  bool detachedHere = !AreaDetached();
  if (!DetachFirst(cut)) return false;
  bool copied = CopyToClipboard(AreaCopy(), format, MainWindow());
  if (detachedHere) {
    // The same rectangle stays selected, attached again.
    UndefineArea();
    ReselectArea();
  }
  return copied;
}

void PasteIntoArea() {
  if (!DetachFirst(false)) return;
  DIBImage& copy = AreaCopy();
  if (PasteKeepingSize(copy, MainWindow()) && FitColoursTo(MainPicture(), copy)) {
    InvalidateArea();
    return;
  }
  UndefineArea();
  ReportNoMemoryMain();
}

void PasteOverPicture() {
  DIBImage& copy = AreaCopy();
  if (PasteFromClipboard(copy, MainWindow()) && FitColoursTo(MainPicture(), copy)) {
    ArmPastedArea();
    return;
  }
  copy.Clear();
  ReportNoMemoryMain();
}

void PasteAsPicture() {
  if (!PasteFromClipboard(MainPicture(), MainWindow())) {
    ReportNoMemoryMain();
    return;
  }
  MarkPictureChanged();
  SetCurrentFileName(kUntitled);
  PictureColoursChanged();
  FitWindowToPicture();
}

// The picture closes; its block stays as the undo snapshot.
void ClosePicture() {
  if (!SaveIfChanged()) return;
  DIBImage& picture = MainPicture();
  Block closed = picture.Detach();
  picture.SetUndoPicture(std::move(closed));
  FitWindowToPicture();
  SetCurrentFileName(kUntitled);
  MarkPictureSaved();
  RefreshTitle();
}

}  // namespace

void CopyCommand() {
  if (!CopyOut(false)) ReportNoMemoryMain();
}

void CutCommand() {
  if (!CopyOut(true)) {
    ReportNoMemoryMain();
    return;
  }
  DeleteAreaCommand();
}

void PasteCommand() {
  if (!ClipboardHasPicture()) return;
  if (AreaDefined()) {
    PasteIntoArea();
  } else if (MainPicture().HasPicture()) {
    PasteOverPicture();
  } else {
    PasteAsPicture();
  }
}

void DeleteAreaCommand() {
  if (AreaDefined()) {
    UndefineArea();
  } else if (MainPicture().HasPicture()) {
    ClosePicture();
  }
}

void CropCommand() {
  static bool cropping = false;
  if (cropping || !AreaDefined()) return;
  cropping = true;
  DetachFirst(false);
  if (AreaDetached()) {
    DIBImage& picture = MainPicture();
    // After a cut the whole picture is the one before the area was lifted out.
    if (AreaWasCut()) picture.Undo();
    Block whole = picture.Detach();
    picture.SetUndoPicture(std::move(whole));
    picture.Attach(AreaCopy().Detach());
    UndefineArea();
    MarkPictureChanged();
    RefreshTitle();
    FitWindowToPicture();
  }
  cropping = false;
}

void UndefineAreaCommand() { UndefineArea(); }

void ApplyAreaCommand() {
  if (AreaDetached()) ApplyArea();
}
