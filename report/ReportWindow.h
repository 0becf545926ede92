#pragma once
#include "Button.h"
#include "FilterModel.h"
#include "Form.h"
#include "Memo.h"

// The coefficient report: lists the stored sections and the multiplier of the filter it
// was handed, rebuilt every time it is shown. Modal; its text goes nowhere.
class TForm2 : public TForm {
public:
  explicit TForm2(TComponent* Owner);

  TMemo* Memo1 = nullptr;
  TButton* Button1 = nullptr;

  void FormShow(TObject* Sender);
  void Button1Click(TObject* Sender);

  // The filter whose state the report reads; handed over once at start-up.
  void SetSource(const FilterModel& filter) { Source = &filter; }

private:
  const FilterModel* Source = nullptr;
};

extern TForm2* Form2;
