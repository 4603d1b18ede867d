#pragma once
// The quantities of the tension member calculator (template 194).

#include "forms/description.h"

namespace res::tension {

const forms::Description& Description();

}  // namespace res::tension
