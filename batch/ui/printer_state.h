// The printer device context kept between prints.
#pragma once

#include "platform/printer.h"

// The printer device context, made from the chosen printer when there is none; null when it
// cannot be made.
PrinterDC* PrinterContext();
