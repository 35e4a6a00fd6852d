// Help of our platform API: an HTML help book (a folder with one page per context number)
// shown in a help window.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

constexpr UINT HELP_CONTEXT = 0x1;
constexpr UINT HELP_QUIT = 0x2;
constexpr UINT HELP_CONTENTS = 0x3;

// Opens the book at `bookPath` on its contents page or the page of context `data`; HELP_QUIT
// closes the help window. False when the book or the page is missing.
bool WinHelp(HWND owner, const std::string& bookPath, UINT command, uintptr_t data);
// The page file of a context in a book: "contents.html" or "topic<n>.html" inside it.
std::string HelpPagePath(const std::string& bookPath, UINT command, uintptr_t data);
