// The tone retouches on a running RetouchContext: each computes the picture afresh from the
// context's source (every pixel of a true-colour picture, or the palette entries).
#pragma once

#include "retouch/retouch_context.h"
#include "retouch/tone_table.h"

// Maps red, green and blue through their tables.
void ApplyToneTables(RetouchContext& context, const ToneTables& tables);

// Gamma values -99..300 per component; the context's lock makes red's value serve all three.
void ApplyGamma(RetouchContext& context, int red, int green, int blue);
// Offsets -255..255 per component.
void ApplyColorBalance(RetouchContext& context, int red, int green, int blue);
void ApplyContrast(RetouchContext& context, int value);  // -64..64
void ApplyExp(RetouchContext& context, int value);       // 0..5
void ApplyLog(RetouchContext& context, int value);       // 0..200
void ApplySineH(RetouchContext& context, int value);     // 0..99
