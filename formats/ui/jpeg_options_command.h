// The JPEG options dialog (40, "Jpeg I/O Options") with its two decompression sets, and the
// question asked before a picture is saved as a grayscale JPEG.
#pragma once

#include <string>

#include "platform/window.h"
#include "resources/dialog_ids.h"

constexpr int kJpegOptionsDialog = dlg::kJpegOptions;

// Runs dialog 40 owned by `parent` (null: the main window). OK writes both option sets, the
// compression options and the active set to the settings (in memory); Cancel changes nothing.
void JpegOptionsDialog(HWND parent);
// cmd::kJpegOptions: the dialog owned by the main window.
void JpegOptionsCommand();

intptr_t JODLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The grayscale confirmation of Save as, for a picture about to be written as JPEG: asks "Are you
// sure you want to save in GRAYSCALE JPEG format ?" (Yes/No/Cancel) when "SaveJpegGS" and
// "WarnJpegGsSave" are both on. The answer tells the caller what to do:
//   IDYES    save as the settings say (grayscale when "SaveJpegGS" is on); also the answer when
//            no question is asked;
//   IDNO     save in colour this once: turn "SaveJpegGS" off for this save and back on after it;
//   IDCANCEL save nothing.
int ConfirmGrayscaleJpegSave();
// The same for Save, which names the file: "Save this image to file:\n\n<path>\n\nin GRAYSCALE
// JPEG format ?". When "WarnAllSaves" is on Save asks its own general question instead, so this
// one asks nothing and answers IDYES.
int ConfirmGrayscaleJpegSave(const std::string& path);
