// The window program as a subsystem's dialogs and commands see it: the main window and its two
// pictures, the caption, repainting and fitting, the dialog runner and the shared dialog
// pieces, the message boxes, the dialog scroll bar, help, the busy cursor and user-interface
// lock, and the progress menus and pumps of loads, saves and jobs. A subsystem's ui/ files
// include this header (and platform/) and no other part of shell/.
#pragma once

#include <string>

#include "platform/window.h"
#include "shell/caption.h"           // RefreshTitle, kUntitled, IsUntitled
#include "shell/capture_mode.h"      // TrackCaptureMouse
#include "shell/dialog_buttons.h"    // kHelpButton, IsChecked, the OK/Cancel/Help tail
#include "shell/dialog_placement.h"  // PlaceDialog, StoreDialogPlace
#include "shell/fit_window.h"        // FitWindowToPicture
#include "shell/help_file.h"         // ShowHelpContext
#include "shell/long_operations.h"   // progress menus, jobs, cancel
#include "shell/main_picture.h"      // MainPicture, AreaCopy
#include "shell/message_loop.h"      // pumps, BeginBusy/EndBusy, LockUi/UnlockUi
#include "shell/messages.h"          // the message and question boxes
#include "shell/option_setters.h"    // options that act at once (undo, scroll bars...)
#include "shell/run_dialog.h"        // RunDialog
#include "shell/scroll_control.h"    // ScrollControl
#include "shell/slideshow.h"         // ShowSlideshowStep, the Slideshow Options dialog

// The main window: the owner of the program's dialogs and boxes.
HWND MainWindow();
// The folder the program started in; the file dialogs open there until a file was used.
const std::string& StartFolder();

// The picture differs from its file from now on: discarding it asks first.
void MarkPictureChanged();
// The picture matches its file again (it was just loaded or saved).
void MarkPictureSaved();
// Before the picture is discarded: "Image was changed, do you wish to save it?". 0 when the
// user cancelled.
int SaveIfChanged();

// The picture's file (or "UNTITLED"); its name and extension make the caption.
const std::string& CurrentFileName();
// Copies the path and keeps its name and extension as the display name; the caption is not
// changed by itself.
void SetCurrentFileName(const std::string& path);
// The same for the file being loaded or saved (the progress caption).
void SetProgressFileName(const std::string& path);

// Repaints the client area: later (invalidated, not erased) or now.
void RepaintPicture();
void RepaintPictureNow();
// The picture's colours changed: its palette is realised again (on a palette screen).
void PictureColoursChanged();

// Before an operation on the whole picture: a detached selection area is applied or discarded
// as the user answers. False when the user cancelled: the operation does nothing.
bool AskApplyDetached();

// The selection area of the main window: defined, detached (its pixels lifted into the area
// copy), and its rectangle in picture pixels (right and bottom inclusive).
bool AreaDefined();
bool AreaDetached();
RECT GetAreaRect();
// Makes the area copy a detached area at (0, 0): after a paste or a capture.
void ArmPastedArea();
// Ends the area; a detached area copy is discarded.
void UndefineArea();
// Lifts the area's pixels into the area copy (with `cut`, the rectangle is filled with the
// background colour). False when memory is short; true at once for a detached area.
bool DetachArea(bool cut);
// Repaints the area's rectangle.
void InvalidateArea();

// A capture command runs from now on (true) or no more: commands that change the picture
// wait meanwhile.
void SetCaptureRunning(bool running);

// A file-list job (slideshow, batch) is running.
bool JobRunning();
// The running job is to stop before its next file: the user cancelled or the program ends.
bool JobStopping();
// Stops the running job before its next file (a failed step).
void StopJob();

// The toolbar's JPEG button shows decompression set `setup` (0 Normal, 1 Preview).
void SetJpegButton(int setup);
// "TBarCaption" or "TBarRight" changed: the toolbar collapses, expands or changes sides at once.
void RefreshToolbarLayout();
