#pragma once
// The quantities of the box flange calculator, one table.

#include "forms/description.h"

namespace res::box_flange {

const forms::Description& Description();

}  // namespace res::box_flange
