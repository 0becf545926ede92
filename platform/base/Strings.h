#pragma once
#include <functional>
#include <vector>

#include "Text.h"

// A list of text lines, as a memo or a radio group holds them.
class TStrings {
public:
  int Count() const { return static_cast<int>(lines_.size()); }
  // Throws Exception for an index outside 0..Count()-1.
  const UnicodeString& Strings(int index) const;
  const UnicodeString& operator[](int index) const { return Strings(index); }

  void Clear();
  int Add(const UnicodeString& line);  // answers the new line's index
  void Assign(std::vector<UnicodeString> lines);

  // Every line followed by a line break.
  UnicodeString Text() const;
  // Lines split at "\n" or "\r\n"; a final line break starts no empty line.
  void SetText(const UnicodeString& text);

  // Layer wiring: the holder's view follows every change.
  std::function<void()> OnChange;

private:
  void Changed();

  std::vector<UnicodeString> lines_;
};
