// The check of the quantizing options against the screen's colour class.
#pragma once

// When the options do not suit the display class, asks whether to change them and on Yes sets
// "NeedQuantizeRead", "UseSysPalette" and "NColorsCreatePal" for the class. 1 when it changed
// them.
int AdviseQuantizing();
