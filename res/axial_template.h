#pragma once
// Template 187: reinforcement of an axially loaded compression member.

#include "forms/dialog_template.h"

namespace res::axial {

inline constexpr int IDD = 187;
inline constexpr int IDC_RECT = 1135;            // radio: rectangular section
inline constexpr int IDC_CIRCLE = 1136;          // radio: circular section
inline constexpr int IDC_CURVE = 1137;           // radio: any other (curved) section
inline constexpr int IDC_SAFETY_CLASS = 1132;    // list: bridge safety class
inline constexpr int IDC_RESTRAINT = 1146;       // list: end restraint
inline constexpr int IDC_CONCRETE = 1140;        // list: concrete grade
inline constexpr int IDC_LONG_STEEL = 1133;      // list: kind of longitudinal bar
inline constexpr int IDC_LONG_DIAMETER = 1141;   // list: longitudinal bar diameter d
inline constexpr int IDC_SPIRAL_STEEL = 1134;    // list: kind of indirect (spiral) bar
inline constexpr int IDC_SPIRAL_DIAMETER = 1142; // list: spiral bar diameter ds
inline constexpr int IDC_COVER = 1101;           // input c (circular sections only)
inline constexpr int IDC_SHORT_SIDE = 1145;      // input b, r or i by section kind
inline constexpr int IDC_PHI = 1138;             // result φ
inline constexpr int IDC_LONG_SIDE = 1096;       // input h, or A for any other section
inline constexpr int IDC_LENGTH = 1147;          // input l
inline constexpr int IDC_FORCE = 1139;           // input N
inline constexpr int IDC_BAR_COUNT = 1143;       // result n
inline constexpr int IDC_SPIRAL_PITCH = 1150;    // input s
inline constexpr int IDC_COVER_LABEL = 1015;     // label of 1101
inline constexpr int IDC_LONG_SIDE_LABEL = 1016; // label of 1096, renamed by section kind
inline constexpr int IDC_SHORT_SIDE_LABEL = 1017;  // label of 1145, renamed by section kind

// Labels of the two dimension boxes, set by the section kind.
inline constexpr char kLabelLongSide[] = "长边长度";
inline constexpr char kLabelShortSide[] = "短边长度";
inline constexpr char kLabelRadius[] = "半径 r (m)";
inline constexpr char kLabelArea[] = "曲面面积 A (m²)";
inline constexpr char kLabelGyration[] = "回旋半径 i (m)";

const forms::DialogTemplate& Template();

}  // namespace res::axial
