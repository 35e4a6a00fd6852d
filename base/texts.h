// Texts shown by more than one subsystem, written once so that they cannot drift apart.
#pragma once

// Every failed allocation the user is told about, whichever part of the program hit it.
inline constexpr char kNotEnoughMemory[] = "Not enough memory !";
