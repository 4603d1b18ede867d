#pragma once
// Template 161: effective flange width of a box girder, and the ids of its
// pictures.

#include "forms/dialog_template.h"

namespace res::box_flange {

inline constexpr int IDD = 161;
// Structure system (radio group).
inline constexpr int IDC_SIMPLY_SUPPORTED = 1021;
inline constexpr int IDC_CONTINUOUS = 1022;
inline constexpr int IDC_CANTILEVER = 1051;
// Span of a continuous beam (radio group).
inline constexpr int IDC_END_SPAN = 1054;
inline constexpr int IDC_MIDDLE_SPAN = 1055;
// Inputs.
inline constexpr int IDC_L = 1003;  // calculation span l
inline constexpr int IDC_B = 1007;  // actual flange width b
// Results.
inline constexpr int IDC_L1_LABEL = 1017;
inline constexpr int IDC_L1 = 1059;
inline constexpr int IDC_L2_LABEL = 1018;
inline constexpr int IDC_L2 = 1068;
inline constexpr int IDC_WIDTH_MID = 1069;
inline constexpr int IDC_WIDTH_SUPPORT = 1070;
inline constexpr int IDC_PICTURE = 1071;
inline constexpr int IDC_A_LABEL = 1073;
inline constexpr int IDC_A = 1008;
inline constexpr int IDC_C_LABEL = 1019;
inline constexpr int IDC_C = 1063;
inline constexpr int IDC_SHOW_CURVE = 1036;  // "ρ": opens the chart window
inline constexpr int IDC_RHO_S = 1060;
inline constexpr int IDC_RHO_F = 1061;
// Interpolation tool.
inline constexpr int IDC_TOTAL_LABEL = 1015;
inline constexpr int IDC_TOTAL = 1064;  // total length of the transition segment
inline constexpr int IDC_POS_LABEL = 1016;
inline constexpr int IDC_POS = 1006;  // distance of the point from the ρs end
inline constexpr int IDC_INTERP = 1066;

// Pictures (res/images_box_girder.cpp).
inline constexpr int IDB_SIMPLY_SUPPORTED = 168;
inline constexpr int IDB_RHO_CURVES = 169;
inline constexpr int IDB_END_SPAN = 171;
inline constexpr int IDB_MIDDLE_SPAN = 175;
inline constexpr int IDB_CANTILEVER = 176;

// Hints of the labels and of the chart button.
inline constexpr const char* kHintTotal = "变化段总长";
inline constexpr const char* kHintPosition = "距ρs端距离";
inline constexpr const char* kHintL1 = "简支梁或连续梁、悬臂梁跨中跨径、边支点跨径";
inline constexpr const char* kHintL2 = "连续梁或悬臂梁的中支点跨径";
inline constexpr const char* kHintCurve = "ρs、ρf曲线图";
// The interpolation needs a transition segment of some length.
inline constexpr const char* kMessageTotalLength = "变化段总长须大于0";

const forms::DialogTemplate& Template();

}  // namespace res::box_flange
