#pragma once
// Template 100: the about box of the tool bar.

#include "forms/dialog_template.h"

namespace res::about {

inline constexpr int IDD = 100;
inline constexpr int IDI_APP = 128;  // the application icon, shown in the box

const forms::DialogTemplate& Template();

}  // namespace res::about
