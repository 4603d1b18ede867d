#pragma once
// Template 193: circular eccentric compression member.

#include "forms/dialog_template.h"

namespace res::circ_ecc {

inline constexpr int IDD = 193;
// Labels the code addresses.
inline constexpr int IDC_RADIUS_LABEL = 1015;     // "截面半径"
inline constexpr int IDC_COVER_LABEL = 1073;      // "钢筋位置", carries a hint
inline constexpr int IDC_BAR_COUNT_LABEL = 1019;  // "钢筋根数"
// Lists.
inline constexpr int IDC_SAFETY_CLASS = 1092;
inline constexpr int IDC_RESTRAINT = 1146;
inline constexpr int IDC_CONCRETE = 1140;
inline constexpr int IDC_BAR_DIAMETER = 1142;
// Inputs.
inline constexpr int IDC_RADIUS = 1177;        // r
inline constexpr int IDC_LENGTH = 1147;        // l
inline constexpr int IDC_COVER = 1101;         // as
inline constexpr int IDC_AXIAL_FORCE = 1139;   // N
inline constexpr int IDC_MOMENT = 1093;        // M
inline constexpr int IDC_SHORT_MOMENT = 1105;  // Ms
inline constexpr int IDC_LONG_MOMENT = 1185;   // Ml
inline constexpr int IDC_SHORT_AXIAL = 1158;   // Ns
// Results (ratio and bar count can also be typed).
inline constexpr int IDC_XI = 1193;
inline constexpr int IDC_ZONE_HEIGHT = 1102;
inline constexpr int IDC_RATIO = 1178;
inline constexpr int IDC_AREA = 1163;
inline constexpr int IDC_BAR_COUNT = 1104;
inline constexpr int IDC_CRACK_WIDTH = 1106;

const forms::DialogTemplate& Template();

}  // namespace res::circ_ecc
