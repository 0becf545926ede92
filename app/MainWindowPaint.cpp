// The main window's repaints. The window paints before its child panel, so after a change
// the legend, the response grid and the curve (which recomputes the sections and the
// multiplier) come first, then the plane.
#include "LevelLegend.h"
#include "MainWindow.h"
#include "PlaneDrawing.h"
#include "ResponseGraph.h"
#include "ReportWindow.h"

void TForm1::FormPaint(TObject* /*Sender*/) {
  DrawLevelLegend(Canvas(), LegendOrigin(Panel1->Left(), Panel1->Top(), Plane));
}

void TForm1::PaintBox1Paint(TObject* /*Sender*/) {
  PaintPlane(PaintBox1->Canvas(), *MapBitmap, Filter, Plane, MapRows.get());
}

void TForm1::PaintBox2Paint(TObject* /*Sender*/) {
  // The grid goes on the window's canvas so its labels can stand outside the box.
  DrawResponseAxes(Canvas(), PaintBox2->Left(), PaintBox2->Top() + PaintBox2->Height(), FreqDivWidth,
                   LevelDivHeight);
  if (!Filter.Set.Empty()) DrawResponse(PaintBox2->Canvas(), PaintBox2->Height() - LevelDivisions * LevelDivHeight);
}

void TForm1::DrawResponse(TCanvas& canvas, int baseline) {
  Filter.ComputeSections();
  Filter.ComputeNormMultiplier(FreqDivWidth);
  DrawResponseCurve(canvas, baseline, Filter, FreqDivWidth, LevelDivHeight);
}

void TForm1::Button1Click(TObject* /*Sender*/) { Form2->ShowModal(); }
