#pragma once
// The crack width of a tension member against the limit of its environment
// class (JTG D62-2004 6.4.2): 0.20 mm in classes Ⅰ and Ⅱ, 0.15 mm in Ⅲ and
// Ⅳ for reinforced-concrete members.

#include "calc/check.h"
#include "calc/crack_width.h"

namespace calc {

// Environment classes by their index in the list Ⅰ, Ⅱ, Ⅲ, Ⅳ.
inline constexpr int kEnvironmentClasses = 4;

// The limit of Wfk in mm for an environment class index 0 … 3 (another
// index reads as Ⅰ).
double CrackWidthLimit(int environmentClass);

// The check "w_max" of the crack calculation as it ended: the width against
// its limit; without the formula its notice (CrackCheckNote), 不适用 when no
// crack opens (W = 0) and 不满足 when no width could be computed.
Check CrackWidthCheck(const CCrackWidthCalc& crack, int environmentClass);

}  // namespace calc
