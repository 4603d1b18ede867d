#pragma once
// The quantities of the tbeam calculator, one table.

#include "forms/description.h"

namespace res::tbeam {

const forms::Description& Description();

}  // namespace res::tbeam
