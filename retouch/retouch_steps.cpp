// One table from a macro operation to its dialog kind and its Apply function, so a step runs
// exactly the arithmetic the dialog previews; filters, curves and macros through the same
// functions as their dialogs and the macro runner.
#include "retouch/retouch_steps.h"

#include <cctype>
#include <charconv>

#include "image/dib_image.h"
#include "retouch/color_adjust.h"
#include "retouch/filter.h"
#include "retouch/gray_negative.h"
#include "retouch/macro_run.h"
#include "retouch/retouch_context.h"
#include "retouch/tone_retouch.h"

namespace {

using Params = std::array<int, 3>;

// Ties a macro operation to the dialog kind its context is opened with and to the function that
// maps the picture.
struct OperationEntry {
  RetouchOp op;
  ToneDialogKind kind;
  void (*apply)(RetouchContext& context, const Params& p);
};

// Operations with a single value read p[0] and ignore the other two. NoOperation and ImageFilter
// have no row: ApplyOperation answers the first before searching, and the second is refused
// because the search finds nothing.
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

// Uses a local context rather than the shared one, so it neither disturbs nor is blocked by the
// state of an interactive retouch.
bool ApplyOperation(DIBImage& picture, const RetouchStep& step) {
  // Doing nothing succeeds as long as there is a picture to do it to.
  if (step.operation.op == RetouchOp::NoOperation) return picture.HasPicture();
  const OperationEntry* entry = FindOperation(step.operation.op);
  if (!entry) return false;
  RetouchContext context;
  if (!BeginRetouchInPlace(context, picture, entry->kind)) return false;
  // Has to stand between the two calls: beginning resets the context, which would clear the flag,
  // and ApplyGamma reads it when it builds its tables.
  context.lock = step.lockGamma;
  entry->apply(context, step.operation.param);
  // Releases the picture's lock. The result is true in place, so success is reported without
  // looking at it.
  EndRetouch(context, true);
  return true;
}

// The Gamma kind only labels the context; no gamma is computed, since the curves go directly to
// ApplyToneTables.
bool ApplyCurves(DIBImage& picture, const ToneTables& curves) {
  RetouchContext context;
  if (!BeginRetouchInPlace(context, picture, ToneDialogKind::Gamma)) return false;
  ApplyToneTables(context, curves);
  EndRetouch(context, true);
  return true;
}

bool ApplyFilter(DIBImage& picture, const std::string& reference) {
  const FilterTable& filters = TheSettings().filters;
  int index = FindFilter(filters, reference);
  // The index test comes first, so -1 is never converted to size_t and used as a subscript.
  return index >= 0 && FilterPicture(picture, filters.filters[size_t(index)], false);
}

// Each tone or colour step of the macro comes back through ApplyRetouchStep as Kind::Operation, so
// a macro can't start another macro.
bool ApplyMacro(DIBImage& picture, const std::string& reference) {
  const Settings& settings = TheSettings();
  int index = FindMacro(settings.macros, reference);
  if (index < 0) return false;
  MacroRunResult result =
      RunMacroRetouch(picture, settings.macros.macros[size_t(index)], settings.filters);
  // A macro that had nothing to do still counts as applied; only a missing picture or short memory
  // fails.
  return result == MacroRunResult::Changed || result == MacroRunResult::Unchanged;
}

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The casts matter: std::tolower is undefined for negative values other than EOF, which a
    // plain char above 127 can be.
    if (std::tolower(uint8_t(a[i])) != std::tolower(uint8_t(b[i]))) return false;
  }
  return true;
}

// An index when the whole reference is a decimal number, else the entry named so.
template <class Entries, class NameOf>
int FindEntry(const Entries& entries, const std::string& reference, NameOf nameOf) {
  // A reference that is wholly a number is settled as an index and never tried as a name: "12" in
  // a table of 8 gives -1 even if an entry is called "12". "12b" stops before the end, and a
  // number too large for int reports an error, so both go on to the name search.
  int index = -1;
  const char* end = reference.data() + reference.size();
  auto [last, error] = std::from_chars(reference.data(), end, index);
  if (error == std::errc() && last == end && !reference.empty())
    return index >= 0 && size_t(index) < entries.size() ? index : -1;
  // Exact matches are tried over the whole table before case is ignored. With entries "Blur" and
  // "blur", the reference "blur" finds index 1, while "BLUR" finds index 0.
  for (size_t i = 0; i < entries.size(); ++i) {
    if (nameOf(entries[i]) == reference) return int(i);
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    if (EqualNoCase(nameOf(entries[i]), reference)) return int(i);
  }
  return -1;
}

}  // namespace

// Operation, the default kind, leaves the switch and is handled after it, so every path returns a
// value. The macro runner also enters here for its steps other than filters.
bool ApplyRetouchStep(DIBImage& picture, const RetouchStep& step) {
  switch (step.kind) {
    case RetouchStep::Kind::Grayscale: return Grayscale(picture);
    case RetouchStep::Kind::Negative: return Negative(picture);
    case RetouchStep::Kind::Filter: return ApplyFilter(picture, step.reference);
    case RetouchStep::Kind::Curves: return ApplyCurves(picture, step.curves);
    case RetouchStep::Kind::Macro: return ApplyMacro(picture, step.reference);
    case RetouchStep::Kind::Operation: break;
  }
  return ApplyOperation(picture, step);
}

// The index is a position in the table as it now stands, so it must be looked up again if entries
// are moved.
int FindFilter(const FilterTable& table, const std::string& reference) {
  return FindEntry(table.filters, reference, [](const FilterSpec& f) { return f.name; });
}

int FindMacro(const MacroTable& table, const std::string& reference) {
  return FindEntry(table.macros, reference, [](const MacroRetouch& m) { return m.name; });
}
