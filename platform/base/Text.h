#pragma once
#include <string>

// Texts are UTF-8 throughout the program.
using UnicodeString = std::string;

// printf-style formatting, always with '.' as the decimal point whatever the locale.
UnicodeString Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Decimal text to a number: leading and trailing blanks skipped, '.' as the decimal
// point. Throws EConvertError when the text is not a finite number.
double StrToFloat(const UnicodeString& text);

// As StrToFloat, but answers false instead of throwing.
bool TryStrToFloat(const UnicodeString& text, double& value);
