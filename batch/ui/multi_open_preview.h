// The preview of Multiple File Open: the thumbnail of the file under a list's caret, fitted
// into the preview area less a 3-pixel margin, drawn centred in a black frame with a white
// edge below and to the right.
#pragma once

#include <string>

#include "platform/dialog.h"

class DIBImage;

// The thumbnail on show; it lives for the whole run, its picture only while the dialog shows it.
DIBImage& PreviewImage();

// Decodes the file at `path` (empty: none) into the preview for the preview area `area`.
void LoadPreview(HWND area, const std::string& path);

// Paints the preview area: nothing but the button face with the preview off; light grey
// without a thumbnail; else the framed thumbnail on light grey.
void PaintPreview(const DRAWITEMSTRUCT& item, bool previewOn);
