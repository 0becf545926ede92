// The main window's controls: positions, captions, fonts, tab order and event bindings.
#include "FontNames.h"
#include "MainWindow.h"

namespace {

// The window's base font: CreateControls sets it on the form, and ReadoutFont starts from it.
TFont WindowFont() {
  TFont font;
  font.Charset = DEFAULT_CHARSET;
  font.Color = clWindowText;
  font.Height = -12;
  font.Name = ProportionalGothic;
  return font;
}

// The six readouts use the fixed-pitch face.
TFont ReadoutFont() {
  // Copies the base font, so the colour and height match; only the character set and the face
  // change.
  TFont font = WindowFont();
  font.Charset = SHIFTJIS_CHARSET;
  font.Name = FixedGothic;
  return font;
}

// A label on the window, sized to its caption. A readout's design-time caption is its
// name; the constructor empties it.
struct LabelRow {
  // A pointer to the form's member, so the creation loop can store each new label in the field it
  // names.
  TLabel* TForm1::*field;
  int left, top;
  const char* caption;
  bool readout;
};

// Rows are made in table order, so Label9 comes before Label8; the rows marked readout are the six
// labels the constructor blanks.
const LabelRow Labels[] = {
    {&TForm1::Label1, 12, 360, "カーソルの位置", false},
    {&TForm1::Label2, 28, 382, "実部 =", false},
    {&TForm1::Label3, 68, 382, "Label3", true},
    {&TForm1::Label4, 28, 398, "虚部 =", false},
    {&TForm1::Label5, 68, 398, "Label5", true},
    {&TForm1::Label6, 120, 360, "最後に設定された極または零点", false},
    {&TForm1::Label7, 136, 382, "実部 =", false},
    {&TForm1::Label9, 136, 398, "虚部 =", false},
    {&TForm1::Label8, 176, 382, "Label8", true},
    {&TForm1::Label10, 176, 398, "Label10", true},
    {&TForm1::Label15, 130, 8, "極，零点の位置", false},
    {&TForm1::Label16, 528, 8, "周波数特性（正規化）", false},
    {&TForm1::Label11, 224, 382, "絶対値 =", false},
    {&TForm1::Label12, 276, 382, "Label12", true},
    {&TForm1::Label13, 224, 398, "偏角　　=", false},
    {&TForm1::Label14, 276, 398, "Label14", true},
};

// A button along the bottom edge, with its command.
struct ButtonRow {
  TButton* TForm1::*field;
  int left;
  const char* caption;
  int tabOrder;
  void (TForm1::*onClick)(TObject*);
};
constexpr int ButtonTop = 392;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;

// Ordered from the right edge leftwards; tab orders 2, 1 and 4 leave 0 for the panel and 3 for the
// radio group.
const ButtonRow Buttons[] = {
    {&TForm1::Button3, 682, "終了", 2, &TForm1::Button3Click},
    {&TForm1::Button2, 592, "全て消去", 1, &TForm1::Button2Click},
    {&TForm1::Button1, 504, "係数の表示", 4, &TForm1::Button1Click},
};

}  // namespace

void TForm1::CreateControls() {
  SetBounds(201, 105, LayoutWidth, LayoutHeight);
  SetCaption("極･零点の位置と周波数特性");
  SetColor(clBtnFace);
  SetFont(WindowFont());
  OnPaint = [this](TObject* Sender) { FormPaint(Sender); };

  for (const LabelRow& row : Labels) {
    // The form owns the label, and the row's field receives it, so Label3 and the others point at
    // these objects afterwards.
    TLabel* label = this->*row.field = new TLabel(this);
    label->SetParent(this);
    if (row.readout) label->SetFont(ReadoutFont());
    label->SetLeft(row.left);
    label->SetTop(row.top);
    label->SetCaption(row.caption);
  }

  PaintBox2 = new TPaintBox(this);
  PaintBox2->SetParent(this);
  // Placed on the window, not the panel: its Left, Top and Height also position the grid drawn on
  // the window's canvas.
  PaintBox2->SetBounds(408, 28, 353, 305);
  PaintBox2->OnPaint = [this](TObject* Sender) { PaintBox2Paint(Sender); };

  Panel1 = new TPanel(this);
  Panel1->SetParent(this);
  Panel1->SetBounds(8, 24, 320, 320);
  Panel1->SetTabOrder(0);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->SetParent(Panel1);
  // A one-pixel inset in the 320-pixel panel gives the 318-pixel square whose size the constructor
  // reads for the plane geometry and the map bitmap.
  PaintBox1->SetBounds(1, 1, 318, 318);
  PaintBox1->SetAlign(alClient);
  PaintBox1->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    PaintBox1MouseDown(Sender, Button, Shift, X, Y);
  };
  PaintBox1->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
    PaintBox1MouseMove(Sender, Shift, X, Y);
  };
  PaintBox1->OnPaint = [this](TObject* Sender) { PaintBox1Paint(Sender); };

  const auto createButton = [this](const ButtonRow& row) {
    TButton* button = this->*row.field = new TButton(this);
    button->SetParent(this);
    button->SetBounds(row.left, ButtonTop, ButtonWidth, ButtonHeight);
    button->SetCaption(row.caption);
    button->SetTabOrder(row.tabOrder);
    // The member pointer is copied into the handler, so each click calls the row's method on this
    // form.
    button->OnClick = [this, onClick = row.onClick](TObject* Sender) { (this->*onClick)(Sender); };
  };
  // Created in the order of the design: the focus chain of the radio group's buttons
  // follows creation as well as the tab order.
  createButton(Buttons[0]);
  createButton(Buttons[1]);

  RadioGroup1 = new TRadioGroup(this);
  RadioGroup1->SetParent(this);
  RadioGroup1->SetBounds(352, 376, 105, 41);
  RadioGroup1->SetCaption("極または零点");
  RadioGroup1->SetColumns(2);
  RadioGroup1->Items().Add("極");
  RadioGroup1->Items().Add("零点");
  // Item 0 is the pole; the mouse handlers test ItemIndex against 0 to choose between a pole and a
  // zero.
  RadioGroup1->SetItemIndex(0);
  RadioGroup1->SetTabOrder(3);

  createButton(Buttons[2]);
}
