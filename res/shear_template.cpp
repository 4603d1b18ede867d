#include "res/shear_template.h"

namespace res::shear {

const forms::DialogTemplate& Template() {
    using namespace forms;
    // Three columns: the lists, the forces and the stirrups, the section.
    static const DialogTemplate dialog{
        IDD,
        "受弯构件斜截面抗剪计算(kN、MPa、mm)",
        412,
        120,
        {
            Label("安全等级", {7, 12, 56, 10}),
            Combo(IDC_SAFETY_CLASS, {64, 10, 96, 14}, kNoStyle, "class"),
            Label("混凝土等级", {7, 30, 56, 10}),
            Combo(IDC_CONCRETE, {64, 28, 96, 14}, kNoStyle, "concrete"),
            Label("箍筋钢筋类型", {7, 48, 56, 10}),
            Combo(IDC_STIRRUP_STEEL, {64, 46, 96, 14}, kNoStyle, "stirrupSteel"),
            Label("主筋钢筋类型", {7, 66, 56, 10}),
            Combo(IDC_MAIN_STEEL, {64, 64, 96, 14}, kNoStyle, "mainSteel"),
            Label("箍筋直径", {7, 84, 56, 10}),
            Combo(IDC_STIRRUP_DIAMETER, {64, 82, 96, 14}, kNoStyle, "dsv"),
            Label("主筋直径", {7, 102, 56, 10}),
            Combo(IDC_MAIN_DIAMETER, {64, 100, 96, 14}, kNoStyle, "d"),

            Label("设计剪力", {172, 12, 60, 10}),
            Edit(IDC_SHEAR, {234, 10, 50, 14}, kNoStyle, "Vd"),
            Label("箍筋承载比例%", {172, 30, 60, 10}, kNotify, IDC_SHARE_LABEL),
            Edit(IDC_SHARE, {234, 28, 50, 14}, kNoStyle, "xi"),
            Label("箍筋肢数", {172, 48, 60, 10}),
            Edit(IDC_LEGS, {234, 46, 50, 14}, kNumber, "nsv"),
            Label("钢筋弯起角度", {172, 66, 60, 10}),
            Edit(IDC_BEND_ANGLE, {234, 64, 50, 14}, kNoStyle, "theta"),
            Label("箍筋间距", {172, 84, 60, 10}),
            Edit(IDC_SPACING, {234, 82, 50, 14}, kNoStyle, "sv"),

            Label("截面宽度", {296, 12, 56, 10}, kNotify, IDC_WIDTH_LABEL),
            Edit(IDC_WIDTH, {354, 10, 50, 14}, kNoStyle, "b"),
            Label("截面高度", {296, 30, 56, 10}),
            Edit(IDC_HEIGHT, {354, 28, 50, 14}, kNoStyle, "h"),
            Label("合力点位置", {296, 48, 56, 10}),
            Edit(IDC_STEEL_DEPTH, {354, 46, 50, 14}, kNoStyle, "as"),
            Label("纵向钢筋根数", {296, 66, 56, 10}, kNotify, IDC_LONG_BARS_LABEL),
            Edit(IDC_LONG_BARS, {354, 64, 50, 14}, kNumber, "nl"),
            Check(IDC_RECTANGULAR, "矩形截面", {296, 84, 108, 12}, kNoStyle, "rect"),
            Check(IDC_AT_SUPPORT, "中支点梁段", {296, 102, 108, 12}, kNoStyle, "support"),

            Label("弯起钢筋根数", {172, 102, 60, 10}),
            Edit(IDC_BENT_BARS, {234, 100, 50, 14}, kDisabled, "nb"),
        },
    };
    return dialog;
}

}  // namespace res::shear
