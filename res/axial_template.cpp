#include "res/axial_template.h"

namespace res::axial {

const forms::DialogTemplate& Template() {
    using namespace forms;
    // Left: the section type and the lists in their frames; right: the
    // dimensions, the force and the results.
    static const DialogTemplate dialog{
        IDD,
        "轴心受压构件配筋计算(单位：MPa、kN、m)",
        290,
        184,
        {
            GroupBox("截面类型", {7, 4, 156, 30}),
            Radio(IDC_RECT, "矩形截面", {14, 17, 48, 10}, kGroup, "rect"),
            Radio(IDC_CIRCLE, "圆形截面", {63, 17, 48, 10}, kNoStyle, "circle"),
            Radio(IDC_CURVE, "曲线截面", {112, 17, 48, 10}, kNoStyle, "curve"),

            GroupBox("", {7, 40, 156, 138}),
            Label("安全等级", {14, 52, 56, 10}),
            Combo(IDC_SAFETY_CLASS, {72, 50, 84, 14}, kNoStyle, "class"),
            Label("约束条件", {14, 70, 56, 10}),
            Combo(IDC_RESTRAINT, {72, 68, 84, 14}, kNoStyle, "restraint"),
            Label("混凝土标号", {14, 88, 56, 10}),
            Combo(IDC_CONCRETE, {72, 86, 84, 14}, kNoStyle, "concrete"),
            Label("纵向筋类型", {14, 106, 56, 10}),
            Combo(IDC_LONG_STEEL, {72, 104, 84, 14}, kNoStyle, "steel"),
            Label("纵向筋直径", {14, 124, 56, 10}),
            Combo(IDC_LONG_DIAMETER, {72, 122, 84, 14}, kNoStyle, "d"),
            Label("间接筋类型", {14, 142, 56, 10}),
            Combo(IDC_SPIRAL_STEEL, {72, 140, 84, 14}, kNoStyle, "spiralSteel"),
            Label("间接筋直径", {14, 160, 56, 10}),
            Combo(IDC_SPIRAL_DIAMETER, {72, 158, 84, 14}, kNoStyle, "ds"),

            Label("保护层厚度", {172, 12, 54, 10}, kDisabled, IDC_COVER_LABEL),
            Edit(IDC_COVER, {228, 10, 54, 14}, kDisabled, "c"),
            Label("短边长度", {172, 30, 54, 10}, kNoStyle, IDC_SHORT_SIDE_LABEL),
            Edit(IDC_SHORT_SIDE, {228, 28, 54, 14}, kNoStyle, "b"),
            Label("稳定系数φ", {172, 48, 54, 10}),
            Edit(IDC_PHI, {228, 46, 54, 14}, kDisabled, "phi"),
            Label("长边长度", {172, 66, 54, 10}, kNoStyle, IDC_LONG_SIDE_LABEL),
            Edit(IDC_LONG_SIDE, {228, 64, 54, 14}, kNoStyle, "h"),
            Label("构件长度", {172, 84, 54, 10}),
            Edit(IDC_LENGTH, {228, 82, 54, 14}, kNoStyle, "l"),
            Label("轴    力", {172, 102, 54, 10}),
            Edit(IDC_FORCE, {228, 100, 54, 14}, kNoStyle, "N"),
            Label("纵筋根数", {172, 120, 54, 10}),
            Edit(IDC_BAR_COUNT, {228, 118, 54, 14}, kDisabled, "n"),
            Label("螺旋筋间距", {172, 138, 54, 10}),
            Edit(IDC_SPIRAL_PITCH, {228, 136, 54, 14}, kNoStyle, "s"),
        },
    };
    return dialog;
}

}  // namespace res::axial
