// The macro runner: the copies it needs are taken before the first step, so a run either
// fails with the picture untouched or goes through to the end.
#include "retouch/macro_run.h"

#include <cstring>

#include "image/dib_image.h"
#include "retouch/filter.h"
#include "retouch/filter_kernel.h"
#include "retouch/retouch_steps.h"

namespace {

struct MacroCopies {
  Block undo;                  // true colour: the picture as it was, when undo is kept
  uint8_t palette[kColorTableBytes] = {};  // palette picture: the palette as it was
  Block filterSource;          // true colour with a filter step: each filter step's source
};

bool IsFilterStep(const MacroStep& step) { return step.op == RetouchOp::ImageFilter; }

bool HasFilterStep(const MacroRetouch& macro) {
  for (const MacroStep& step : macro.steps) {
    if (IsFilterStep(step)) return true;
  }
  return false;
}

MacroStep CheckedStep(const MacroStep& step) {
  MacroStep checked = step;
  int code = int(step.op);
  for (int k = 0; k < 3; ++k) {
    if (k >= RetouchOpParamCount(code) || !RetouchOpParamInRange(code, k, step.param[k]))
      checked.param[k] = 0;
  }
  return checked;
}

bool TakeCopies(DIBImage& picture, const MacroRetouch& macro, MacroCopies& copies) {
  if (!picture.IsTrueColor()) {
    std::memcpy(copies.palette, picture.GetColorTable(), size_t(picture.GetColorCount()) * 4);
    return true;
  }
  if (picture.IsUndoEnabled()) {
    copies.undo = picture.Duplicate();
    if (!copies.undo) return false;
  }
  if (HasFilterStep(macro)) {
    copies.filterSource = picture.Duplicate();
    if (!copies.filterSource) return false;
  }
  return true;
}

// The filter reads the previous step's result and writes into the picture, which holds that
// same result, so the borders and the components it leaves keep what that step made of them.
void FilterStep(DIBImage& picture, const FilterSpec& spec, Block& source) {
  if (!CanFilter(picture)) return;
  std::memcpy(source.data(), picture.GetBlock(), source.size());
  uint64_t pixelOffset = uint64_t(picture.GetBits() - picture.GetBlock());
  ConvolveFilter(spec, source.data() + pixelOffset, picture.GetBits(), picture.Width(),
                 picture.Height(), picture.GetRowStride());
}

// True when the step changed (or may have changed) the picture.
bool RunStep(DIBImage& picture, const MacroStep& step, const FilterTable& filters,
             MacroCopies& copies) {
  if (step.op == RetouchOp::NoOperation) return false;
  if (IsFilterStep(step)) {
    if (!picture.IsTrueColor()) return false;
    CurrentFilterIndex() = step.param[0];
    FilterStep(picture, filters.filters[size_t(step.param[0])], copies.filterSource);
    return true;
  }
  RetouchStep operation;
  operation.operation = step;
  return ApplyRetouchStep(picture, operation);
}

void KeepUndo(DIBImage& picture, MacroCopies& copies) {
  if (!picture.IsUndoEnabled()) return;
  if (picture.IsTrueColor())
    picture.SetUndoPicture(std::move(copies.undo));
  else
    picture.SetUndoColorTable(copies.palette);
}

}  // namespace

MacroRunResult RunMacroRetouch(DIBImage& picture, const MacroRetouch& macro,
                               const FilterTable& filters) {
  if (!picture.HasPicture()) return MacroRunResult::NoPicture;
  ImageLock lock(picture);
  if (!lock) return MacroRunResult::NoMemory;
  MacroCopies copies;
  if (!TakeCopies(picture, macro, copies)) return MacroRunResult::NoMemory;
  bool changed = false;
  for (const MacroStep& step : macro.steps) {
    if (RunStep(picture, CheckedStep(step), filters, copies)) changed = true;
  }
  if (!changed) return MacroRunResult::Unchanged;
  KeepUndo(picture, copies);
  return MacroRunResult::Changed;
}
