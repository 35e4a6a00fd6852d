// One table from a macro operation to its dialog kind and its Apply function, so a step runs
// exactly the arithmetic the dialog previews.
#include "retouch/retouch_steps.h"

#include "image/dib_image.h"
#include "retouch/color_adjust.h"
#include "retouch/gray_negative.h"
#include "retouch/retouch_context.h"
#include "retouch/tone_retouch.h"

namespace {

using Params = std::array<int, 3>;

struct OperationEntry {
  RetouchOp op;
  ToneDialogKind kind;
  void (*apply)(RetouchContext& context, const Params& p);
};

const OperationEntry kOperations[] = {
    {RetouchOp::GammaCorrection, ToneDialogKind::Gamma,
     [](RetouchContext& c, const Params& p) { ApplyGamma(c, p[0], p[1], p[2]); }},
    {RetouchOp::ColorBalance, ToneDialogKind::ColorBalance,
     [](RetouchContext& c, const Params& p) { ApplyColorBalance(c, p[0], p[1], p[2]); }},
    {RetouchOp::ContrastEnhance, ToneDialogKind::Contrast,
     [](RetouchContext& c, const Params& p) { ApplyContrast(c, p[0]); }},
    {RetouchOp::HsvEnhance, ToneDialogKind::Hsv,
     [](RetouchContext& c, const Params& p) { ApplyHsv(c, p[0], p[1], p[2]); }},
    {RetouchOp::YccEnhance, ToneDialogKind::Ycc,
     [](RetouchContext& c, const Params& p) { ApplyYcc(c, p[0], p[1], p[2]); }},
    {RetouchOp::ExpEnhance, ToneDialogKind::Exp,
     [](RetouchContext& c, const Params& p) { ApplyExp(c, p[0]); }},
    {RetouchOp::LogEnhance, ToneDialogKind::Log,
     [](RetouchContext& c, const Params& p) { ApplyLog(c, p[0]); }},
    {RetouchOp::SineHEnhance, ToneDialogKind::SineH,
     [](RetouchContext& c, const Params& p) { ApplySineH(c, p[0]); }},
};

const OperationEntry* FindOperation(RetouchOp op) {
  for (const OperationEntry& entry : kOperations) {
    if (entry.op == op) return &entry;
  }
  return nullptr;
}

bool ApplyOperation(DIBImage& picture, const RetouchStep& step) {
  if (step.operation.op == RetouchOp::NoOperation) return picture.HasPicture();
  const OperationEntry* entry = FindOperation(step.operation.op);
  if (!entry) return false;
  RetouchContext context;
  if (!BeginRetouchInPlace(context, picture, entry->kind)) return false;
  context.lock = step.lockGamma;
  entry->apply(context, step.operation.param);
  EndRetouch(context, true);
  return true;
}

}  // namespace

bool ApplyRetouchStep(DIBImage& picture, const RetouchStep& step) {
  switch (step.kind) {
    case RetouchStep::Kind::Grayscale: return Grayscale(picture);
    case RetouchStep::Kind::Negative: return Negative(picture);
    case RetouchStep::Kind::Operation: break;
  }
  return ApplyOperation(picture, step);
}
