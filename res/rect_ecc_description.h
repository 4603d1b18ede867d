#pragma once
// The quantities of the rectangular and T eccentric-compression calculator (template 188): key, symbol, name, unit,
// display format and clause of every input and result (forms/description.h).

#include "forms/description.h"

namespace res::rect_ecc {

const forms::Description& Description();

}  // namespace res::rect_ecc
