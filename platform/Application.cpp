#include "Application.h"

#include <QApplication>
#include <QEventLoop>
#include <clocale>
#include <cstdlib>

#include "Dialogs.h"
#include "QtTranslations.h"

TApplication* Application = nullptr;

struct TApplication::Impl {
  std::unique_ptr<QApplication> ownedApp;  // only when Initialize had to make one
  QEventLoop* loop = nullptr;              // Run's loop while it runs
};

TApplication::TApplication() : TComponent(nullptr), impl_(std::make_unique<Impl>()) { Application = this; }

TApplication::~TApplication() {
  // The forms go first, while the Qt application they live in is still there.
  DestroyComponents();
  impl_->ownedApp.reset();
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
  if (!QCoreApplication::instance()) {
    // Windows keep their pixel sizes on any screen.
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    static int argc = 1;
    static char name[] = "pzdesign";
    static char* argv[] = {name, nullptr};
    impl_->ownedApp = std::make_unique<QApplication>(argc, argv);
    InstallQtTranslations();
  }
  // Run ends when the main form closes, not when Qt sees no window left.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // Qt takes the locale from the environment; numbers are always written with '.'.
  std::setlocale(LC_NUMERIC, "C");
}

void TApplication::FormCreated(TForm* form) {
  if (!MainForm()) mainForm_ = form;
}

TForm* TApplication::MainForm() const {
  // A main form destroyed before the application is no longer one.
  for (int i = 0; i < ComponentCount(); ++i)
    if (Components(i) == mainForm_) return mainForm_;
  return nullptr;
}

void TApplication::Run() {
  TForm* mainForm = MainForm();
  if (!mainForm || terminated_) return;
  mainForm->Show();
  if (terminated_) return;
  QEventLoop loop;
  impl_->loop = &loop;
  loop.exec();
  impl_->loop = nullptr;
}

void TApplication::Terminate() {
  terminated_ = true;
  if (impl_->loop) impl_->loop->quit();
}

void TApplication::ProcessMessages() {
  if (!QCoreApplication::instance()) return;
  // A paint can ask for one more (the rest of a window it painted in part): run twice.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::ShowException(const std::exception& e) { ShowErrorMessage(e.what()); }
