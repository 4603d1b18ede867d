#pragma once
// Template 193: circular eccentric compression member.

#include <vector>

#include "forms/dialog_template.h"
#include "forms/hint_tooltip.h"
#include "i18n/text_to_translate.h"

namespace res::circ_ecc {

inline constexpr int IDD = 193;
// Labels the code addresses.
inline constexpr int IDC_RADIUS_LABEL = 1015;     // "截面半径"
inline constexpr int IDC_COVER_LABEL = 1073;      // "钢筋位置", carries a hint
inline constexpr int IDC_BAR_COUNT_LABEL = 1019;  // "钢筋根数"
inline constexpr int IDC_XI_LABEL = 1194;         // "受压高度系数", JTG D62-2004 only
inline constexpr int IDC_ALPHA_LABEL = 1195;      // "受压区圆心角比", JTG 3362-2018 only
inline constexpr int IDC_STEEL_GROUP = 1196;      // the frame of the 2018 inputs
inline constexpr int IDC_STEEL_LABEL = 1197;
inline constexpr int IDC_CRACK_COVER_LABEL = 1198;
inline constexpr int IDC_CRACK_WIDTH_LABEL = 1199;  // its symbol is the edition's
// Lists.
inline constexpr int IDC_SAFETY_CLASS = 1092;
inline constexpr int IDC_RESTRAINT = 1146;
inline constexpr int IDC_CONCRETE = 1140;
inline constexpr int IDC_BAR_DIAMETER = 1142;
inline constexpr int IDC_ENV = 1200;  // environment class of the crack-width limit
// JTG 3362-2018 only (hidden in the 2004 dialog, whose steel is HRB335).
inline constexpr int IDC_STEEL = 1100;  // the longitudinal steel
// Inputs.
inline constexpr int IDC_RADIUS = 1177;        // r
inline constexpr int IDC_LENGTH = 1147;        // l
inline constexpr int IDC_COVER = 1101;         // as
inline constexpr int IDC_AXIAL_FORCE = 1139;   // N
inline constexpr int IDC_MOMENT = 1093;        // M
inline constexpr int IDC_SHORT_MOMENT = 1105;  // Ms
inline constexpr int IDC_LONG_MOMENT = 1185;   // Ml
inline constexpr int IDC_SHORT_AXIAL = 1158;   // Ns
inline constexpr int IDC_CRACK_COVER = 1107;   // c of the 2018 crack width, mm
// Results (ratio and bar count can also be typed).
inline constexpr int IDC_XI = 1193;     // ξ of JTG D62-2004
inline constexpr int IDC_ALPHA = 1192;  // α of JTG 3362-2018, in the place of ξ
inline constexpr int IDC_ZONE_HEIGHT = 1102;
inline constexpr int IDC_RATIO = 1178;
inline constexpr int IDC_AREA = 1163;
inline constexpr int IDC_BAR_COUNT = 1104;
inline constexpr int IDC_CRACK_WIDTH = 1106;
// The mode: "配筋设计" designs the ring, "截面复核" checks the bars entered.
inline constexpr int IDC_MODE_DESIGN = 1186;
inline constexpr int IDC_MODE_CHECK = 1187;
// The capacity at the design eccentricity, in the section check.
inline constexpr int IDC_NU = 1188;
inline constexpr int IDC_MU = 1189;
inline constexpr int IDC_UTILIZATION = 1190;

// The messages of the calculator.
namespace text {
inline constexpr const char* kMinimum = i18n::TextToTranslate("按构造配筋");  // the force equation needs no steel
inline constexpr const char* kRadius = i18n::TextToTranslate("截面半径应大于0");
inline constexpr const char* kCover = i18n::TextToTranslate("钢筋位置应大于0且小于截面半径");
inline constexpr const char* kAxialForce = i18n::TextToTranslate("组合轴力应大于0");
inline constexpr const char* kMoment = i18n::TextToTranslate("组合弯矩不能为负");
inline constexpr const char* kLength = i18n::TextToTranslate("构件长度不能为负");
inline constexpr const char* kBarDiameter = i18n::TextToTranslate("钢筋直径应大于0");
inline constexpr const char* kNoRoot = i18n::TextToTranslate("受压高度系数在0.2～1.5之间无解，请检查内力与截面尺寸");
inline constexpr const char* kNoRoot2018 = i18n::TextToTranslate("受压区圆心角比在0～1之间无解，请检查内力与截面尺寸");
inline constexpr const char* kCrackCover = i18n::TextToTranslate("保护层厚度应大于0");
inline constexpr const char* kNoResult = i18n::TextToTranslate("计算结果不是有限数，请检查输入");
inline constexpr const char* kNoBarCount = i18n::TextToTranslate("钢筋根数超出范围");
inline constexpr const char* kCrackForces = i18n::TextToTranslate("裂缝短期轴力和短期弯矩应大于0，长期弯矩不能为负");
inline constexpr const char* kNoCrackWidth = i18n::TextToTranslate("裂缝宽度无法计算，请检查输入");
inline constexpr const char* kRatio = i18n::TextToTranslate("配筋率应大于0");
inline constexpr const char* kBarCount = i18n::TextToTranslate("钢筋根数应大于0");
inline constexpr const char* kNoBars = i18n::TextToTranslate("截面复核须输入钢筋根数");
inline constexpr const char* kNoSection = i18n::TextToTranslate("输入未给出截面");
}  // namespace text

const forms::DialogTemplate& Template();
// The hints of the labels.
const std::vector<forms::Hint>& Hints();

}  // namespace res::circ_ecc
