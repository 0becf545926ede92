// The main window's controls: positions, captions, fonts, tab order and event bindings.
#include "MainWindow.h"

namespace {

TFont WindowFont() {
  TFont font;
  font.Charset = DEFAULT_CHARSET;
  font.Color = clWindowText;
  font.Height = -12;
  font.Name = "ＭＳ Ｐゴシック";
  return font;
}

// The six readouts use the fixed-pitch face.
TFont ReadoutFont() {
  TFont font = WindowFont();
  font.Charset = SHIFTJIS_CHARSET;
  font.Name = "ＭＳ ゴシック";
  return font;
}

}  // namespace

void TForm1::CreateControls() {
  SetBounds(201, 105, 777, 449);
  SetCaption("極･零点の位置と周波数特性");
  SetColor(clBtnFace);
  SetFont(WindowFont());
  OnPaint = [this](TObject* Sender) { FormPaint(Sender); };

  const auto label = [this](TLabel*& field, int left, int top, const char* caption, bool readout) {
    field = new TLabel(this);
    field->SetParent(this);
    if (readout) field->SetFont(ReadoutFont());
    field->SetLeft(left);
    field->SetTop(top);
    field->SetCaption(caption);
  };
  const auto button = [this](TButton*& field, int left, int top, const char* caption, int tabOrder) {
    field = new TButton(this);
    field->SetParent(this);
    field->SetBounds(left, top, 75, 25);
    field->SetCaption(caption);
    field->SetTabOrder(tabOrder);
  };

  label(Label1, 12, 360, "カーソルの位置", false);
  label(Label2, 28, 382, "実部 =", false);
  label(Label3, 68, 382, "Label3", true);
  label(Label4, 28, 398, "虚部 =", false);
  label(Label5, 68, 398, "Label5", true);
  label(Label6, 120, 360, "最後に設定された極または零点", false);
  label(Label7, 136, 382, "実部 =", false);
  label(Label9, 136, 398, "虚部 =", false);
  label(Label8, 176, 382, "Label8", true);
  label(Label10, 176, 398, "Label10", true);
  label(Label15, 130, 8, "極，零点の位置", false);

  PaintBox2 = new TPaintBox(this);
  PaintBox2->SetParent(this);
  PaintBox2->SetBounds(408, 28, 353, 305);
  PaintBox2->OnPaint = [this](TObject* Sender) { PaintBox2Paint(Sender); };

  label(Label16, 528, 8, "周波数特性（正規化）", false);
  label(Label11, 224, 382, "絶対値 =", false);
  label(Label12, 276, 382, "Label12", true);
  label(Label13, 224, 398, "偏角　　=", false);
  label(Label14, 276, 398, "Label14", true);

  Panel1 = new TPanel(this);
  Panel1->SetParent(this);
  Panel1->SetBounds(8, 24, 320, 320);
  Panel1->SetTabOrder(0);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->SetParent(Panel1);
  PaintBox1->SetBounds(1, 1, 318, 318);
  PaintBox1->SetAlign(alClient);
  PaintBox1->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    PaintBox1MouseDown(Sender, Button, Shift, X, Y);
  };
  PaintBox1->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
    PaintBox1MouseMove(Sender, Shift, X, Y);
  };
  PaintBox1->OnPaint = [this](TObject* Sender) { PaintBox1Paint(Sender); };

  button(Button3, 682, 392, "終了", 2);
  Button3->OnClick = [this](TObject* Sender) { Button3Click(Sender); };
  button(Button2, 592, 392, "全て消去", 1);
  Button2->OnClick = [this](TObject* Sender) { Button2Click(Sender); };

  RadioGroup1 = new TRadioGroup(this);
  RadioGroup1->SetParent(this);
  RadioGroup1->SetBounds(352, 376, 105, 41);
  RadioGroup1->SetCaption("極または零点");
  RadioGroup1->SetColumns(2);
  RadioGroup1->Items().Add("極");
  RadioGroup1->Items().Add("零点");
  RadioGroup1->SetItemIndex(0);
  RadioGroup1->SetTabOrder(3);

  button(Button1, 504, 392, "係数の表示", 4);
  Button1->OnClick = [this](TObject* Sender) { Button1Click(Sender); };
}
