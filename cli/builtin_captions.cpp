// The built-in font as a caption renderer: one line, ink 255, the font's cells scaled to the
// style's points.
#include "cli/builtin_captions.h"

#include "image/tiny_font.h"
#include "settings/settings.h"

namespace {

constexpr int kScreenDotsPerInch = 96;

// The character height a font of `points` has on that screen, rounded to the nearest pixel.
int CharacterHeight(int points) { return (points * kScreenDotsPerInch + 36) / 72; }

}  // namespace

CaptionRenderer BuiltInCaptions(const TextStyle& style) {
  int scale = TinyFontScale(CharacterHeight(style.points));
  return [scale](const std::string& text) {
    CaptionMask mask;
    mask.width = int(text.size()) * kTinyCellWidth * scale;
    mask.height = kTinyCellHeight * scale;
    mask.coverage.assign(size_t(mask.width) * size_t(mask.height), 0);
    ForEachTinyInkPixel(text, scale, [&](int x, int y) {
      mask.coverage[size_t(y) * size_t(mask.width) + size_t(x)] = 255;
    });
    return mask;
  };
}
