#include "Button.h"

#include <QKeyEvent>
#include <QPushButton>

#include "Dispatch.h"
#include "NativeControl.h"

namespace {

// A push button that Return and keypad Enter click while it has the focus, as they click
// the focused button on the form platform, where the focused button is the default one.
// Qt's own default-button machinery is left off: it belongs to dialogs and draws a frame.
class PushButton : public QPushButton {
protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || event->modifiers() & ~Qt::KeypadModifier) {
      QPushButton::keyPressEvent(event);
      return;
    }
    if (!event->isAutoRepeat()) click();
    event->accept();
  }
};

}  // namespace

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  auto* button = new PushButton();
  button->setAutoDefault(false);
  button->setDefault(false);
  button->hide();
  QObject::connect(button, &QPushButton::clicked,
                   [this] { CallHandler(OnClick, static_cast<TObject*>(this)); });
  Native().widget = button;
}

void TButton::Click() {
  if (auto* button = static_cast<QPushButton*>(Native().widget.data())) button->click();
}

void TButton::CaptionChanged() {
  if (auto* button = static_cast<QPushButton*>(Native().widget.data()))
    button->setText(QString::fromStdString(Caption()));
}
