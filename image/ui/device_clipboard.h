// The clipboard's device-dependent form, as Copy puts it with "CopyClipbdFmt" 139 and Paste
// takes it when no CF_DIB is offered: CF_BITMAP, the picture at the screen's depth, with
// CF_PALETTE beside it for palette pictures. Called between OpenClipboard and CloseClipboard.
#pragma once

#include "image/block.h"
#include "platform/device_bitmap.h"

class DIBImage;

// The picture at the screen's depth, through its own palette on a palette screen; empty when
// there is no picture or memory is short.
DeviceBitmap CreateDeviceBitmap(const DIBImage& picture);
// Puts CF_PALETTE (palette pictures) and CF_BITMAP; false when the bitmap cannot be made
// (a palette already put stays).
bool PutDeviceBitmap(const DIBImage& picture);
// The picture block of the clipboard's CF_BITMAP, coloured by its CF_PALETTE, or on a palette
// screen without one by the system palette; empty when there is none or it does not fit.
Block TakeDeviceBitmap();
