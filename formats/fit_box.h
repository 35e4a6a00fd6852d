// The aspect-preserving fit of a picture size into a box, and the "ResizeOnLoad" rule that
// decides whether a freshly loaded picture is fitted to the screen.
#pragma once

struct FitSize {
  int width;
  int height;
  friend bool operator==(const FitSize&, const FitSize&) = default;
};

// "ResizeOnLoad" values.
constexpr int kResizeNever = 101;
constexpr int kResizeToShrink = 102;
constexpr int kResizeToEnlarge = 103;
constexpr int kResizeAlways = 104;

// The size (width, height) takes inside (boxWidth, boxHeight), keeping its aspect ratio: the
// limiting side takes the box's length, the other is rounded to whole pixels by adding 0.5 and
// truncating, at least 1. Never larger than the box. All sizes must be at least 1.
FitSize FitIntoBox(int width, int height, int boxWidth, int boxHeight);

// Whether `rule` asks for a picture of (width, height) to be fitted into the screen box.
bool ResizeOnLoadApplies(int rule, int width, int height, int boxWidth, int boxHeight);
