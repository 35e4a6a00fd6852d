// The Edit menu's commands on the selection area and the clipboard: Cut, Copy, Paste, Delete,
// Crop, Undefine and Apply.
#pragma once

// cmd::kCopy. The area (or, without one, the whole picture) goes to the clipboard; the area
// stays where and as it is. "Not enough memory !" on failure.
void CopyCommand();
// cmd::kCut. As Copy, but the area's pixels leave the picture (the background fills their
// place, kept for Undo); without an area the picture is copied and then deleted.
void CutCommand();
// cmd::kPaste. The clipboard's picture becomes a detached area: resampled into a defined
// area, at the top-left corner of the picture without one, or the picture itself when there
// is none. Its colours are made to fit the picture. "Not enough memory !" on failure; nothing
// happens when the clipboard holds no picture.
void PasteCommand();
// cmd::kDeleteArea. With an area: the area ends (a detached copy is discarded). Without one,
// after the question about unsaved changes, the picture closes; Undo brings it back.
void DeleteAreaCommand();
// cmd::kCrop. The picture becomes the area's pixels; Undo brings the whole picture back.
void CropCommand();
// cmd::kUndefineArea and cmd::kApplyArea.
void UndefineAreaCommand();
void ApplyAreaCommand();
