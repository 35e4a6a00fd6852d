// Flips and quarter turns of the main picture, or of the selection area's pixels when an area
// is defined, through the picture's own geometry.
#include "image/ui/geometry_commands.h"

#include "image/dib_image.h"
#include "shell/app.h"

namespace {

// With an area: its pixels in the area copy (lifted as a copy unless already detached). False
// when they could not be lifted.
bool AreaPixelsReady() { return AreaDetached() || DetachArea(false); }

void FlipArea(bool (DIBImage::*flip)()) {
  if (!AreaPixelsReady()) return;
  if (!(AreaCopy().*flip)()) ReportNoMemoryMain();
  InvalidateArea();
}

void Flip(bool (DIBImage::*flip)()) {
  DIBImage& picture = MainPicture();
  if (!picture.HasPicture()) return;
  if (AreaDefined()) {
    FlipArea(flip);
    return;
  }
  if ((picture.*flip)()) {
    MarkPictureChanged();
  } else {
    ReportNoMemoryMain();
  }
  RepaintPicture();
}

void TurnArea(bool clockwise) {
  if (!AreaPixelsReady()) return;
  if (!AreaCopy().Rotate(clockwise)) {
    UndefineArea();
    ReportNoMemoryMain();
    return;
  }
  ReCentreAreaAfterTurn();
}

void Turn(bool clockwise) {
  DIBImage& picture = MainPicture();
  if (!picture.HasPicture()) return;
  if (AreaDefined()) {
    TurnArea(clockwise);
    return;
  }
  if (picture.Rotate(clockwise)) {
    MarkPictureChanged();
    RefreshTitle();
  } else {
    ReportNoMemoryMain();
  }
  FitWindowToPicture();
}

}  // namespace

void FlipHorizontalCommand() { Flip(&DIBImage::FlipHorizontal); }

void FlipVerticalCommand() { Flip(&DIBImage::FlipVertical); }

void RotateLeftCommand() { Turn(false); }

void RotateRightCommand() { Turn(true); }
