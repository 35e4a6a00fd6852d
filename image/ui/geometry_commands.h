// The Edit menu's flips and quarter turns of the main picture.
#pragma once

// cmd::kFlipHorizontal, cmd::kFlipVertical. Mirrors the picture left to right or top to
// bottom, keeps the old one for Undo and marks the picture changed; "Not enough memory !" and
// the picture unchanged when memory is short. The client area is repainted either way. With a
// selection area only its pixels are mirrored (lifted out first).
void FlipHorizontalCommand();
void FlipVerticalCommand();

// cmd::kRotateLeft, cmd::kRotateRight. A quarter turn counter-clockwise or clockwise, kept for
// Undo; the caption shows the exchanged sides and the window is fitted to the turned picture.
// "Not enough memory !" and the picture unchanged when memory is short. With a selection area
// only its pixels turn (lifted out first), around the area's centre; when that fails the area
// is dropped.
void RotateLeftCommand();
void RotateRightCommand();
