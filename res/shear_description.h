#pragma once
// The quantities of the shear calculator of inclined sections (template
// 183): symbol, name, unit, display format and clause of every input and
// result.

#include "forms/description.h"

namespace res::shear {

const forms::Description& Description();

}  // namespace res::shear
