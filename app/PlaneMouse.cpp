// What the mouse does on the plane: the cursor readout, placing and deleting points.
#include <cmath>

#include "Dialogs.h"
#include "MainWindow.h"
#include "PlaneDrawing.h"

namespace {

// Within this distance (plane units) of a press a stored point is picked for deletion.
constexpr double PickRadius = 0.02;

// The confirmation box stands this far right of and below the pressed pixel.
constexpr int BoxOffsetX = 15;
constexpr int BoxOffsetY = 52;

const char* const ReadoutFormat = "%5.2f";

}  // namespace

void TForm1::PaintBox1MouseMove(TObject* /*Sender*/, TShiftState /*Shift*/, int X, int Y) {
  CursorZ = SnapToAxis(Plane.MouseToZ(X, Y));
  if (CursorZ.im >= 0) {
    Label3->SetCaption(Format(ReadoutFormat, CursorZ.re));
    Label5->SetCaption(Format(ReadoutFormat, CursorZ.im));
  } else {
    Label3->SetCaption("");
    Label5->SetCaption("");
  }
}

void TForm1::PaintBox1MouseDown(TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/, int X,
                                int Y) {
  if (Button != mbLeft) {
    DeletePointAt(PaintBox1->Canvas(), X, Y);
  } else {
    if (CursorZ.im < 0) {
      ShowMessage("虚部を正の値にしてください．");
      return;
    }
    if (RadioGroup1->ItemIndex() == 0 && Abs(CursorZ) >= 1.0) {
      ShowMessage("極は単位円の内側に設定してください．");
      return;
    }
    AddPoint();
  }
  PaintBox1->Invalidate();
  PaintBox2->Invalidate();
}

void TForm1::AddPoint() {
  const PointKind kind = RadioGroup1->ItemIndex() == 0 ? PointKind::Pole : PointKind::Zero;
  if (!Filter.Set.Append(kind, CursorZ)) {
    ShowMessage(kind == PointKind::Pole ? "極の数をこれ以上増やせません" : "零点の数をこれ以上増やせません");
    return;
  }
  // The readout shows the cursor readout's texts; before the first move over the plane
  // there are none, and the placed point (the origin) is shown instead.
  UnicodeString reText = Label3->Caption();
  UnicodeString imText = Label5->Caption();
  if (reText.empty() || imText.empty()) {
    reText = Format(ReadoutFormat, CursorZ.re);
    imText = Format(ReadoutFormat, CursorZ.im);
  }
  Label8->SetCaption(reText);
  Label10->SetCaption(imText);

  // Magnitude and argument of the two-decimal values shown, not of the stored point.
  double x = CursorZ.re;
  double y = CursorZ.im;
  TryStrToFloat(reText, x);
  TryStrToFloat(imText, y);
  Label12->SetCaption(Format("%5.3f", std::sqrt(x * x + y * y)));
  const double argument = (x == 0 && y == 0) ? 0.0 : std::atan2(y, x);
  Label14->SetCaption(Format("%5.3fπ", argument * (1 / Pi)));
}

void TForm1::DeletePointAt(TCanvas& canvas, int X, int Y) {
  const Complex p = Plane.MouseToZ(X, Y);
  const int boxX = Left() + PaintBox1->Left() + X + BoxOffsetX;
  const int boxY = Top() + PaintBox1->Top() + Y + BoxOffsetY;
  canvas.Pen.Color = clWhite;
  ConfirmAndRemoveNear(canvas, PointKind::Pole, p, boxX, boxY);
  ConfirmAndRemoveNear(canvas, PointKind::Zero, p, boxX, boxY);
}

void TForm1::ConfirmAndRemoveNear(TCanvas& canvas, PointKind kind, Complex p, int boxX, int boxY) {
  const bool pole = kind == PointKind::Pole;
  const Complex* points = pole ? Filter.Set.Poles : Filter.Set.Zeros;
  int selected = -1;
  for (int i = 0; i < Filter.Set.Count(kind); ++i) {
    if (Abs(points[i] - p) < PickRadius) {
      selected = i;
      if (pole)
        DrawPoleMarker(canvas, Plane, points[i]);
      else
        DrawZeroMarker(canvas, Plane, points[i]);
    }
  }
  if (selected < 0) return;
  const char* question = pole ? "この極を消去してもいいですか ?" : "この零点を消去してもいいですか ?";
  if (MessageDlgPos(question, mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0, boxX, boxY) == mrYes)
    Filter.Set.RemoveAt(kind, selected);
}
