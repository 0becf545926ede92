/*
 * Backs the memo with a QPlainTextEdit and mirrors its text and the lines_ list both ways. A
 * change to lines_ rewrites the widget through ShowLines, and each edit in the widget reassigns
 * lines_ through ReadLines. syncing_ keeps each direction from echoing back through the other.
 */
#include "Memo.h"

#include <QPlainTextEdit>
#include <QStringList>

#include "NativeControl.h"

namespace {
// Null once the widget is gone, since widget is a QPointer.
QPlainTextEdit* EditOf(const TControl& control) {
  return static_cast<QPlainTextEdit*>(control.Native().widget.data());
}
}  // namespace

TMemo::TMemo(TComponent* owner) : TWinControl(owner) {
  auto* edit = new QPlainTextEdit();
  edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // A memo takes no Tab: Tab and Shift+Tab move the focus on, as between other controls.
  edit->setTabChangesFocus(true);
  edit->hide();
  QObject::connect(edit, &QPlainTextEdit::textChanged, [this] { ReadLines(); });
  Native().widget = edit;
  lines_.OnChange = [this] { ShowLines(); };
  // ssNone also turns wrapping at the widget's width back on.
  SetScrollBars(ssNone);
}

TMemo::~TMemo() {
  // Both callbacks capture this; clearing and disconnecting them keeps either one from reaching a
  // destroyed memo.
  lines_.OnChange = nullptr;
  if (QPlainTextEdit* edit = EditOf(*this)) QObject::disconnect(edit, nullptr, nullptr, nullptr);
}

void TMemo::SetScrollBars(TScrollStyle scrollBars) {
  scrollBars_ = scrollBars;
  QPlainTextEdit* edit = EditOf(*this);
  if (!edit) return;
  const bool vertical = scrollBars == ssVertical || scrollBars == ssBoth;
  const bool horizontal = scrollBars == ssHorizontal || scrollBars == ssBoth;
  edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // A horizontal bar means long lines scroll; without it they wrap.
  edit->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TMemo::ShowLines() {
  QPlainTextEdit* edit = EditOf(*this);
  if (syncing_ || !edit) return;
  QStringList lines;
  for (int i = 0; i < lines_.Count(); ++i) lines << QString::fromStdString(lines_[i]);
  syncing_ = true;
  // The lines are joined with '\n', so n lines show as n lines and an empty list gives empty text.
  edit->setPlainText(lines.join(QLatin1Char('\n')));
  syncing_ = false;
}

void TMemo::ReadLines() {
  QPlainTextEdit* edit = EditOf(*this);
  if (syncing_ || !edit) return;
  std::vector<UnicodeString> lines;
  const QString text = edit->toPlainText();
  // Empty text gives no lines rather than one empty line, matching what ShowLines writes for an
  // empty list.
  if (!text.isEmpty())
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
  syncing_ = true;
  lines_.Assign(std::move(lines));
  syncing_ = false;
}
