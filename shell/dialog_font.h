#pragma once
// The font of every dialog: 9 points, from the first installed face of a
// preference list (a missing face would fall back silently and misreport
// itself).

#include <wx/font.h>

namespace shell {

const wxFont& DialogFont();

}  // namespace shell
