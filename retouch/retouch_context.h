// The working state of one interactive retouch: the picture as it was when the retouch
// began (a copy of the whole block for a true-colour picture, of the palette for a palette
// picture) and where the previews go. Every preview computes the destination afresh from
// that source, so previews never pile up; ending the retouch keeps the result with the
// source as the undo snapshot, or puts the source back bit for bit.
//
// A dialog runs: BeginRetouch, then any number of Apply... calls (its previews and Exec), then
// EndRetouch(keep = OK). The command line and the macros do the same without a dialog.
#pragma once

#include <array>
#include <cstdint>

#include "image/block.h"
#include "image/dib_types.h"
#include "retouch/pixel_map.h"

class DIBImage;

// Which dialog runs the retouch; the numbers are the dialogs' own.
enum class ToneDialogKind : int16_t {
  ColorBalance = 31,
  Hsv = 41,
  Ycc = 42,
  Gamma = 43,
  Contrast = 44,
  SineH = 45,
  Log = 46,
  Exp = 47,
  InteractiveRgb = 48,
};

// The help topic each kind's Help button opens.
int RetouchHelpContext(ToneDialogKind kind);

struct RetouchContext {
  bool active = false;
  ToneDialogKind kind = ToneDialogKind::Gamma;
  DIBImage* picture = nullptr;  // locked from BeginRetouch to EndRetouch
  bool trueColor = false;
  // True colour: the whole block as it was, and the pixel rows in it and in the picture.
  Block source;
  const uint8_t* sourcePixels = nullptr;
  uint8_t* destinationPixels = nullptr;
  int width = 0, height = 0;
  uint32_t rowStride = 0;
  // Palette picture: the palette entries as they were, and the picture's own.
  std::array<uint8_t, kColorTableBytes> sourcePalette{};
  int paletteSize = 0;
  uint8_t* destinationPalette = nullptr;
  bool inPlace = false;  // BeginRetouchInPlace: no copy of a true-colour picture
  // Gamma only: one value and one table for all three components.
  bool lock = false;
  int helpContext = 0;
};

// The one context of the interactive retouches (only one runs at a time).
RetouchContext& TheRetouchContext();

// Starts a retouch of `picture`: locks it and copies its block (true colour, with the busy
// cursor) or its palette. False, with the picture unchanged and the context inactive, when
// there is no picture, it cannot be locked or the copy cannot be made ("Not enough memory !"
// for the caller to show), and while the context still holds a retouch that has not ended.
bool BeginRetouch(RetouchContext& context, DIBImage& picture, ToneDialogKind kind);

// Starts a retouch that works on the picture itself, for callers that never cancel and keep no
// undo (the command line): a true-colour picture is its own source, so nothing is copied and
// memory cannot run short; each Apply... then maps the picture as it stands, so only one may
// run. EndRetouch keeps the result without an undo snapshot and reports it as changed.
bool BeginRetouchInPlace(RetouchContext& context, DIBImage& picture, ToneDialogKind kind);

// Ends the retouch. Keep: the last preview stays; when it differs from the source, the
// source becomes the undo snapshot. Discard: the source is put back exactly (the block
// itself, or the palette with the display palette rebuilt). Returns whether the picture now
// differs from how it was when the retouch began, which is when it counts as changed.
bool EndRetouch(RetouchContext& context, bool keep);

// Rebuilds the picture's display palette after its entries changed.
void RebuildRetouchPalette(RetouchContext& context);

// Maps the context's source into its destination through fn (see MapPixelRows); a palette
// picture's display palette is rebuilt afterwards.
template <class PixelFn>
void MapRetouch(RetouchContext& context, PixelFn fn) {
  if (!context.active) return;
  if (context.trueColor) {
    MapPixelRows(context.sourcePixels, context.destinationPixels, context.width, context.height,
                 context.rowStride, fn);
    return;
  }
  MapPaletteEntries(context.sourcePalette.data(), context.destinationPalette, context.paletteSize,
                    fn);
  RebuildRetouchPalette(context);
}
