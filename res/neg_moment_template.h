#pragma once
// Template 177: reduction of the negative moment at a support.

#include "forms/dialog_template.h"

namespace res::neg_moment {

inline constexpr int IDD = 177;
inline constexpr int IDC_MOMENT = 1074;         // input M
inline constexpr int IDC_SUPPORT_WIDTH = 1075;  // input b
inline constexpr int IDC_REACTION = 1076;       // input R
inline constexpr int IDC_AXIS_HEIGHT = 1012;    // input h
inline constexpr int IDC_REDUCED_MOMENT = 1079; // result M_e

const forms::DialogTemplate& Template();

}  // namespace res::neg_moment
