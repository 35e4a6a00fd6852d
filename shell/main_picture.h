// The two pictures the main window works on for the life of the program: the picture shown
// and saved, and the area copy that holds a detached selection area or a pasted picture.
#pragma once

class DIBImage;

DIBImage& MainPicture();
DIBImage& AreaCopy();
