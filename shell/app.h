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
#include "shell/text_block.h"        // CreateTextFont, StampTextBlock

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

// Before an operation on the whole picture: an attached selection area ends, a detached one
// is applied or discarded as the user answers ("Apply detached selection area ?"). False when
// the user cancelled (or applying failed): the operation does nothing.
bool AskApplyDetached();

// The selection area of the main window: defined, detached (its pixels lifted into the area
// copy), and its rectangle in picture pixels (right and bottom inclusive).
bool AreaDefined();
bool AreaDetached();
RECT GetAreaRect();
// Stores a new rectangle; a defined area's frame and pixels move with it on the screen.
void SetAreaRect(int left, int top, int right, int bottom);
// Lifts the area's pixels into the area copy. With `cut` the picture's rectangle is filled with
// the background and the picture before it is kept for Undo. False, "Not enough memory !"
// shown and the area still attached, when memory is short; false without an area, true at once
// for a detached one.
bool DetachArea(bool cut);
// Puts the area copy into the picture at the area (cut at the picture's edges), keeps the
// picture before it for Undo and ends the area. False, "Not enough memory !" shown and the
// area still detached, when memory is short.
bool ApplyArea();
// Makes the area copy a detached area at (0, 0): after a paste or a capture.
void ArmPastedArea();
// Ends the area; a detached area copy is discarded.
void UndefineArea();
// The area just ended is selected again, attached, with the same rectangle.
void ReselectArea();
// The picture's undo holds the picture from before the detached area was cut out of it.
bool AreaWasCut();
// After the area copy turned a quarter: the area takes the turned size around its centre.
void ReCentreAreaAfterTurn();
// The frame on the screen: taken away (the picture repainted under it) and drawn again.
void HideAreaFrame();
void DrawAreaFrame();
// Repaints the area's rectangle (the area copy or the picture shows there).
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
