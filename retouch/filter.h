// Image filters on a whole picture, as the filter panel previews them: every preview filters
// the picture as it was when filtering began, and ending keeps the last preview (with the old
// picture as the undo snapshot) or puts the old picture back. Palette pictures are filtered in
// true colour and reduced back, dithered, to their colour count (the 16 Windows colours on a
// sixteen-colour screen).
#pragma once

#include "image/block.h"
#include "image/dib_image.h"
#include "settings/settings.h"

// The filter last chosen in the filter panel or run by a macro step, 0 at start-up.
int& CurrentFilterIndex();

// Pictures of this many pixels or fewer in either direction are not filtered.
constexpr int kMinFilterSide = 4;
bool CanFilter(const DIBImage& picture);

class FilterSession {
 public:
  // Takes the working copies of `picture`. False, the picture unchanged, when there is no
  // picture, it is too small to filter, or memory is short.
  bool Begin(DIBImage& picture, bool sixteenColorScreen);
  // Filters the copy taken at Begin into the picture. False only when memory is short for a
  // palette picture's reduction; the picture then shows the previous preview.
  bool Apply(const FilterSpec& spec);
  // Keep: the picture stays as last previewed and the old picture becomes the undo snapshot.
  // Discard: the old picture is put back. The working copies are freed either way.
  void End(bool keep);
  bool Active() const { return picture_ != nullptr; }

 private:
  DIBImage* picture_ = nullptr;
  bool trueColor_ = false;
  DIBImage source_;       // true colour: the picture as it was, or the palette picture widened
  DIBImage destination_;  // palette pictures: the filtered true-colour picture
  Block saved_;           // palette pictures: the picture as it was
  int colors_ = 0;
  bool windows16_ = false;
};

// Filters the whole picture at once and keeps the result. False, picture unchanged, when
// memory is short; a picture too small to filter is left as it is and counts as done.
bool FilterPicture(DIBImage& picture, const FilterSpec& spec, bool sixteenColorScreen);
