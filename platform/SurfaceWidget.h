#pragma once
// Platform-internal: the widget of a window with a surface (a form's client area or a
// panel). Each paint event runs the window's paint cycle when one is due, then blits the
// surface. Includes Qt.
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "Color.h"

class TSurface;

class SurfaceWidget : public QWidget {
public:
  // A top-level surface is opaque to Qt. A child one is not: Qt then paints it as part of
  // its window's dirty area, parent first, instead of on its own ahead of the parent.
  explicit SurfaceWidget(bool topLevel);

  // What the widget asks of the window it shows, set by that window.
  std::function<bool()> OnPaintEvent;  // runs the paint cycle if one is due; answers whether it ran
  std::function<const TSurface*()> SurfaceToShow;
  std::function<TColor()> BackgroundColor;  // shown where the surface does not reach yet
  std::function<void()> OnPostedPaintCycles;
  std::function<void(const QRegion&)> OnUncovered;  // in the window's own pixels
  // Top-level windows report these to their form.
  std::function<void()> OnResized;
  std::function<void()> OnMoved;
  std::function<bool()> OnCloseRequest;  // answers whether the window may close
  // Posts a run of the window's pending paint cycles to the message loop.
  void PostPaintCycles();
  // The window is going away: paint events draw nothing more and no callback runs.
  void Detach();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // Watches the top-level window for exposes: Qt itself only shows the stored picture
  // again, while an uncovered window repaints what was uncovered.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool topLevel_;
  QPointer<QWindow> watched_;
  bool geometryExposePending_ = false;  // the window moved or resized in this round
  // Exposes count as uncovering once the window has been painted after it was shown and
  // the message loop has gone round once more: the window system's exposes of the
  // mapping itself come before that.
  bool uncoverArmed_ = false;
  bool armingPosted_ = false;
};
