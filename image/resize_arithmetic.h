// The arithmetic of the Resize dialog, for the dialog procedure to call: sizes kept in the
// picture's aspect, the ratio scroll bars (position <-> ratio <-> size), the ratio labels and
// the check of a typed size. All products are 64-bit; a side kept in the aspect is never 0.
#pragma once

#include <optional>
#include <string>

#include "image/size_presets.h"

// Largest side a size field of the Resize and New Image dialogs accepts.
constexpr int kMaxDialogSide = 32767;

// round(other x side / current side), at least 1: the other side of `current` scaled to a
// new width (HeightForWidth) or height (WidthForHeight).
int HeightForWidth(PictureSize current, int width);
int WidthForHeight(PictureSize current, int height);

// The size a target (a preset or typed size) gives: unlocked the target itself; locked the
// largest size of the picture's aspect that the target box holds (a preset is a box the
// picture is fitted into).
PictureSize TargetSize(PictureSize current, PictureSize target, bool keepAspect);

// A side from a ratio bar position 0..200: below 100 round(current x p / 100); 100 the side
// itself; above it current x (1 + (p - 100) / 10), truncated (110 doubles, 200 is 11 times).
int SideForPosition(int current, int position);
// The bar position for a ratio new / current: 100 for 1, trunc(r x 100) below 1, 200 above
// 10, else trunc((r - 1) x 10 + 0.5) + 100.
int PositionForRatio(float ratio);
// new / current as the dialog shows it (0 when current is 0).
float SideRatio(int side, int current);
// The ratio as its label shows it: "%7.2f".
std::string RatioLabel(float ratio);

// A size field's text as a side: digits only, 1 to kMaxDialogSide; empty otherwise.
std::optional<int> ParseDialogSide(const std::string& text);
