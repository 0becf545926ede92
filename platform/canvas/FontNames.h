#pragma once
// The font names the program's windows and pictures ask for; the layer maps each to a
// face installed here (FamilyFor).
constexpr const char* ProportionalGothic = "ＭＳ Ｐゴシック";
constexpr const char* FixedGothic = "ＭＳ ゴシック";
constexpr const char* FixedMincho = "ＭＳ 明朝";
constexpr const char* ProportionalMincho = "ＭＳ Ｐ明朝";
