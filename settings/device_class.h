// The screen's colour class, which some defaults and the palette paths depend on: 0 a
// sixteen-colour screen, 1 a palette screen, 2 more than 7 bits per pixel.
#pragma once

// The class of a screen: 1 when it is a palette device, else 2 above 7 bits per pixel,
// else 0.
int ClassifyDisplay(int bitsPerPixel, bool paletteDevice);

// The platform layer reports the real screen once at start-up, before the settings load.
// OMBRIX_DISPLAY_CLASS (0, 1 or 2) overrides whatever is reported.
void SetScreenColorDepth(int bitsPerPixel, bool paletteDevice = false);

// The current class: OMBRIX_DISPLAY_CLASS when it holds 0, 1 or 2, else the reported screen,
// else 2 (today's displays) when nothing was reported.
int DeviceColorClass();
bool IsSixteenColorDevice();  // class 0
bool IsPaletteDevice();       // class 1
bool IsTrueColorDevice();     // class 2

// Forgets the reported screen (tests).
void ResetScreenColorDepth();
