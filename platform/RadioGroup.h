#pragma once
#include "Strings.h"
#include "WinControl.h"

// A framed group of radio buttons, one per line of Items, laid out in Columns columns
// (each column filled from the top before the next). ItemIndex is the checked item, or
// -1 when none is.
class TRadioGroup : public TWinControl {
public:
  explicit TRadioGroup(TComponent* owner);
  ~TRadioGroup() override;

  TStrings& Items() { return items_; }
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);

protected:
  void CaptionChanged() override;
  void BoundsChanged() override;
  void FontChanged() override;

private:
  void RebuildButtons();
  void LayOutButtons();
  void CheckButtons();

  TStrings items_;
  int columns_ = 1;
  int itemIndex_ = -1;
};
