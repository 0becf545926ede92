#include "DisplaySetup.h"
#include "Form.h"
#include "ProgramMain.h"

// The main window's client area at scale 1: its outer bounds, 777 x 449, less the frame.
constexpr int MainClientWidth = 777 - TForm::FrameWidth;
constexpr int MainClientHeight = 449 - TForm::FrameHeight;

int main() {
  // With no display to show the window on, say so and end here, before Qt would abort.
  if (!PrepareDisplay(MainClientWidth, MainClientHeight)) return 1;
  return ProgramMain();
}
