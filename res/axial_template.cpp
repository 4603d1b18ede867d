#include "res/axial_template.h"

namespace res::axial {

const forms::DialogTemplate& Template() {
    using namespace forms;
    // Left: the section type and the lists in their frames; right: the
    // dimensions, the force and the results.
    static const DialogTemplate dialog{
        IDD,
        "轴心受压构件配筋计算(单位：MPa、kN、m)",
        300,
        184,
        {
            GroupBox("截面类型", {7, 4, 164, 30}),
            Radio(IDC_RECT, "矩形截面", {14, 17, 48, 10}, kGroup, "rect"),
            Radio(IDC_CIRCLE, "圆形截面", {63, 17, 48, 10}, kNoStyle, "circle"),
            Radio(IDC_CURVE, "曲线截面", {112, 17, 48, 10}, kNoStyle, "curve"),

            GroupBox("", {7, 40, 164, 138}),
            Label("安全等级", {14, 52, 56, 10}),
            Combo(IDC_SAFETY_CLASS, {72, 50, 92, 14}, kNoStyle, "class"),
            Label("约束条件", {14, 70, 56, 10}),
            Combo(IDC_RESTRAINT, {72, 68, 92, 14}, kNoStyle, "restraint"),
            Label("混凝土标号", {14, 88, 56, 10}),
            Combo(IDC_CONCRETE, {72, 86, 92, 14}, kNoStyle, "concrete"),
            Label("纵向筋类型", {14, 106, 56, 10}),
            Combo(IDC_LONG_STEEL, {72, 104, 92, 14}, kNoStyle, "steel"),
            Label("纵向筋直径", {14, 124, 56, 10}),
            Combo(IDC_LONG_DIAMETER, {72, 122, 92, 14}, kNoStyle, "d"),
            Label("间接筋类型", {14, 142, 56, 10}),
            Combo(IDC_SPIRAL_STEEL, {72, 140, 92, 14}, kNoStyle, "spiralSteel"),
            Label("间接筋直径", {14, 160, 56, 10}),
            Combo(IDC_SPIRAL_DIAMETER, {72, 158, 92, 14}, kNoStyle, "ds"),

            Label("保护层厚度", {182, 12, 54, 10}, kDisabled, IDC_COVER_LABEL),
            Edit(IDC_COVER, {238, 10, 54, 14}, kDisabled, "c"),
            Label("短边长度", {182, 30, 54, 10}, kNoStyle, IDC_SHORT_SIDE_LABEL),
            Edit(IDC_SHORT_SIDE, {238, 28, 54, 14}, kNoStyle, "b"),
            Label("稳定系数φ", {182, 48, 54, 10}),
            Edit(IDC_PHI, {238, 46, 54, 14}, kDisabled, "phi"),
            Label("长边长度", {182, 66, 54, 10}, kNoStyle, IDC_LONG_SIDE_LABEL),
            Edit(IDC_LONG_SIDE, {238, 64, 54, 14}, kNoStyle, "h"),
            Label("构件长度", {182, 84, 54, 10}),
            Edit(IDC_LENGTH, {238, 82, 54, 14}, kNoStyle, "l"),
            Label("轴    力", {182, 102, 54, 10}),
            Edit(IDC_FORCE, {238, 100, 54, 14}, kNoStyle, "N"),
            Label("纵筋根数", {182, 120, 54, 10}),
            Edit(IDC_BAR_COUNT, {238, 118, 54, 14}, kDisabled, "n"),
            Label("螺旋筋间距", {182, 138, 54, 10}),
            Edit(IDC_SPIRAL_PITCH, {238, 136, 54, 14}, kNoStyle, "s"),
        },
    };
    return dialog;
}

}  // namespace res::axial
