/*
 * Keeps the lines in a vector; every change (Clear, Add, Assign, and SetText through Assign) ends
 * in Changed, which calls OnChange when set, so the holder's view follows each one.
 */
#include "Strings.h"

#include "Exception.h"

const UnicodeString& TStrings::Strings(int index) const {
  if (index < 0 || index >= Count())
    throw Exception(Format("リストのインデックスが範囲を超えています (%d)", index));
  return lines_[static_cast<std::size_t>(index)];
}

void TStrings::Clear() {
  lines_.clear();
  Changed();
}

int TStrings::Add(const UnicodeString& line) {
  lines_.push_back(line);
  Changed();
  return Count() - 1;
}

void TStrings::Assign(std::vector<UnicodeString> lines) {
  lines_ = std::move(lines);
  Changed();
}

UnicodeString TStrings::Text() const {
  UnicodeString text;
  for (const UnicodeString& line : lines_) text += line + "\n";
  return text;
}

// "a\r\nb\n" gives two lines, "a" and "b", since the loop stops once start reaches the end; empty
// text gives no lines.
void TStrings::SetText(const UnicodeString& text) {
  std::vector<UnicodeString> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == UnicodeString::npos) end = text.size();
    UnicodeString line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  Assign(std::move(lines));
}

void TStrings::Changed() {
  if (OnChange) OnChange();
}
