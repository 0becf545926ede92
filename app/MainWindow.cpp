/*
 * Sets up the main window's state once its controls exist, and handles two buttons: clearing
 * empties the set, blanks the map bitmap and asks both paint boxes to repaint, while the third
 * button closes the window.
 */
#include "MainWindow.h"

#include "MagnitudeMap.h"
#include "ResponseGraph.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  // Must run first, because every later step reads PaintBox1 or the labels that this call creates.
  CreateControls();

  CursorZ = Complex();
  for (Complex& p : Filter.Set.Poles) p = Complex();
  for (Complex& z : Filter.Set.Zeros) z = Complex();
  Plane = PlaneGeometry::ForPaintBox(PaintBox1->Width(), PaintBox1->Height());
  Filter.Set.PoleCount = 0;
  Filter.Set.ZeroCount = 0;
  FreqDivWidth = LayoutFreqDivWidth;
  LevelDivHeight = LayoutLevelDivHeight;

  MapBitmap = std::make_unique<TBitmap>();
  MapBitmap->PixelFormat = pf32bit;
  MapBitmap->SetHeight(PaintBox1->Height());
  MapBitmap->SetWidth(PaintBox1->Width());
  ClearMap(*MapBitmap);
  MapRows = std::make_unique<MapWorkspace>(MapBitmap->Width());

  for (TLabel* readout : {Label3, Label5, Label8, Label10, Label12, Label14}) readout->SetCaption("");
}

TForm1::~TForm1() = default;

void TForm1::Button2Click(TObject* /*Sender*/) {
  Filter.Set.Clear();
  ClearMap(*MapBitmap);
  PaintBox1->Invalidate();
  PaintBox2->Invalidate();
}

void TForm1::Button3Click(TObject* /*Sender*/) { Close(); }
