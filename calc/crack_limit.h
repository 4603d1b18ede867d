#pragma once
// The crack width against the limit of the member's environment class
// (JTG D62-2004 6.4.2, reinforced-concrete members): 0.20 mm in classes Ⅰ
// and Ⅱ, 0.15 mm in Ⅲ and Ⅳ. One home for the limit, the list of classes and
// the check "w_max" of every calculator that computes a crack width.

#include <array>

#include "calc/check.h"
#include "calc/crack_width.h"

namespace calc {

struct EnvironmentClassRow {
    const char* name;         // the list's entry: "Ⅰ" … "Ⅳ"
    double crackWidthLimit;   // mm
};

// In the order of the dialogs' lists; index 0 (Ⅰ) is the default.
inline constexpr std::array<EnvironmentClassRow, 4> kEnvironmentClasses = {{
    {"Ⅰ", 0.20},
    {"Ⅱ", 0.20},
    {"Ⅲ", 0.15},
    {"Ⅳ", 0.15},
}};

// The limit of Wfk in mm of the class at a list index; an index outside the
// list (nothing selected) reads as Ⅰ.
double CrackWidthLimit(int environmentIndex);

// "w_max": Wfk against its limit (a width on the limit holds); the texts
// "裂缝宽度满足限值" / "裂缝宽度超过限值", which a dialog may reword.
Check CrackWidthCheck(double width, int environmentIndex);

// The check of a crack calculation as it ended: the width against its limit,
// or without the formula its notice (CrackCheckNote): 不适用 when no crack
// opens (W = 0), 不满足 when no width could be computed.
Check CrackWidthCheck(const CCrackWidthCalc& crack, int environmentIndex);

}  // namespace calc
