#include "res/tension_template.h"

namespace res::tension {

const forms::DialogTemplate& Template() {
    using namespace forms;
    // Three columns: the choices, the inputs, the results. Rows 20 apart.
    static const DialogTemplate dialog{
        IDD,
        "矩形截面偏心受拉构件(单位:kN、MPa、m)",
        493,
        212,
        {
            GroupBox("", {7, 4, 165, 26}),
            Radio(IDC_AXIAL, "轴心受拉", {14, 14, 62, 10}, kGroup, "axial"),
            Radio(IDC_ECCENTRIC, "偏心受拉", {84, 14, 62, 10}, kNoStyle, "eccentric"),
            GroupBox("", {7, 34, 165, 26}),
            Radio(IDC_SYMMETRIC, "对称配筋", {14, 44, 62, 10}, kGroup, "symmetric"),
            Radio(IDC_ASYMMETRIC, "非对称配筋", {84, 44, 66, 10}, kNoStyle, "asymmetric"),
            Label("安 全 等 级", {7, 70, 62, 10}),
            Combo(IDC_SAFETY_CLASS, {72, 68, 100, 14}, kNoStyle, "class"),
            Label("约 束 条 件", {7, 90, 62, 10}),
            Combo(IDC_RESTRAINT, {72, 88, 100, 14}, kNoStyle, "restraint"),
            Label("混凝土标号", {7, 110, 62, 10}),
            Combo(IDC_CONCRETE, {72, 108, 100, 14}, kNoStyle, "concrete"),
            Label("受拉钢筋直径", {7, 130, 62, 10}),
            Combo(IDC_TENSION_DIAMETER, {72, 128, 100, 14}, kNoStyle, "dt"),
            Label("受压钢筋直径", {7, 150, 62, 10}),
            Combo(IDC_COMP_DIAMETER, {72, 148, 100, 14}, kNoStyle, "dc"),

            Label("截面宽度", {181, 12, 62, 10}),
            Edit(IDC_WIDTH, {246, 10, 85, 14}, kNoStyle, "b"),
            Label("截面高度", {181, 32, 62, 10}),
            Edit(IDC_HEIGHT, {246, 30, 85, 14}, kNoStyle, "h"),
            Label("构件长度", {181, 52, 62, 10}),
            Edit(IDC_LENGTH, {246, 50, 85, 14}, kNoStyle, "L"),
            Label("组合弯矩", {181, 72, 62, 10}, kNoStyle, IDC_MOMENT_LABEL),
            Edit(IDC_MOMENT, {246, 70, 85, 14}, kNoStyle, "Md"),
            Label("组合轴力", {181, 92, 62, 10}),
            Edit(IDC_AXIAL_FORCE, {246, 90, 85, 14}, kNoStyle, "Nd"),
            Label("裂缝短期轴力", {181, 112, 62, 10}),
            Edit(IDC_SHORT_AXIAL, {246, 110, 85, 14}, kNoStyle, "Ns"),
            Label("裂缝长期轴力", {181, 132, 62, 10}),
            Edit(IDC_LONG_AXIAL, {246, 130, 85, 14}, kNoStyle, "Nl"),
            Label("裂缝短期弯矩", {181, 152, 62, 10}),
            Edit(IDC_SHORT_MOMENT, {246, 150, 85, 14}, kNoStyle, "Ms"),
            Label("受拉钢筋位置", {181, 172, 62, 10}),
            Edit(IDC_TENSION_COVER, {246, 170, 85, 14}, kNoStyle, "as"),
            Label("受压钢筋位置", {181, 192, 62, 10}),
            Edit(IDC_COMP_COVER, {246, 190, 85, 14}, kNoStyle, "a's"),

            Label("受压区高度", {340, 12, 62, 10}),
            Edit(IDC_ZONE_HEIGHT, {405, 10, 81, 14}, kDisabled, "x"),
            Label("构件偏心类型", {340, 32, 62, 10}),
            Edit(IDC_ECCENTRICITY_TYPE, {405, 30, 81, 14}, kDisabled, "type"),
            Label("受压钢筋面积", {340, 52, 62, 10}),
            Edit(IDC_COMP_AREA, {405, 50, 81, 14}, kDisabled, "A's"),
            Label("受压钢筋根数", {340, 72, 62, 10}),
            Edit(IDC_COMP_BAR_COUNT, {405, 70, 81, 14}, kNoStyle, "nc"),
            Label("受拉钢筋面积", {340, 92, 62, 10}),
            Edit(IDC_TENSION_AREA, {405, 90, 81, 14}, kDisabled, "As"),
            Label("受拉钢筋根数", {340, 112, 62, 10}),
            Edit(IDC_TENSION_BAR_COUNT, {405, 110, 81, 14}, kNoStyle, "nt"),
            Label("裂缝宽度(mm)", {340, 132, 62, 10}),
            Edit(IDC_CRACK_WIDTH, {405, 130, 81, 14}, kDisabled, "W"),
        },
    };
    return dialog;
}

}  // namespace res::tension
