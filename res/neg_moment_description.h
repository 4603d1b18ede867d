#pragma once
// The quantities of the neg moment calculator, one table.

#include "forms/description.h"

namespace res::neg_moment {

const forms::Description& Description();

}  // namespace res::neg_moment
