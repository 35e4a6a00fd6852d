// The clipboard of our platform API: formats by number, contents as bytes. CF_DIB is a packed
// DIB (header, colour table, rows); the Qt backend offers it to other programs as a picture.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_PALETTE = 9;

bool OpenClipboard(HWND owner);
bool CloseClipboard();
bool EmptyClipboard();
// Replaces the contents of one format (between Open and Close).
bool SetClipboardData(UINT format, std::vector<uint8_t> data);
// Empty when the format is not offered.
std::vector<uint8_t> GetClipboardData(UINT format);
bool IsClipboardFormatAvailable(UINT format);
