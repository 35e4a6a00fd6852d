// StampTextBlock: font, two-level mask of the layout box, stamp.
#include "shell/text_block.h"

#include "image/dib_image.h"
#include "image/stamp_text.h"

namespace {

struct AlignmentFlag {
  int alignment;
  UINT flag;
};
constexpr AlignmentFlag kAlignmentFlags[] = {{1, DT_LEFT}, {0, DT_CENTER}, {2, DT_RIGHT}};

}  // namespace

// Searches by value, not by position: the table's order is not the numbering (0 is centred).
UINT TextAlignmentFlags(int alignment) {
  for (const AlignmentFlag& a : kAlignmentFlags)
    if (a.alignment == alignment) return a.flag;
  return DT_CENTER;
}

bool StampTextBlock(DIBImage& target, const TextStyle& style) {
  if (!target.HasPicture()) return false;
  BoxSize box = TextBoxSize(style.direction, target.Width(), target.Height());
  HFONT font = CreateTextFont(style);
  if (!font) return false;
  // DT_NOPREFIX keeps an ampersand in the text as a character instead of an underline mark.
  TextMask mask = RenderTextBlock(font, style.text, box.width, box.height,
                                  DT_WORDBREAK | DT_NOPREFIX | TextAlignmentFlags(style.alignment));
  // Deleted before the mask is examined, so both the failing and the stamping path release the
  // font.
  DeleteFont(font);
  if (mask.coverage.empty()) return false;
  // The view only points into `mask`, which must stay alive until StampText returns.
  TextMaskView view{mask.width, mask.height, mask.coverage.data()};
  return target.StampText(style, view, nullptr) == 0;
}
