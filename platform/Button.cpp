#include "Button.h"

#include <QPushButton>

#include "Dispatch.h"
#include "NativeControl.h"

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  auto* button = new QPushButton();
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
