// Long operations: the one-item progress menus whose item asks to cancel, the progress
// caption, the confirmed cancel, the begin and end of a file-list job, and the slideshow's
// wait between pictures.
#pragma once

#include "resources/commands.h"

// Shows progress menu `menu` (menu::kLoading ...) as the menu bar; 0 (the bar unchanged) when it cannot be loaded.
int ShowProgressMenu(int menu);
// Puts the main menu back and frees the progress menu that was shown.
void RestoreMainMenu();
// The progress caption "name-NN%" for the file being loaded or saved.
void ShowProgressCaption(int percent);
// cmd::kCancelOperation: asks "Are you sure you want to Cancel the operation?"; Yes makes the next pump
// return 0 and the running job stop.
void RequestCancel();
// Around a file-list job.
void BeginJob();
void EndJob();
// After a file of a job failed to open: "Cancel remaining open operations ?" when files are
// still to come; the answer becomes the job's cancel request.
void AskCancelRemaining(bool moreToCome);
// The slideshow's wait before the next picture: timer 3 with "SSNSecondsDelay" when "SSAuto"
// is on, the right button or Enter otherwise; a cancel or the program's end leaves it early.
void WaitWhilePausing();
