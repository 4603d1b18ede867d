#pragma once
// The quantities of the flexural-member calculator (template 182): symbol,
// name, unit, display format and clause of every input and result.

#include "forms/description.h"

namespace res::flexural {

const forms::Description& Description();

}  // namespace res::flexural
