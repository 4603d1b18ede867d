#pragma once
// The quantities of the circular eccentric-compression calculator (template 193): key, symbol, name, unit,
// display format and clause of every input and result (forms/description.h).

#include "forms/description.h"

namespace res::circ_ecc {

const forms::Description& Description();

}  // namespace res::circ_ecc
