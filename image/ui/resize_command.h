// Edit Resize: the picture resampled to a size chosen in dialog 33.
#pragma once

// cmd::kResize. Asks for the new size (starting from the picture's, the aspect lock on); the
// picture becomes a nearest-neighbour copy of that size, the old one kept for Undo, and the
// window is fitted to it. "Not enough memory !" and the picture unchanged when memory is short.
// With a selection area its pixels are resized instead (lifted out first) and the area moves to
// the picture's top-left corner.
void ResizeCommand();
