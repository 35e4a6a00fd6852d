// The size presets of the New Image / Redimension dialog and of the Resize dialog: four fixed
// sizes and two measured from the screen each time a dialog is about to open.
#pragma once

#include <span>

struct PictureSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// The screen metrics the two measured presets come from.
struct ScreenMetrics {
  int cxScreen = 0, cyScreen = 0;          // SM_CXSCREEN, SM_CYSCREEN
  int cxFullScreen = 0, cyFullScreen = 0;  // SM_CXFULLSCREEN, SM_CYFULLSCREEN
  int cyMenu = 0;                          // SM_CYMENU
};

enum class PresetKind { Fixed, Desktop, MaxClient };

struct SizePreset {
  int id;            // the radio button
  const char* text;  // its label
  PresetKind kind;
  PictureSize fixed;  // for PresetKind::Fixed
};

// Dialog 36 (New Image, Redimension): buttons 103..108.
std::span<const SizePreset> NewImagePresets();
// Dialog 33 (Resize): buttons 106..111.
std::span<const SizePreset> ResizePresets();

// The preset's size: the fixed pair, the desktop, or the full-screen client less a menu bar.
PictureSize PresetSize(const SizePreset& preset, const ScreenMetrics& screen);
// The preset of `presets` with button `id`, or null.
const SizePreset* FindPreset(std::span<const SizePreset> presets, int id);
