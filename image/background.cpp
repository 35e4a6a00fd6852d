// The program-wide background colour; the settings store reads and writes it.
#include "image/background.h"

namespace {
uint32_t programBackground = 0x00FFFFFF;
}

uint32_t ProgramBackgroundColor() { return programBackground; }
void SetProgramBackgroundColor(uint32_t color) { programBackground = color; }
