#pragma once
// Platform-internal: the transparent widget that takes the mouse for a paint box and
// hands its events to the box's handlers. Includes Qt.
#include <QWidget>

class TPaintBox;

class InputWidget : public QWidget {
public:
  explicit InputWidget(TPaintBox* box);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void Press(QMouseEvent* event, bool doubleClick);

  TPaintBox* box_;
  bool leftHeld_ = false;  // the left button went down on the box and is still held
};
