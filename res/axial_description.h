#pragma once
// The quantities of the axial-compression calculator (template 187): key, symbol, name, unit,
// display format and clause of every input and result (forms/description.h).

#include "forms/description.h"

namespace res::axial {

const forms::Description& Description();

}  // namespace res::axial
