// The preset tables of the two size dialogs and the measured sizes.
#include "image/size_presets.h"

namespace {

// Two constant tables pair radio button ids with sizes, PresetSize turns an entry into pixels
// using metrics the caller has measured, and FindPreset leads from a button back to its entry. The
// ids overlap between the tables: 106 is 1280 x 1024 in the first and 640 x 480 in the second, so
// a lookup needs the table of its own dialog.
const SizePreset kNewImagePresets[] = {
    {103, "640 x &480", PresetKind::Fixed, {640, 480}},
    {104, "800 x &600", PresetKind::Fixed, {800, 600}},
    {105, "1024 x &768", PresetKind::Fixed, {1024, 768}},
    {106, "1280 x &1024", PresetKind::Fixed, {1280, 1024}},
    {107, "&Desktop size", PresetKind::Desktop, {}},
    {108, "&Max client size", PresetKind::MaxClient, {}},
};

const SizePreset kResizePresets[] = {
    {106, "640 x &480", PresetKind::Fixed, {640, 480}},
    {107, "800 x &600", PresetKind::Fixed, {800, 600}},
    {108, "1024 x &768", PresetKind::Fixed, {1024, 768}},
    {109, "1280 x &1024", PresetKind::Fixed, {1280, 1024}},
    {110, "Fit to &desktop", PresetKind::Desktop, {}},
    {111, "Fit to &max client", PresetKind::MaxClient, {}},
};

}  // namespace

std::span<const SizePreset> NewImagePresets() { return kNewImagePresets; }

std::span<const SizePreset> ResizePresets() { return kResizePresets; }

PictureSize PresetSize(const SizePreset& preset, const ScreenMetrics& screen) {
  switch (preset.kind) {
    case PresetKind::Desktop:
      return {screen.cxScreen, screen.cyScreen};
    case PresetKind::MaxClient:
      // Only the height gives up a menu bar: 1920 x 1017 with a 20 pixel menu becomes 1920 x 997.
      return {screen.cxFullScreen, screen.cyFullScreen - screen.cyMenu};
    case PresetKind::Fixed:
      break;
  }
  return preset.fixed;
}

const SizePreset* FindPreset(std::span<const SizePreset> presets, int id) {
  for (const SizePreset& preset : presets)
    if (preset.id == id) return &preset;
  return nullptr;
}
