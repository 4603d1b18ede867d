#pragma once
// The quantities of the design-parameter query (template 181): the lists
// that choose a material and every code value the query shows. A value box
// shows a different quantity with each material kind (box 1087 shows ftd of
// a concrete, fsd of a reinforcing steel, fpd of a prestressing steel), so
// the table holds the material values by their own keys; the dialog picks
// the one its box shows.

#include "forms/description.h"

namespace res::design_param {

const forms::Description& Description();

}  // namespace res::design_param
