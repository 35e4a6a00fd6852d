// The Qt file chooser behind RunFileChooser: Qt's own (not the desktop's) file dialog, so the
// program's checks run on OK and its extension switching on a change of type.
#pragma once

void InstallQtFileChooser();
