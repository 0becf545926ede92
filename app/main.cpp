#include "DisplaySetup.h"
#include "MainWindow.h"
#include "ProgramMain.h"

// The main window's client area at scale 1: its outer bounds less the frame.
constexpr int MainClientWidth = TForm1::LayoutWidth - TForm::FrameWidth;
constexpr int MainClientHeight = TForm1::LayoutHeight - TForm::FrameHeight;

int main() {
  // With no display to show the window on, say so and end here, before Qt would abort.
  if (!PrepareDisplay(MainClientWidth, MainClientHeight)) return 1;
  return ProgramMain();
}
