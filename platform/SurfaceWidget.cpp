#include "SurfaceWidget.h"

#include <QCloseEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "QtColor.h"
#include "PaintDepth.h"
#include "Surface.h"
#include "WinControl.h"

SurfaceWidget::SurfaceWidget(TWinControl* owner, bool topLevel) : owner_(owner) {
  // The surface covers every pixel; Qt need not clear the background first.
  if (topLevel) setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
}

void SurfaceWidget::Detach() {
  owner_ = nullptr;
  OnResized = nullptr;
  OnMoved = nullptr;
  OnCloseRequest = nullptr;
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  if (!owner_) return;
  TPaintScope scope;
  const bool cycleRan = owner_->BeginPaintEvent();
  const TSurface* surface = owner_->Surface();
  QPainter painter(this);
  painter.setClipRegion(event->region());
  const int width = surface ? surface->Width() : 0;
  const int height = surface ? surface->Height() : 0;
  // Between a resize and the surface following it, the uncovered part shows the colour.
  if (width < this->width() || height < this->height()) {
    QRegion uncovered(rect());
    uncovered -= QRegion(0, 0, width, height);
    for (const QRect& part : uncovered) painter.fillRect(part, ToQColor(owner_->Color()));
  }
  if (width <= 0 || height <= 0) return;
  // The surface words are 0xFFRRGGBB, Qt's RGB32, so the image wraps them without a copy.
  const QImage image(reinterpret_cast<const uchar*>(surface->Row(0)), surface->Width(),
                     surface->Height(), surface->Width() * static_cast<int>(sizeof(std::uint32_t)),
                     QImage::Format_RGB32);
  painter.drawImage(0, 0, image);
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

void SurfaceWidget::closeEvent(QCloseEvent* event) {
  if (OnCloseRequest && !OnCloseRequest()) {
    event->ignore();
    return;
  }
  event->accept();
}
