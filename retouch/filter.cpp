// The filter working copies: the picture as it was, widened to true colour for a palette
// picture, and the reduction back after each preview.
#include "retouch/filter.h"

#include <utility>

#include "retouch/filter_kernel.h"

namespace {

// Filters pictures from an untouched copy, so previews do not build on each other. Begin takes the
// copies, Apply may then run repeatedly, and End settles which picture stays. A true-colour
// picture is written directly; a palette picture goes through a widened copy and is quantized
// again.
bool Convolve(const FilterSpec& spec, const DIBImage& source, DIBImage& destination) {
  ImageLock sourceLock(source), destinationLock(destination);
  if (!sourceLock || !destinationLock) return false;
  ConvolveFilter(spec, source.GetBits(), destination.GetBits(), source.Width(), source.Height(),
                 source.GetRowStride());
  return true;
}

}  // namespace

int& CurrentFilterIndex() {
  static int index = 0;
  return index;
}

bool CanFilter(const DIBImage& picture) {
  // Strictly greater: a side of 4 is refused, and a 5 x 5 picture has just its centre pixel
  // filtered.
  return picture.HasPicture() && picture.Width() > kMinFilterSide &&
         picture.Height() > kMinFilterSide;
}

bool FilterSession::Begin(DIBImage& picture, bool sixteenColorScreen) {
  // Closes a session still open, keeping its last preview.
  End(true);
  if (!CanFilter(picture)) return false;
  trueColor_ = picture.IsTrueColor();
  if (trueColor_) {
    source_.Attach(picture.Duplicate());
    if (!source_.HasPicture()) return false;
  } else {
    saved_ = picture.Duplicate();
    source_.Attach(picture.Duplicate());
    if (!saved_ || !source_.ConvertDepth(0, false, false)) {
      // picture_ is still null here, so this frees the copies without touching the picture.
      End(false);
      return false;
    }
    // Copied rather than left blank, because the convolution skips the border and switched-off
    // components, which must show the original values.
    destination_.Attach(source_.Duplicate());
    if (!destination_.HasPicture()) {
      End(false);
      return false;
    }
    colors_ = sixteenColorScreen ? 16 : picture.GetColorCount();
    windows16_ = sixteenColorScreen;
  }
  // Set last, as it marks the session active. The picture is not owned and must outlive the
  // session's use of it.
  picture_ = &picture;
  return true;
}

bool FilterSession::Apply(const FilterSpec& spec) {
  if (!picture_) return false;
  if (trueColor_) return Convolve(spec, source_, *picture_);
  if (!Convolve(spec, source_, destination_)) return false;
  DIBImage reduced;
  if (!reduced.QuantizeFrom(destination_, colors_, true, windows16_)) return false;
  picture_->Attach(reduced.Detach());  // the undo snapshot stays
  return true;
}

void FilterSession::End(bool keep) {
  if (picture_) {
    Block old = trueColor_ ? source_.Detach() : std::move(saved_);
    if (keep)
      picture_->SetUndoPicture(std::move(old));
    else
      picture_->Attach(std::move(old));
  }
  picture_ = nullptr;
  source_.Clear();
  destination_.Clear();
  saved_.Reset();
}

bool FilterPicture(DIBImage& picture, const FilterSpec& spec, bool sixteenColorScreen) {
  if (!CanFilter(picture)) return picture.HasPicture();
  FilterSession session;
  if (!session.Begin(picture, sixteenColorScreen)) return false;
  bool applied = session.Apply(spec);
  // A failed Apply puts the old picture back.
  session.End(applied);
  return applied;
}
