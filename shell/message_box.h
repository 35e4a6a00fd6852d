// The program's own message box: a dialog with the program's look, the caption, one of three
// icons or none, and one to three buttons; long words (paths) are broken to fit the box.
#pragma once

#include <string>

#include "platform/window.h"

// Shows `text` with `caption` (MB_ style bits: buttons in bits 0-3, icon in bits 4-7), owned
// by `owner`; returns the button's result (IDOK, IDCANCEL, IDYES, IDNO). Closing gives IDCANCEL.
int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style);

intptr_t MESSAGEBOXDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The message box template for the icon bits: 61 question, 62 exclamation, 63 asterisk,
// 64 none.
int MessageBoxTemplate(UINT style);

// Inserts line breaks so that no run without white space is longer than a line of `capacity`
// characters. The column counter starts at 1; white space sets it to 1, any other character
// adds 1, and when it exceeds the capacity a break goes before that character.
std::string InsertLineBreaks(const std::string& text, int capacity);
// The line capacity for a text rectangle width and an average character width.
int LineCapacity(int textWidth, int averageCharWidth);
