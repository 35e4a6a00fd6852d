// The ranges the dialogs keep every option in, applied to what a hand-edited settings file
// may hold, so that no reader, writer or dialog ever sees a value it could not have set.
#pragma once

#include "settings/settings.h"

// Brings every option, text style and filter of `settings` into its range: numbers are
// clamped, a JPEG scale becomes the largest allowed denominator not above it, and choices
// that mean one thing whatever the number (the DCT method, the contact-sheet size) take
// that meaning. Macro steps and table indexes are judged where they are read.
void ClampToDialogRanges(Settings& settings);
