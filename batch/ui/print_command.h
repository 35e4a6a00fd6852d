// Printing the main picture: the printer kept for the whole run, the platform's Print Setup,
// the Print dialog (35) with the print quality, the Printer Options dialog (56), the picture
// placed on its page, and the three commands.
#pragma once

#include "platform/window.h"
#include "resources/dialog_ids.h"

constexpr int kPrintDialog = dlg::kPrint;
constexpr int kPrinterOptionsDialog = dlg::kPrinterOptions;

// A printer is chosen: the one chosen before, else the default printer. With no printer
// installed the user is told so and offered to print to a PDF file instead; false when there is
// nothing to print on.
bool EnsurePrinter();

// The platform's Print Setup dialog owned by `owner` (null: the main window). 1 when the user
// confirmed it; the printer device context that existed before is deleted either way.
// `returnContext` is accepted for the callers that name it: the context is made by the next
// print in every case.
int PrinterSetup(HWND owner, bool returnContext);

// Dialog 35, "Print", owned by `owner` (null: the main window): 1 when it ended with OK.
int PrintDialog(HWND owner);

// Prints the main picture as one page on the chosen printer with the print settings in use:
// 1 when it printed or the user chose to skip it, 0 on failure (told to the user). Batch
// printing runs PrintDialog once and then this for each loaded picture.
int PrintPicture();

// Dialog 56, "Printer Options": OK stores fit, centre and the two percentages.
void PrinterOptionsDialog();

// Releases the printer device context (exit).
void ReleasePrinter();

// Deletes the printer device context; the next print makes a new one.
void DeletePrinterDC();

// The commands: Print (156), Printer setup (157), Printer options (118).
void PrintCommand();
void PrinterSetupCommand();
void PrinterOptionsCommand();

intptr_t PRINTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
intptr_t PRINTEROPTIONSDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
