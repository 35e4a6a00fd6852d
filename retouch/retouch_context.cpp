// BeginRetouch and EndRetouch: taking the source copy, and handing it back to the picture as
// the undo snapshot or as the restored picture; or, in place, no copy at all.
#include "retouch/retouch_context.h"

#include <cstring>
#include <utility>

#include "base/process_record.h"
#include "image/dib_image.h"

namespace {

struct KindHelp {
  ToneDialogKind kind;
  int helpContext;
};

// Searched by kind, so the order is free; a kind added to the enum without a row here gets help
// context 0.
constexpr KindHelp kHelpContexts[] = {
    {ToneDialogKind::Gamma, 48},    {ToneDialogKind::ColorBalance, 44},
    {ToneDialogKind::Contrast, 43}, {ToneDialogKind::Exp, 47},
    {ToneDialogKind::Log, 51},      {ToneDialogKind::SineH, 50},
    {ToneDialogKind::Hsv, 62},      {ToneDialogKind::Ycc, 63},
    {ToneDialogKind::InteractiveRgb, 75},
};

bool BeginTrueColor(RetouchContext& context, DIBImage& picture) {
  context.destinationPixels = picture.GetBits();
  if (context.inPlace) {
    context.sourcePixels = picture.GetBits();
  } else {
    context.source = picture.Duplicate();  // with the busy cursor
    if (!context.source) return false;
    // The copy covers the whole block, while the pixel rows begin some way into it; the same
    // offset finds them in the copy.
    uint64_t pixelOffset = uint64_t(picture.GetBits() - picture.GetBlock());
    context.sourcePixels = context.source.data() + pixelOffset;
  }
  context.width = picture.Width();
  context.height = picture.Height();
  context.rowStride = picture.GetRowStride();
  return true;
}

// The entries are copied even for an in-place retouch, so here each Apply starts from the old
// palette. The destination points into the picture's own table, so a mapping writes straight to
// it.
void BeginPalette(RetouchContext& context, DIBImage& picture) {
  context.paletteSize = picture.GetColorCount();
  std::memcpy(context.sourcePalette.data(), picture.GetColorTable(),
              size_t(context.paletteSize) * 4);
  context.destinationPalette = picture.GetColorTable();
}

// Compares bytes rather than noting whether a preview ran, so a retouch that maps everything to
// itself counts as unchanged. It needs the source copy, which an in-place true-colour retouch
// doesn't have; EndRetouch returns before calling it in that case.
bool DiffersFromSource(const RetouchContext& context) {
  if (context.trueColor) {
    const uint8_t* now = context.picture->GetBlock();
    return std::memcmp(context.source.data(), now, context.source.size()) != 0;
  }
  return std::memcmp(context.sourcePalette.data(), context.destinationPalette,
                     size_t(context.paletteSize) * 4) != 0;
}

bool Begin(RetouchContext& context, DIBImage& picture, ToneDialogKind kind, bool inPlace) {
  // Must come before the reset below, which would otherwise discard the source copy and picture
  // pointer of a retouch still running.
  if (context.active) return false;
  context = RetouchContext{};
  if (!picture.HasPicture() || !picture.Lock()) return false;
  context.inPlace = inPlace;
  context.kind = kind;
  context.helpContext = RetouchHelpContext(kind);
  context.picture = &picture;
  context.trueColor = picture.IsTrueColor();
  // The picture is already locked here, so a failed copy has to unlock it before the context is
  // cleared.
  if (context.trueColor && !BeginTrueColor(context, picture)) {
    picture.Unlock();
    context = RetouchContext{};
    return false;
  }
  if (!context.trueColor) BeginPalette(context, picture);
  // Set last, once the pointers and sizes are filled in, because MapRetouch and EndRetouch rely on
  // this flag alone.
  context.active = true;
  return true;
}

}  // namespace

int RetouchHelpContext(ToneDialogKind kind) {
  for (const KindHelp& entry : kHelpContexts) {
    if (entry.kind == kind) return entry.helpContext;
  }
  return 0;
}

RetouchContext& TheRetouchContext() { return ProcessRecord<RetouchContext>(); }

bool BeginRetouch(RetouchContext& context, DIBImage& picture, ToneDialogKind kind) {
  return Begin(context, picture, kind, false);
}

bool BeginRetouchInPlace(RetouchContext& context, DIBImage& picture, ToneDialogKind kind) {
  return Begin(context, picture, kind, true);
}

bool EndRetouch(RetouchContext& context, bool keep) {
  if (!context.active) return false;
  DIBImage& picture = *context.picture;
  // `keep` has no effect here: the picture already holds the result, and the answer is true even
  // if no byte changed.
  if (context.inPlace) {
    picture.Unlock();
    context = RetouchContext{};
    return true;
  }
  // Reads the picture's own memory, so it runs before Unlock. On a discard the comparison is
  // skipped.
  bool changed = keep && DiffersFromSource(context);
  picture.Unlock();
  // The block is moved, not copied, into the picture or its undo snapshot. If the result is kept
  // but equals the source, neither happens and the reset below frees the copy.
  if (context.trueColor) {
    if (!keep)
      picture.Attach(std::move(context.source));
    else if (changed)
      picture.SetUndoPicture(std::move(context.source));
  } else {
    uint8_t table[kColorTableBytes] = {};
    std::memcpy(table, context.sourcePalette.data(), size_t(context.paletteSize) * 4);
    if (!keep)
      picture.SetColorTable(table);
    else if (changed)
      picture.SetUndoColorTable(table);
  }
  // Clears `active`, so a second EndRetouch returns false and the next BeginRetouch is accepted.
  context = RetouchContext{};
  return changed;
}

// Has no check of its own: the context must hold a picture, as it does between begin and end.
void RebuildRetouchPalette(RetouchContext& context) { context.picture->RebuildPalette(); }
