/*
 * Runs the program inside a scoped application object, and connects the report window to the main
 * window's filter before the message loop starts.
 */
#include "ProgramMain.h"

#include "Application.h"
#include "Exception.h"
#include "MainWindow.h"
#include "ReportWindow.h"

int ProgramMain() {
  {
    TApplication application;
    try {
      Application->Initialize();
      Application->CreateForm(Form1);
      Application->CreateForm(Form2);
      Form2->SetSource(Form1->Filter);
      Application->Run();
    } catch (const Exception& error) {
      Application->ShowException(error);
    }
  }
  // The application object has destroyed both windows.
  Form1 = nullptr;
  Form2 = nullptr;
  return 0;
}
