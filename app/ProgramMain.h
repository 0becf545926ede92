#pragma once

// The program: builds the two windows, runs the message loop until the main window is
// closed, and returns the exit code, 0 also after an error at start-up (shown in a box).
int ProgramMain();
