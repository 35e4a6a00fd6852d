// --list-macros and --list-filters: the macro and filter tables of the settings in use, one
// line per entry, as --macro and --filter name them.
#pragma once

#include <ostream>

#include "settings/settings.h"

// "INDEX C NAME  STEP, STEP...": C is '*' for the current macro (Ctrl+K runs it); a step
// shows its operation name and its parameters; "No operation" steps are left out.
void PrintMacroTable(std::ostream& out, const MacroTable& table);
// "INDEX NAME  div D bias B RGB  MATRIX": the components it acts on as their letters (a dash
// for one left alone), the matrix row by row with " / " between rows.
void PrintFilterTable(std::ostream& out, const FilterTable& table);
