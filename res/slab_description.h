#pragma once
// The quantities of the deck-slab distribution width (template 134).

#include "forms/description.h"

namespace res::slab {

const forms::Description& Description();

}  // namespace res::slab
