#include "res/axial_template.h"

namespace res::axial {

const forms::DialogTemplate& Template() {
    using namespace forms;
    // Left: the section type and the lists in their frames; right: the
    // dimensions, the force and the results.
    static const DialogTemplate dialog{
        IDD,
        "轴心受压构件配筋计算(单位：MPa、kN、m)",
        320,
        184,
        {
            GroupBox("截面类型", {7, 4, 164, 30}),
            Radio(IDC_RECT, "矩形截面", {14, 17, 48, 10}, kGroup, "rect"),
            Radio(IDC_CIRCLE, "圆形截面", {63, 17, 48, 10}, kNoStyle, "circle"),
            Radio(IDC_CURVE, "曲线截面", {112, 17, 48, 10}, kNoStyle, "curve"),

            GroupBox("", {7, 40, 164, 138}),
            Label("安全等级", {14, 52, 64, 10}),
            Combo(IDC_SAFETY_CLASS, {80, 50, 84, 14}, kNoStyle, "class"),
            Label("约束条件", {14, 70, 64, 10}),
            Combo(IDC_RESTRAINT, {80, 68, 84, 14}, kNoStyle, "restraint"),
            Label("混凝土标号", {14, 88, 64, 10}),
            Combo(IDC_CONCRETE, {80, 86, 84, 14}, kNoStyle, "concrete"),
            Label("纵向筋类型", {14, 106, 64, 10}),
            Combo(IDC_LONG_STEEL, {80, 104, 84, 14}, kNoStyle, "steel"),
            Label("纵向筋直径", {14, 124, 64, 10}),
            Combo(IDC_LONG_DIAMETER, {80, 122, 84, 14}, kNoStyle, "d"),
            Label("间接筋类型", {14, 142, 64, 10}),
            Combo(IDC_SPIRAL_STEEL, {80, 140, 84, 14}, kNoStyle, "spiralSteel"),
            Label("间接筋直径", {14, 160, 64, 10}),
            Combo(IDC_SPIRAL_DIAMETER, {80, 158, 84, 14}, kNoStyle, "ds"),

            Label("保护层厚度", {182, 12, 74, 10}, kDisabled, IDC_COVER_LABEL),
            Edit(IDC_COVER, {258, 10, 54, 14}, kDisabled, "c"),
            Label("短边长度", {182, 30, 74, 10}, kNoStyle, IDC_SHORT_SIDE_LABEL),
            Edit(IDC_SHORT_SIDE, {258, 28, 54, 14}, kNoStyle, "b"),
            Label("稳定系数φ", {182, 48, 74, 10}),
            Edit(IDC_PHI, {258, 46, 54, 14}, kDisabled, "phi"),
            Label("长边长度", {182, 66, 74, 10}, kNoStyle, IDC_LONG_SIDE_LABEL),
            Edit(IDC_LONG_SIDE, {258, 64, 54, 14}, kNoStyle, "h"),
            Label("构件长度", {182, 84, 74, 10}),
            Edit(IDC_LENGTH, {258, 82, 54, 14}, kNoStyle, "l"),
            Label("轴    力", {182, 102, 74, 10}),
            Edit(IDC_FORCE, {258, 100, 54, 14}, kNoStyle, "N"),
            Label("纵筋根数", {182, 120, 74, 10}),
            Edit(IDC_BAR_COUNT, {258, 118, 54, 14}, kDisabled, "n"),
            Label("螺旋筋间距", {182, 138, 74, 10}),
            Edit(IDC_SPIRAL_PITCH, {258, 136, 54, 14}, kNoStyle, "s"),
        },
    };
    return dialog;
}

}  // namespace res::axial
