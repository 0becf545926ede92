// An uncovered main window repaints: the handlers run again, so the legend takes the font
// that a later repaint has.
#include <QExposeEvent>
#include <QWindow>

#include "LevelLegend.h"
#include "WindowPixels.h"

namespace {

class UncoverTest : public AppTest {
protected:
  // The window system uncovers `area` of the main window's client area.
  void Uncover(const QRect& area) {
    QExposeEvent expose{QRegion(area)};
    QCoreApplication::sendEvent(NativeWidget(Form1)->windowHandle(), &expose);
    Application->ProcessMessages();
  }

  // The legend's labels and bar in the client area.
  static QRect LegendArea() {
    const TPoint o = LegendOrigin(Form1->Panel1->Left(), Form1->Panel1->Top(), Form1->Plane);
    return QRect(o.x - 40, o.y - 160, 60, 320);
  }
};

TEST_F(UncoverTest, LegendTakesTheLaterRepaintsFont) {
  const QImage first = Grab().copy(LegendArea());  // the first repaint: the window's own font
  Uncover(QRect(QPoint(0, 0), Grab().size()));
  EXPECT_EQ(planePaints, 1) << "the plane repaints with the window";
  const QImage uncovered = Grab().copy(LegendArea());
  RepaintBoth();
  const QImage later = Grab().copy(LegendArea());
  EXPECT_NE(later, first) << "the two fonts draw different labels";
  EXPECT_EQ(uncovered, later);
}

TEST_F(UncoverTest, UncoveringThePlaneAloneRepaintsOnlyThePlane) {
  int windowPaints = 0;
  TNotifyEvent paint = Form1->OnPaint;
  Form1->OnPaint = [&](TObject* sender) {
    ++windowPaints;
    paint(sender);
  };
  const QRect plane = PlaneBox();
  Uncover(QRect(plane.center(), QSize(20, 20)));
  EXPECT_EQ(planePaints, 1);
  EXPECT_EQ(windowPaints, 0);
  Uncover(QRect(0, 0, 20, 20));
  EXPECT_EQ(planePaints, 1);
  EXPECT_EQ(windowPaints, 1);
}

}  // namespace
