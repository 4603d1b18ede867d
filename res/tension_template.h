#pragma once
// Template 194: rectangular member under axial or eccentric tension.

#include <array>

#include "forms/dialog_template.h"
#include "i18n/text_to_translate.h"

namespace res::tension {

inline constexpr int IDD = 194;
// Radio groups.
inline constexpr int IDC_AXIAL = 1135;       // "轴心受拉"
inline constexpr int IDC_ECCENTRIC = 1136;   // "偏心受拉"
inline constexpr int IDC_SYMMETRIC = 1137;   // "对称配筋"
inline constexpr int IDC_ASYMMETRIC = 1183;  // "非对称配筋"
inline constexpr int IDC_MODE_DESIGN = 1186;  // "配筋设计": the steel is designed
inline constexpr int IDC_MODE_CHECK = 1187;   // "截面复核": the bars entered are checked
// Lists.
inline constexpr int IDC_SAFETY_CLASS = 1092;
inline constexpr int IDC_RESTRAINT = 1146;
inline constexpr int IDC_CONCRETE = 1140;
inline constexpr int IDC_TENSION_DIAMETER = 1164;
inline constexpr int IDC_COMP_DIAMETER = 1167;
inline constexpr int IDC_ENVIRONMENT = 1200;  // environment class of the crack limit
inline constexpr int IDC_STEEL = 1201;        // rebar grade (JTG 3362-2018 only)
// Inputs.
inline constexpr int IDC_WIDTH = 1145;          // b
inline constexpr int IDC_HEIGHT = 1096;         // h
inline constexpr int IDC_LENGTH = 1147;         // L
inline constexpr int IDC_MOMENT = 1093;         // Md
inline constexpr int IDC_MOMENT_LABEL = 1094;   // "组合弯矩", enabled with 1093
inline constexpr int IDC_AXIAL_FORCE = 1139;    // Nd
inline constexpr int IDC_SHORT_AXIAL = 1158;    // Ns
inline constexpr int IDC_LONG_AXIAL = 1157;     // Nl
inline constexpr int IDC_SHORT_MOMENT = 1105;   // Ms
inline constexpr int IDC_TENSION_COVER = 1101;  // as
inline constexpr int IDC_COMP_COVER = 1103;     // a's
inline constexpr int IDC_CRACK_COVER = 1202;    // c of the crack width, mm (JTG 3362-2018 only)
// Results (the two bar counts are editable).
inline constexpr int IDC_ZONE_HEIGHT = 1102;
inline constexpr int IDC_ECCENTRICITY_TYPE = 1172;
inline constexpr int IDC_COMP_AREA = 1169;
inline constexpr int IDC_COMP_BAR_COUNT = 1168;
inline constexpr int IDC_TENSION_AREA = 1163;
inline constexpr int IDC_TENSION_BAR_COUNT = 1165;
inline constexpr int IDC_CRACK_WIDTH = 1106;
// The capacity at the design eccentricity, in the section check.
inline constexpr int IDC_NU = 1188;
inline constexpr int IDC_MU = 1189;
inline constexpr int IDC_UTILIZATION = 1190;

// The eccentricity as the result box shows it.
inline constexpr const char* kSmallEccentricityText = "小偏心";
inline constexpr const char* kLargeEccentricityText = "大偏心";
// The notices of the design and of the crack check are said in one message,
// joined by this.
inline constexpr const char* kNoticeSeparator = "；";
// Why the section check has no result.
inline constexpr const char* kNoBars = i18n::TextToTranslate("截面复核须输入受拉钢筋根数和受压钢筋根数");
inline constexpr const char* kNegativeBars = "钢筋根数不能为负";
inline constexpr const char* kNoSection = i18n::TextToTranslate("输入未给出截面");
// The 2018 crack width needs the cover c.
inline constexpr const char* kNoCover = "受拉钢筋保护层厚度 c 须大于 0，裂缝宽度无法计算";

// The dialog of JTG D62-2004, whose steel is HRB335 throughout.
const forms::DialogTemplate& Template();
// The dialog of JTG 3362-2018: that of 2004 with a row for the steel in the
// left column (below the concrete) and one for the cover c of the crack
// width in the middle column (below the short-term moment); the rows
// below them move down one, the dialog grows by one row.
const forms::DialogTemplate& Template2018();

}  // namespace res::tension
