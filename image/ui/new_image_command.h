// File New and Edit Redimension: both ask for a size in dialog 36.
#pragma once

// cmd::kNew. Asks about saving a changed picture, then for a size (the picture's, or 640 x 480
// without one); the picture becomes a new "UNTITLED" one of that size, true colour on a
// true-colour screen (filled with the background colour), else a palette picture of
// "NColorsCreatePal" colours filled with index 0. "Not enough memory !" keeps the old picture.
void NewImageCommand();

// cmd::kRedimension. Asks for a new canvas size (starting from the picture's); the picture's
// top-left part is kept on it, the rest index 0 or black, and the old picture is kept for
// Undo. "Not enough memory !" and the picture unchanged when memory is short.
void RedimensionCommand();
