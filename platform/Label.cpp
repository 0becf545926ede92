#include "Label.h"

#include <QFontMetrics>
#include <QLabel>

#include "FontMapping.h"
#include "NativeControl.h"

TLabel::TLabel(TComponent* owner) : TControl(owner) {
  auto* label = new QLabel();
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setMargin(0);
  label->setIndent(0);
  label->setAutoFillBackground(false);
  label->setFocusPolicy(Qt::NoFocus);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->hide();
  Native().widget = label;
  AdjustSize();
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustSize();
}

void TLabel::CaptionChanged() {
  if (auto* label = static_cast<QLabel*>(Native().widget.data()))
    label->setText(QString::fromStdString(Caption()));
  AdjustSize();
}

void TLabel::FontChanged() {
  TControl::FontChanged();
  AdjustSize();
}

void TLabel::AdjustSize() {
  if (!autoSize_) return;
  const QFontMetrics metrics(ToQFont(Font()));
  SetBounds(Left(), Top(), metrics.horizontalAdvance(QString::fromStdString(Caption())),
            metrics.height());
}
