#pragma once
// Which writing system a text uses: a text shown in English holds no
// Chinese character, no Chinese punctuation and no full-width form.

#include <string_view>

namespace i18n {

// Whether the UTF-8 text holds a character of the CJK blocks: ideographs
// (with their extensions and compatibility forms), radicals and strokes, CJK
// symbols and punctuation (、。「」), kana and bopomofo, enclosed and
// compatibility signs, and the full-width forms (（），：！). Roman numerals
// (Ⅰ–Ⅳ), Greek letters and the signs of formulas are none of them.
bool HasCjk(std::string_view utf8);
// Whether it holds a Chinese word: a unified ideograph (with extension A),
// not merely Chinese punctuation such as "（）" or "、".
bool HasIdeograph(std::string_view utf8);

}  // namespace i18n
