#pragma once
#include <vector>

#include "FilterModel.h"
#include "Text.h"

// The lines of the coefficient report: the denominator sections, an empty line, the
// numerator sections, an empty line and the normalisation multiplier, as stored.
std::vector<UnicodeString> ReportLines(const FilterModel& filter);
