// The selection area's entries of the facade: its state, lifting its pixels out of the picture
// and applying them back, ending it, and the question before an operation on the whole picture.
#include "shell/selection/area_operations.h"

#include "image/dib_image.h"
#include "settings/settings.h"
#include "shell/app.h"
#include "shell/area_state.h"
#include "shell/selection/area_frame.h"
#include "shell/shell_hooks.h"
#include "shell/view_scroller.h"

namespace {

// A snapshot for Undo when undo is on; `taken` false when it is off. Null with `taken` true:
// memory was short.
Block UndoSnapshot(bool& taken) {
  taken = TheSettings().enableUndo == 1;
  return taken ? MainPicture().Duplicate() : Block{};
}

// Undo exchanged the picture: an attached area no longer marks what the user chose, and the
// snapshot of a cut is spent.
void AfterPictureExchanged(const DIBImage& image) {
  if (&image != &MainPicture()) return;
  AreaState& a = TheAreaState();
  a.cutSnapshot = false;
  if (a.Defined() && !a.Detached()) EndArea();
}

}  // namespace

bool AreaDefined() { return TheAreaState().Defined(); }

bool AreaDetached() { return TheAreaState().Detached(); }

RECT GetAreaRect() { return TheAreaState().rect; }

RECT AreaClientRect(const RECT& area) {
  int sx = 0, sy = 0;
  GetScrollPosition(sx, sy);
  return {area.left - sx, area.top - sy, area.right + 1 - sx, area.bottom + 1 - sy};
}

void RepaintNow(const RECT& client) {
  InvalidateRect(MainWindow(), &client, false);
  UpdateWindow(MainWindow());
}

void ShowAreaCaption() { SetWindowText(MainWindow(), AreaCaption(TheAreaState().rect)); }

void InvalidateArea() {
  RECT client = AreaClientRect(TheAreaState().rect);
  InvalidateRect(MainWindow(), &client, false);
}

void SetAreaRect(int left, int top, int right, int bottom) {
  AreaState& a = TheAreaState();
  if (a.Defined()) {
    HideAreaFrame();
    InvalidateArea();
  }
  a.rect = {left, top, right, bottom};
  if (a.Defined()) {
    DrawAreaFrame();
    InvalidateArea();
  }
}

void EndArea() {
  AreaState& a = TheAreaState();
  KillTimer(MainWindow(), kAreaTimer);
  HideAreaFrame();
  a.detachedOffset = 0;
  a.mode = AreaMode::None;
  a.frameHidden = false;
  a.cutSnapshot = false;
}

bool DetachArea(bool cut) {
  AreaState& a = TheAreaState();
  if (!a.Defined()) return false;
  if (a.Detached()) return true;
  DIBImage& picture = MainPicture();
  HideAreaFrame();
  BeginBusy();
  bool lifted = AreaCopy().CreateFromRegion(picture, a.rect.left, a.rect.top, a.rect.right, a.rect.bottom);
  bool snapshotWanted = false;
  Block snapshot = lifted && cut ? UndoSnapshot(snapshotWanted) : Block{};
  EndBusy();
  // A cut that could not be undone would lose the pixels under the area for good.
  if (!lifted || (snapshotWanted && !snapshot)) {
    AreaCopy().Clear();
    ReportNoMemoryMain();
    return false;
  }
  a.detachedOffset = kDetachedOffset;
  if (cut) {
    MarkPictureChanged();
    picture.FillRect(a.rect);
    InvalidateArea();
    if (snapshotWanted) {
      picture.SetUndoPicture(std::move(snapshot));
      a.cutSnapshot = true;
    }
  }
  return true;
}

bool ApplyArea() {
  AreaState& a = TheAreaState();
  DIBImage& picture = MainPicture();
  BeginBusy();
  // After a cut the picture's undo already holds the picture before the area was lifted.
  bool snapshotWanted = false;
  Block snapshot = a.cutSnapshot ? Block{} : UndoSnapshot(snapshotWanted);
  bool applied = !(snapshotWanted && !snapshot) &&
                 picture.CopyRegion(a.rect.left, a.rect.top, AreaCopy(), 0, 0, a.rect.right - a.rect.left,
                                    a.rect.bottom - a.rect.top);
  EndBusy();
  if (!applied) {
    ReportNoMemoryMain();
    return false;
  }
  InvalidateArea();
  AreaCopy().Clear();
  if (snapshotWanted) picture.SetUndoPicture(std::move(snapshot));
  EndArea();
  MarkPictureChanged();
  return true;
}

void UndefineArea() {
  AreaState& a = TheAreaState();
  if (!a.Defined()) return;
  bool detached = a.Detached();
  EndArea();
  if (!detached) return;
  AreaCopy().Clear();
  InvalidateArea();
}

void ReselectArea() {
  TheAreaState().mode = AreaMode::Idle;
  SetTimer(MainWindow(), kAreaTimer, kAreaTimerMs);
}

bool AreaWasCut() { return TheAreaState().cutSnapshot; }

bool AskApplyDetached() {
  AreaState& a = TheAreaState();
  if (!a.Defined()) return true;
  if (!a.Detached()) {
    EndArea();
    return true;
  }
  switch (AskYesNoCancel("Apply detached selection area ?")) {
    case IDCANCEL: return false;
    case IDYES: return ApplyArea();
    default: UndefineArea(); return true;
  }
}

void ReCentreAreaAfterTurn() {
  Rect turned = AreaAfterTurn(TheAreaState().rect);
  SetAreaRect(turned.left, turned.top, turned.right, turned.bottom);
}

void ArmPastedArea() {
  AreaState& a = TheAreaState();
  const DIBImage& copy = AreaCopy();
  SetAreaRect(0, 0, copy.Width() - 1, copy.Height() - 1);
  InvalidateArea();
  a.mode = AreaMode::Idle;
  a.detachedOffset = kDetachedOffset;
  SetTimer(MainWindow(), kAreaTimer, kAreaTimerMs);
}

void InstallSelectionHooks() {
  ShellHooks& hooks = TheShellHooks();
  hooks.pictureExchanged = AfterPictureExchanged;
  hooks.areaFrameChanged = [] { SetFrameThickness(TheSettings().thickAreaFrame == 1); };
}
