#pragma once
#include <exception>
#include <memory>

#include "Form.h"

// The application object: one lives on the entry point's stack and owns the forms it
// creates. While it exists, the global Application points to it.
class TApplication : public TComponent {
public:
  TApplication();
  ~TApplication() override;

  // Makes the Qt application if there is none yet (screen scaling off) and pins the
  // numeric locale to "C" afterwards.
  void Initialize();

  // ref = a new T owned by the application; the first form created is the main form. A
  // constructor that throws leaves ref null and the exception goes on to the caller.
  template <class T>
  void CreateForm(T*& ref) {
    ref = nullptr;
    T* form = new T(this);
    ref = form;
    FormCreated(form);
  }

  // Shows the main form and runs the message loop until the main form is closed.
  void Run();
  // Ends Run's message loop.
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Handles the pending events, paints included, and returns.
  void ProcessMessages();
  // Shows the exception's message in the error box.
  void ShowException(const std::exception& e);

  TForm* MainForm() const;

private:
  void FormCreated(TForm* form);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
};

extern TApplication* Application;
