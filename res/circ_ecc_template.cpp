#include "res/circ_ecc_template.h"

namespace res::circ_ecc {

const forms::DialogTemplate& Template() {
    using namespace forms;
    // Left: the safety class and the frame of the section and member;
    // right: the frames of the forces and of the results. Rows 20 apart.
    static const DialogTemplate dialog{
        IDD,
        "圆形截面偏心受压构件(单位:kN、MPa、m)",
        341,
        269,
        {
            Label("安 全 等 级", {14, 12, 54, 10}),
            Combo(IDC_SAFETY_CLASS, {70, 10, 100, 14}, kNoStyle, "class"),

            GroupBox("构造尺寸", {7, 30, 170, 140}),
            Label("截面半径", {14, 46, 54, 10}, kNoStyle, IDC_RADIUS_LABEL),
            Edit(IDC_RADIUS, {70, 44, 100, 14}, kNoStyle, "r"),
            Label("构件长度", {14, 66, 54, 10}),
            Edit(IDC_LENGTH, {70, 64, 100, 14}, kNoStyle, "l"),
            Label("钢筋位置", {14, 86, 54, 10}, kNotify, IDC_COVER_LABEL),
            Edit(IDC_COVER, {70, 84, 100, 14}, kNoStyle, "as"),
            Label("约 束 条 件", {14, 106, 54, 10}),
            Combo(IDC_RESTRAINT, {70, 104, 100, 14}, kNoStyle, "restraint"),
            Label("混凝土标号", {14, 126, 54, 10}),
            Combo(IDC_CONCRETE, {70, 124, 100, 14}, kNoStyle, "concrete"),
            Label("钢筋直径", {14, 146, 54, 10}),
            Combo(IDC_BAR_DIAMETER, {70, 144, 100, 14}, kNoStyle, "d"),

            GroupBox("内力", {184, 7, 150, 116}),
            Label("组合轴力", {191, 23, 54, 10}),
            Edit(IDC_AXIAL_FORCE, {247, 21, 80, 14}, kNoStyle, "N"),
            Label("组合弯矩", {191, 43, 54, 10}),
            Edit(IDC_MOMENT, {247, 41, 80, 14}, kNoStyle, "M"),
            Label("裂缝短期弯矩", {191, 63, 54, 10}),
            Edit(IDC_SHORT_MOMENT, {247, 61, 80, 14}, kNoStyle, "Ms"),
            Label("裂缝长期弯矩", {191, 83, 54, 10}),
            Edit(IDC_LONG_MOMENT, {247, 81, 80, 14}, kNoStyle, "Ml"),
            Label("裂缝短期轴力", {191, 103, 54, 10}),
            Edit(IDC_SHORT_AXIAL, {247, 101, 80, 14}, kNoStyle, "Ns"),

            GroupBox("结果", {184, 129, 150, 134}),
            Label("受压高度系数", {191, 145, 54, 10}),
            Edit(IDC_XI, {247, 143, 80, 14}, kDisabled, "xi"),
            Label("受压区高度", {191, 165, 54, 10}),
            Edit(IDC_ZONE_HEIGHT, {247, 163, 80, 14}, kDisabled, "x"),
            Label("配筋率%", {191, 185, 54, 10}),
            Edit(IDC_RATIO, {247, 183, 80, 14}, kNoStyle, "rho"),
            Label("钢筋面积", {191, 205, 54, 10}),
            Edit(IDC_AREA, {247, 203, 80, 14}, kDisabled, "As"),
            Label("钢筋根数", {191, 225, 54, 10}, kNoStyle, IDC_BAR_COUNT_LABEL),
            Edit(IDC_BAR_COUNT, {247, 223, 80, 14}, kNoStyle, "n"),
            Label("裂缝宽度(mm)", {191, 245, 54, 10}),
            Edit(IDC_CRACK_WIDTH, {247, 243, 80, 14}, kDisabled, "W"),
        },
    };
    return dialog;
}

}  // namespace res::circ_ecc
