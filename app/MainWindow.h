#pragma once
#include <memory>

#include "Bitmap.h"
#include "Button.h"
#include "FastMagnitudeMap.h"
#include "FilterModel.h"
#include "Form.h"
#include "Label.h"
#include "PaintBox.h"
#include "Panel.h"
#include "PlaneGeometry.h"
#include "RadioGroup.h"

// The main window: the z-plane with its colour map and legend, the response graph, the
// two readouts, the pole-or-zero choice and the three buttons. It holds the whole state
// of the program; repaints compute, handlers only change the set and ask for repaints.
class TForm1 : public TForm {
public:
  // The window's outer size as laid out (the client area is the frame less).
  static constexpr int LayoutWidth = 777;
  static constexpr int LayoutHeight = 449;

  explicit TForm1(TComponent* Owner);
  ~TForm1() override;

  // Controls, in declaration order.
  TPanel* Panel1 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TButton* Button3 = nullptr;
  TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  TLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
  TLabel *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr;
  TLabel *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr;
  TPaintBox* PaintBox1 = nullptr;
  TPaintBox* PaintBox2 = nullptr;
  TRadioGroup* RadioGroup1 = nullptr;

  // Event handlers.
  void PaintBox1Paint(TObject* Sender);
  void PaintBox2Paint(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Button3Click(TObject* Sender);
  void PaintBox1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void PaintBox1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void FormPaint(TObject* Sender);

  // State: the plane geometry (CenterX, CenterY, Radius), the response graph's divisions,
  // the cursor, the filter (set, sections, multiplier) and the map bitmap.
  PlaneGeometry Plane;
  int FreqDivWidth = 0;
  int LevelDivHeight = 0;
  Complex CursorZ;
  FilterModel Filter;
  std::unique_ptr<TBitmap> MapBitmap;
  // The map's row buffers, made with the bitmap, so that repaints allocate nothing.
  std::unique_ptr<MapWorkspace> MapRows;

private:
  void CreateControls();
  void DrawResponse(TCanvas& canvas, int baseline);
  void AddPoint();
  void DeletePointAt(TCanvas& canvas, int X, int Y);
  // Asks for a removal of the last point of `kind` near p, highlighted in the pen colour.
  void ConfirmAndRemoveNear(TCanvas& canvas, PointKind kind, Complex p, int boxX, int boxY);
};

extern TForm1* Form1;
