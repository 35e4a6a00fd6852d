// One pixel of our windows is one pixel of the screen: call before the QApplication exists.
#pragma once

// Turns Qt's scaling of window contents off (also a scale asked for in the environment), so
// that a picture is shown with one of its pixels on each screen pixel at every screen density.
// Text still follows the screen's resolution through the font sizes.
void UseDevicePixels();
