/*
 * Builds the report window's memo and close button in code, and refills the memo from the source
 * filter each time the window is shown; the button only closes it.
 */
#include "ReportWindow.h"

#include "FontNames.h"
#include "ReportText.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* Owner) : TForm(Owner) {
  SetBounds(248, 180, 340, 344);
  SetCaption("伝達関数の係数");
  TFont font;
  font.Charset = SHIFTJIS_CHARSET;
  font.Color = clWindowText;
  font.Height = -12;
  font.Name = ProportionalGothic;
  SetFont(font);

  Memo1 = new TMemo(this);
  Memo1->SetParent(this);
  Memo1->SetBounds(8, 16, 313, 265);
  TFont memoFont = font;
  memoFont.Name = FixedMincho;
  Memo1->SetFont(memoFont);
  Memo1->SetScrollBars(ssVertical);
  Memo1->SetTabOrder(0);
  // This placeholder lasts only until the first show, since FormShow clears the memo.
  Memo1->Lines().Add("Memo1");

  Button1 = new TButton(this);
  Button1->SetParent(this);
  Button1->SetBounds(128, 288, 75, 25);
  Button1->SetCaption("閉じる");
  Button1->SetTabOrder(1);
  Button1->OnClick = [this](TObject* Sender) { Button1Click(Sender); };

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TForm2::FormShow(TObject* /*Sender*/) {
  Memo1->Lines().Clear();
  // Until SetSource is called, the memo stays empty after the clear.
  if (!Source) return;
  for (const UnicodeString& line : ReportLines(*Source)) Memo1->Lines().Add(line);
}

void TForm2::Button1Click(TObject* /*Sender*/) { Close(); }
