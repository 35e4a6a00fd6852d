// The colour commands of the main window: Color Depth converts the picture, Quantizing options
// edits how pictures are kept, Diagnosis tells which options suit the screen.
#pragma once

// cmd::kColorDepth. Without a picture nothing happens. Runs the Color Depth dialog preset from the picture and
// the options, converts the picture as chosen, keeps the old one as the undo snapshot, marks
// the picture changed, refreshes the caption and repaints; "Not enough memory !" when the
// conversion fails. The caller has already dealt with a detached selection area.
void ColorDepthCommand();

// cmd::kQuantizingOptions. Runs the Color Depth dialog as "Quantizing Options" preset from "NeedQuantizeRead",
// "UseSysPalette", "NColorsCreatePal" and "UseDithering", and writes the choice back to them on
// OK (in memory; "Sa&ve all!" stores them). The dialog state of the Color Depth command is kept.
void QuantizingOptionsCommand();

// cmd::kDiagnosis. An information box saying which quantizing options suit the screen's colour
// class and whether they are set.
void ShowDeviceDiagnosis();
