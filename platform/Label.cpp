#include "Label.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <cmath>

#include "FontMapping.h"
#include "NativeControl.h"

namespace {

constexpr QChar IdeographicSpace(0x3000);
// In the proportional faces of the form platform an ideographic space is narrower than the
// em that the faces installed here give it: 7 pixels at 12, which is what the captions'
// design widths allow ("偏角　　=" is laid out 46 pixels wide).
constexpr double ProportionalIdeographicSpace = 7.0 / 12.0;

// A caption label. In a proportional face, its ideographic spaces advance by the
// proportional width, so a caption that uses them to line up its "=" keeps to its design
// width; every other caption is drawn as Qt draws it.
class CaptionLabel : public QLabel {
protected:
  void paintEvent(QPaintEvent* event) override {
    const QString caption = text();
    if (!caption.contains(IdeographicSpace) || QFontInfo(font()).fixedPitch()) {
      QLabel::paintEvent(event);
      return;
    }
    const int space = static_cast<int>(std::lround(QFontInfo(font()).pixelSize() * ProportionalIdeographicSpace));
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QStringList runs = caption.split(IdeographicSpace);
    int x = 0;
    for (qsizetype i = 0; i < runs.size(); ++i) {
      const QString& run = runs[i];
      if (i > 0) x += space;
      style()->drawItemText(&painter, QRect(x, 0, width() - x, height()), int(alignment()), palette(), isEnabled(),
                            run, foregroundRole());
      x += metrics.horizontalAdvance(run);
    }
  }
};

}  // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner) {
  auto* label = new CaptionLabel();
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
