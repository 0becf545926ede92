#include "SurfaceWidget.h"

#include <QCloseEvent>
#include <QExposeEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "QtColor.h"
#include "PaintDepth.h"
#include "Surface.h"

SurfaceWidget::SurfaceWidget(bool topLevel) : topLevel_(topLevel) {
  // The surface covers every pixel; Qt need not clear the background first.
  if (topLevel) setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
}

void SurfaceWidget::Detach() {
  OnPaintEvent = nullptr;
  SurfaceToShow = nullptr;
  BackgroundColor = nullptr;
  OnPostedPaintCycles = nullptr;
  OnUncovered = nullptr;
  OnResized = nullptr;
  OnMoved = nullptr;
  OnCloseRequest = nullptr;
}

void SurfaceWidget::PostPaintCycles() {
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (OnPostedPaintCycles) OnPostedPaintCycles();
      },
      Qt::QueuedConnection);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  if (!OnPaintEvent || !SurfaceToShow) return;
  if (topLevel_ && !uncoverArmed_ && !armingPosted_) {
    armingPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          armingPosted_ = false;
          uncoverArmed_ = isVisible();
        },
        Qt::QueuedConnection);
  }
  TPaintScope scope;
  const bool cycleRan = OnPaintEvent();
  const TSurface* surface = SurfaceToShow();
  QPainter painter(this);
  painter.setClipRegion(event->region());
  const int width = surface ? surface->Width() : 0;
  const int height = surface ? surface->Height() : 0;
  // Between a resize and the surface following it, the uncovered part shows the colour.
  if (width < this->width() || height < this->height()) {
    QRegion uncovered(rect());
    uncovered -= QRegion(0, 0, width, height);
    for (const QRect& part : uncovered) painter.fillRect(part, ToQColor(BackgroundColor ? BackgroundColor() : clBtnFace));
  }
  if (width <= 0 || height <= 0) return;
  // The surface words are 0xFFRRGGBB, Qt's RGB32, so the image wraps them without a copy;
  // at the window's device pixel ratio each word is one pixel of the screen.
  QImage image(reinterpret_cast<const uchar*>(surface->Row(0)), surface->DeviceWidth(), surface->DeviceHeight(),
               surface->DeviceWidth() * static_cast<int>(sizeof(std::uint32_t)), QImage::Format_RGB32);
  image.setDevicePixelRatio(surface->Scale());
  // Only the parts being repainted are copied.
  const int s = surface->Scale();
  for (const QRect& part : event->region())
    painter.drawImage(part.topLeft(), image, QRect(part.topLeft() * s, part.size() * s));
  // A cycle run for part of the window leaves the rest of the new picture unshown.
  if (cycleRan && !event->region().contains(rect())) update();
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (OnResized) OnResized();
}

void SurfaceWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (OnMoved) OnMoved();
}

void SurfaceWidget::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  uncoverArmed_ = false;
}

void SurfaceWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  QWindow* window = windowHandle();
  if (!topLevel_ || !window || window == watched_) return;
  if (watched_) watched_->removeEventFilter(this);
  window->installEventFilter(this);
  watched_ = window;
}

bool SurfaceWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != watched_) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
    // Some platforms expose the whole window at once after a move or resize. That expose
    // belongs to the change (a resize repaints through its own path, a move needs none),
    // so it is let pass until the events of this round have run.
    if (!geometryExposePending_) {
      geometryExposePending_ = true;
      QMetaObject::invokeMethod(this, [this] { geometryExposePending_ = false; }, Qt::QueuedConnection);
    }
  } else if (event->type() == QEvent::Expose && geometryExposePending_) {
    geometryExposePending_ = false;
  } else if (event->type() == QEvent::Expose && OnUncovered && uncoverArmed_) {
    // The region is in the window's pixels; an empty one says the window is hidden.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QRegion uncovered = static_cast<QExposeEvent*>(event)->region();
    QT_WARNING_POP
    if (!uncovered.isEmpty()) OnUncovered(uncovered);
  }
  return QWidget::eventFilter(watched, event);
}

void SurfaceWidget::closeEvent(QCloseEvent* event) {
  if (OnCloseRequest && !OnCloseRequest()) {
    event->ignore();
    return;
  }
  event->accept();
}
