/*
 * Turns a filter's stored coefficients into report lines in the header's order, reading only the
 * first PoleCount and ZeroCount entries of each list.
 */
#include "ReportText.h"

std::vector<UnicodeString> ReportLines(const FilterModel& filter) {
  std::vector<UnicodeString> lines;
  lines.push_back("分母多項式の係数：");
  // Each line pairs one section's two coefficients, numbered from 1; an empty list leaves only its
  // heading.
  for (int i = 0; i < filter.Set.PoleCount; ++i)
    lines.push_back(Format("    a1[%2d] = %9.6f,  a2[%2d] = %9.6f", i + 1, filter.a1[i], i + 1, filter.a2[i]));
  lines.push_back("");
  lines.push_back("分子多項式の係数：");
  for (int i = 0; i < filter.Set.ZeroCount; ++i)
    lines.push_back(Format("    b1[%2d] = %9.6f,  b2[%2d] = %9.6f", i + 1, filter.b1[i], i + 1, filter.b2[i]));
  lines.push_back("");
  lines.push_back(Format("正規化のための乗数： %9.6f", filter.NormMultiplier));
  return lines;
}
