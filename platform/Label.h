#pragma once
#include "Control.h"

// A caption on its parent: left-justified, transparent, and sized to its text (AutoSize):
// as wide as the text's advance and as high as the font's cell.
class TLabel : public TControl {
public:
  explicit TLabel(TComponent* owner);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

protected:
  void CaptionChanged() override;
  void FontChanged() override;

private:
  void AdjustSize();

  bool autoSize_ = true;
};
