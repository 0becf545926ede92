#include "Dialogs.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <vector>

#include "ModalBox.h"

namespace {
const char* const MessageTitle = "メッセージ";
const char* const ConfirmationTitle = "確認";
const char* const ErrorTitle = "エラー";
const char* const WarningTitle = "警告";
const char* const InformationTitle = "情報";

// A message box that places itself once its final size is known: its top-left corner at
// the asked point, or else centred on the screen.
class PlacedMessageBox : public QMessageBox {
public:
  explicit PlacedMessageBox(const ModalBoxRequest& request) : request_(request) {}

protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // lays the box out to its final size
    if (request_.Positioned) {
      move(request_.X, request_.Y);
    } else if (QScreen* where = screen()) {
      const QRect area = where->availableGeometry();
      const QSize outer = frameGeometry().size();  // move() places the frame
      move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
    }
  }

private:
  const ModalBoxRequest& request_;
};

struct BoxButton {
  TMsgDlgBtn button;
  const char* caption;
  QMessageBox::ButtonRole role;
  TModalResult result;
};

// Every button a box can have, in the order they are added.
const BoxButton AllButtons[] = {
    {mbYes, "はい", QMessageBox::YesRole, mrYes},
    {mbNo, "いいえ", QMessageBox::NoRole, mrNo},
    {mbOK, "OK", QMessageBox::AcceptRole, mrOk},
    {mbCancel, "キャンセル", QMessageBox::RejectRole, mrCancel},
};

// Runs a real QMessageBox and answers the result of the button that closed it.
TModalResult RunMessageBox(const ModalBoxRequest& request, QMessageBox::Icon icon,
                           TMsgDlgButtons buttons) {
  PlacedMessageBox box(request);
  box.setIcon(icon);
  box.setWindowTitle(QString::fromStdString(request.Title));
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(request.Text));
  std::vector<std::pair<QPushButton*, TModalResult>> added;
  for (const BoxButton& b : AllButtons)
    if (buttons.Contains(b.button))
      added.emplace_back(box.addButton(QString::fromUtf8(b.caption), b.role), b.result);
  if (added.empty()) added.emplace_back(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole), mrOk);
  box.setDefaultButton(added.front().first);
  // Escape and the close box: "キャンセル" if there is one, else "いいえ", else the last.
  QPushButton* escape = added.back().first;
  for (const auto& [button, result] : added)
    if (result == mrNo) escape = button;
  for (const auto& [button, result] : added)
    if (result == mrCancel) escape = button;
  box.setEscapeButton(escape);
  box.exec();
  for (const auto& [button, result] : added)
    if (box.clickedButton() == button) return result;
  return mrCancel;
}

const char* TitleOf(TMsgDlgType type) {
  switch (type) {
    case mtConfirmation: return ConfirmationTitle;
    case mtError: return ErrorTitle;
    case mtWarning: return WarningTitle;
    case mtInformation: return InformationTitle;
    default: return MessageTitle;
  }
}

QMessageBox::Icon IconOf(TMsgDlgType type) {
  switch (type) {
    case mtConfirmation: return QMessageBox::Question;
    case mtError: return QMessageBox::Critical;
    case mtWarning: return QMessageBox::Warning;
    case mtInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

ModalBoxKind KindOf(TMsgDlgType type) {
  switch (type) {
    case mtConfirmation: return ModalBoxKind::Confirmation;
    case mtError: return ModalBoxKind::Error;
    default: return ModalBoxKind::Message;
  }
}
}  // namespace

void ShowMessage(const UnicodeString& msg) {
  const ModalBoxRequest request{ModalBoxKind::Message, msg, MessageTitle, false, 0, 0, nullptr};
  RunModalBox(request, [&] { return RunMessageBox(request, QMessageBox::NoIcon, TMsgDlgButtons{mbOK}); });
}

TModalResult MessageDlgPos(const UnicodeString& msg, TMsgDlgType type, TMsgDlgButtons buttons,
                           int /*helpCtx*/, int x, int y) {
  const ModalBoxRequest request{KindOf(type), msg, TitleOf(type), true, x, y, nullptr};
  return RunModalBox(request, [&] { return RunMessageBox(request, IconOf(type), buttons); });
}

void ShowErrorMessage(const UnicodeString& msg) {
  const ModalBoxRequest request{ModalBoxKind::Error, msg, ErrorTitle, false, 0, 0, nullptr};
  RunModalBox(request, [&] { return RunMessageBox(request, QMessageBox::Critical, TMsgDlgButtons{mbOK}); });
}
