// Edit > Add Text (command 169): a text block written into the picture as a detached area.
#pragma once

// The block is the selection area's rectangle, or the picture's top-left 201 x 201 pixels;
// after the dialog it stays a detached area, to be moved and applied or discarded.
void AddTextCommand();
