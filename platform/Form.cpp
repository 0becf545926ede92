/*
 * Implements the top-level window on a SurfaceWidget and keeps the control's outer bounds and the
 * widget's client geometry in step both ways. Property changes move and resize the widget, and the
 * widget's own resize and move callbacks feed UpdateBounds. ShowModal marks the form modal and
 * runs WaitForModalResult through RunModalBox. That nested event loop ends when SetModalResult,
 * Close or the destructor calls quitModalLoop_. Closing a form that is not modal hides it and runs
 * OnMainFormClosed.
 */
#include "Form.h"

#include <QEventLoop>
#include <QGuiApplication>

#include "Dispatch.h"
#include "ModalBox.h"
#include "NativeControl.h"
#include "SurfaceWidget.h"

TForm::TForm(TComponent* owner) : TWinControl(owner) {
  auto* widget = new SurfaceWidget(true);
  widget->OnResized = [this] { NativeResized(); };
  widget->OnMoved = [this] { NativeMoved(); };
  // The window's close request goes through Close, so a modal form ends its loop with a result
  // instead of only vanishing.
  widget->OnCloseRequest = [this] {
    Close();
    return true;
  };
  ShowSurfaceIn(widget);
  SetVisible(false);
  SetColor(clBtnFace);
  SetFont(TFont());
  SetSurfaceSize(0, 0);
}

TForm::~TForm() {
  // A form destroyed while its modal loop runs quits that loop first.
  if (quitModalLoop_) quitModalLoop_();
}

void TForm::Show() {
  SetVisible(true);
  QWidget* widget = Native().widget;
  // The offscreen platform has no stacking to change and says so on every raise.
  if (widget && QGuiApplication::platformName() != QLatin1String("offscreen")) {
    widget->raise();
    widget->activateWindow();
  }
}

void TForm::Hide() { SetVisible(false); }

void TForm::Close() {
  if (modal_) {
    // Closing keeps a result already set; with none it reports mrCancel.
    SetModalResult(modalResult_ == mrNone ? mrCancel : modalResult_);
    return;
  }
  Hide();
  if (OnMainFormClosed) OnMainFormClosed();
}

void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  // mrNone never ends the loop; any other result quits it at once when one is running.
  if (result != mrNone && quitModalLoop_) quitModalLoop_();
}

TModalResult TForm::ShowModal() {
  QWidget* widget = Native().widget;
  if (!widget) return mrCancel;
  // A form already on screen is hidden first, so Show below runs OnShow again and the modality is
  // applied to a fresh show.
  if (widget->isVisible()) Hide();
  widget->setWindowModality(Qt::ApplicationModal);
  modal_ = true;
  modalResult_ = mrNone;
  Show();
  const ModalBoxRequest request{ModalBoxKind::Form, "", Caption(), true, Left(), Top(), this};
  // A responder set by a test answers in place of the nested loop; the form is still shown before
  // and hidden after.
  TModalResult result = RunModalBox(request, [this] { return WaitForModalResult(); });
  modal_ = false;
  Hide();
  widget->setWindowModality(Qt::NonModal);
  // mrNone from the responder or the loop counts as mrCancel.
  if (result == mrNone) result = mrCancel;
  modalResult_ = result;
  return result;
}

TModalResult TForm::WaitForModalResult() {
  QEventLoop loop;
  quitModalLoop_ = [&loop] { loop.quit(); };
  // A result set before the loop starts, for example by OnShow inside Show, returns at once
  // without entering exec.
  if (modalResult_ == mrNone) loop.exec();
  quitModalLoop_ = nullptr;
  return modalResult_;
}

void TForm::PaintWindow() { CallHandler(OnPaint, static_cast<TObject*>(this)); }

void TForm::CaptionChanged() {
  if (QWidget* widget = Native().widget) widget->setWindowTitle(QString::fromStdString(Caption()));
}

void TForm::FontChanged() {
  TWinControl::FontChanged();
  SurfaceCanvas().Font = Font();
}

void TForm::ColorChanged() {
  TWinControl::ColorChanged();
  SurfaceCanvas().Brush.Color = Color();
}

void TForm::BoundsChanged() {
  if (QWidget* widget = Native().widget) {
    widget->move(Left(), Top());
    widget->resize(ClientWidth(), ClientHeight());
  }
  SetSurfaceSize(ClientWidth(), ClientHeight());
}

void TForm::VisibleChanged() {
  QWidget* widget = Native().widget;
  if (!widget) return;
  if (!Visible()) {
    widget->hide();
    return;
  }
  if (!widget->isVisible()) CallHandler(OnShow, static_cast<TObject*>(this));
  widget->show();
}

void TForm::NativeResized() {
  QWidget* widget = Native().widget;
  // An unchanged size is skipped, so the resize that BoundsChanged itself makes does not feed
  // bounds back a second time.
  if (widget->width() == ClientWidth() && widget->height() == ClientHeight()) return;
  // The widget reports the client size and the frame is added back; for example, a 400x300 client
  // gives a 408x327 form.
  UpdateBounds(TRect{Left(), Top(), Left() + widget->width() + FrameWidth,
                     Top() + widget->height() + FrameHeight});
  SetSurfaceSize(ClientWidth(), ClientHeight());
}

void TForm::NativeMoved() {
  QWidget* widget = Native().widget;
  const QPoint position = widget->pos();
  UpdateBounds(TRect{position.x(), position.y(), position.x() + Width(), position.y() + Height()});
}
