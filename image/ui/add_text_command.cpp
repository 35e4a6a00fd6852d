// AddTextCommand: the block's rectangle, its pixels lifted into the area copy as a detached
// area, then the dialog renders the text into it.
#include "image/ui/add_text_command.h"

#include <algorithm>

#include "image/dib_image.h"
#include "image/ui/add_text_dialog.h"

namespace {

constexpr RECT kDefaultBlock = {0, 0, 200, 200};

// The selection's rectangle, or the default block; false when the user cancelled the question
// about a detached area. An attached area ends quietly.
bool TakeBlockRect(RECT& rect) {
  rect = kDefaultBlock;
  if (!AreaDefined()) return true;
  rect = GetAreaRect();
  if (AreaDetached()) return AskApplyDetached();
  UndefineArea();
  return true;
}

RECT ClampedIntoPicture(const RECT& r, int width, int height) {
  int left = std::clamp(int(std::min(r.left, r.right)), 0, width - 1);
  int top = std::clamp(int(std::min(r.top, r.bottom)), 0, height - 1);
  int right = std::clamp(int(std::max(r.left, r.right)), left, width - 1);
  int bottom = std::clamp(int(std::max(r.top, r.bottom)), top, height - 1);
  return {left, top, right, bottom};
}

std::vector<RgbQuad> PaletteOf(const DIBImage& picture) {
  ImageLock lock(picture);
  const auto* table = reinterpret_cast<const RgbQuad*>(picture.GetColorTable());
  if (!table) return {};
  return std::vector<RgbQuad>(table, table + picture.GetColorCount());
}

}  // namespace

void AddTextCommand() {
  DIBImage& picture = MainPicture();
  if (!picture.HasPicture()) return;
  RECT rect;
  if (!TakeBlockRect(rect)) return;
  rect = ClampedIntoPicture(rect, picture.Width(), picture.Height());

  BeginBusy();
  bool built = AreaCopy().CreateFromRegion(picture, rect.left, rect.top, rect.right, rect.bottom);
  EndBusy();
  if (!built) {
    ReportNoMemoryMain();
    return;
  }
  // A detached area at the block's place.
  ArmPastedArea();
  SetAreaRect(rect.left, rect.top, rect.right, rect.bottom);
  InvalidateArea();

  AddTextDialogState& s = TheAddTextDialogState();
  s.rect = rect;
  s.pictureWidth = picture.Width();
  s.pictureHeight = picture.Height();
  s.palette = picture.IsTrueColor() ? std::vector<RgbQuad>{} : PaletteOf(picture);
  RunDialog(dlg::kAddText, MainWindow(), TADDTEXTDLGPROC);
}
