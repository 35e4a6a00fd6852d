// The program-wide background colour ("CBackR", "CBackG", "CBackB"): the fill colour new
// true-colour pictures start with. Bytes blue, green, red, spare (reads 0x00RRGGBB).
#pragma once

#include <cstdint>

uint32_t ProgramBackgroundColor();
void SetProgramBackgroundColor(uint32_t color);
