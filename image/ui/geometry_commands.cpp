// Flips and quarter turns of the main picture through the picture's own geometry.
#include "image/ui/geometry_commands.h"

#include "image/dib_image.h"
#include "shell/app.h"

namespace {

void Flip(bool (DIBImage::*flip)()) {
  DIBImage& picture = MainPicture();
  if (!picture.HasPicture()) return;
  if ((picture.*flip)()) {
    MarkPictureChanged();
  } else {
    ReportNoMemoryMain();
  }
  RepaintPicture();
}

void Turn(bool clockwise) {
  DIBImage& picture = MainPicture();
  if (!picture.HasPicture()) return;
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
