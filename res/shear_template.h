#pragma once
// Template 183: shear reinforcement of an inclined section.

#include "forms/dialog_template.h"

namespace res::shear {

inline constexpr int IDD = 183;
inline constexpr int IDC_SAFETY_CLASS = 1107;    // list: bridge safety class
inline constexpr int IDC_CONCRETE = 1118;        // list: concrete grade
inline constexpr int IDC_STIRRUP_STEEL = 1119;   // list: stirrup steel
inline constexpr int IDC_MAIN_STEEL = 1120;      // list: main steel
inline constexpr int IDC_STIRRUP_DIAMETER = 1116;  // list: stirrup diameter dsv
inline constexpr int IDC_MAIN_DIAMETER = 1117;   // list: main bar diameter d
inline constexpr int IDC_SHEAR = 1108;           // input Vd
inline constexpr int IDC_SHARE = 1109;           // ξs: input of mode 1, result of mode 2
inline constexpr int IDC_LEGS = 1115;            // input nsv
inline constexpr int IDC_BEND_ANGLE = 1121;      // input θ
inline constexpr int IDC_SPACING = 1124;         // sv: result of mode 1, input of mode 2
inline constexpr int IDC_WIDTH = 1111;           // input b
inline constexpr int IDC_HEIGHT = 1096;          // input h
inline constexpr int IDC_STEEL_DEPTH = 1101;     // input as
inline constexpr int IDC_LONG_BARS = 1128;       // input nl
inline constexpr int IDC_RECTANGULAR = 1110;     // check box: rectangular section (α3)
inline constexpr int IDC_AT_SUPPORT = 1126;      // check box: segment at an intermediate support (α1)
inline constexpr int IDC_BENT_BARS = 1125;       // result nb
inline constexpr int IDC_SHARE_LABEL = 1015;     // label of 1109, carries a hint
inline constexpr int IDC_WIDTH_LABEL = 1016;     // label of 1111, carries a hint
inline constexpr int IDC_LONG_BARS_LABEL = 1017; // label of 1128, carries a hint

const forms::DialogTemplate& Template();

}  // namespace res::shear
