#include "Text.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>

#include "Exception.h"

UnicodeString Format(const char* format, ...) {
  // The C library formats with the process locale's decimal point; the program's numbers
  // always use '.', so the numeric locale is pinned to "C" (TApplication::Initialize
  // does it too, after Qt has set the locale from the environment).
  std::setlocale(LC_NUMERIC, "C");
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  UnicodeString text;
  if (length > 0) {
    text.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(&text[0], text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
  }
  va_end(args);
  return text;
}

bool TryStrToFloat(const UnicodeString& text, double& value) {
  std::size_t begin = text.find_first_not_of(" \t");
  if (begin == UnicodeString::npos) return false;
  std::size_t end = text.find_last_not_of(" \t");
  const std::string digits = text.substr(begin, end - begin + 1);
  // Decimal notation only: optional sign, digits with at most one '.', optional exponent.
  std::istringstream in(digits);
  in.imbue(std::locale::classic());
  double parsed = 0.0;
  in >> std::noskipws >> parsed;
  if (in.fail() || !in.eof() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

double StrToFloat(const UnicodeString& text) {
  double value = 0.0;
  if (!TryStrToFloat(text, value)) throw EConvertError("'" + text + "' は有効な浮動小数点数ではありません");
  return value;
}
