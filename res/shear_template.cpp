#include "res/shear_template.h"

namespace res::shear {

const forms::DialogTemplate& Template() {
    using namespace forms;
    // Three columns: the lists, the forces and the stirrups, the section.
    static const DialogTemplate dialog{
        IDD,
        "受弯构件斜截面抗剪计算(kN、MPa、mm)",
        396,
        120,
        {
            Label("安全等级", {7, 12, 56, 10}),
            Combo(IDC_SAFETY_CLASS, {64, 10, 80, 14}, kNoStyle, "class"),
            Label("混凝土等级", {7, 30, 56, 10}),
            Combo(IDC_CONCRETE, {64, 28, 80, 14}, kNoStyle, "concrete"),
            Label("箍筋钢筋类型", {7, 48, 56, 10}),
            Combo(IDC_STIRRUP_STEEL, {64, 46, 80, 14}, kNoStyle, "stirrupSteel"),
            Label("主筋钢筋类型", {7, 66, 56, 10}),
            Combo(IDC_MAIN_STEEL, {64, 64, 80, 14}, kNoStyle, "mainSteel"),
            Label("箍筋直径", {7, 84, 56, 10}),
            Combo(IDC_STIRRUP_DIAMETER, {64, 82, 80, 14}, kNoStyle, "dsv"),
            Label("主筋直径", {7, 102, 56, 10}),
            Combo(IDC_MAIN_DIAMETER, {64, 100, 80, 14}, kNoStyle, "d"),

            Label("设计剪力", {156, 12, 60, 10}),
            Edit(IDC_SHEAR, {218, 10, 50, 14}, kNoStyle, "Vd"),
            Label("箍筋承载比例%", {156, 30, 60, 10}, kNotify, IDC_SHARE_LABEL),
            Edit(IDC_SHARE, {218, 28, 50, 14}, kNoStyle, "xi"),
            Label("箍筋肢数", {156, 48, 60, 10}),
            Edit(IDC_LEGS, {218, 46, 50, 14}, kNumber, "nsv"),
            Label("钢筋弯起角度", {156, 66, 60, 10}),
            Edit(IDC_BEND_ANGLE, {218, 64, 50, 14}, kNoStyle, "theta"),
            Label("箍筋间距", {156, 84, 60, 10}),
            Edit(IDC_SPACING, {218, 82, 50, 14}, kNoStyle, "sv"),

            Label("截面宽度", {280, 12, 56, 10}, kNotify, IDC_WIDTH_LABEL),
            Edit(IDC_WIDTH, {338, 10, 50, 14}, kNoStyle, "b"),
            Label("截面高度", {280, 30, 56, 10}),
            Edit(IDC_HEIGHT, {338, 28, 50, 14}, kNoStyle, "h"),
            Label("合力点位置", {280, 48, 56, 10}),
            Edit(IDC_STEEL_DEPTH, {338, 46, 50, 14}, kNoStyle, "as"),
            Label("纵向钢筋根数", {280, 66, 56, 10}, kNotify, IDC_LONG_BARS_LABEL),
            Edit(IDC_LONG_BARS, {338, 64, 50, 14}, kNumber, "nl"),
            Check(IDC_RECTANGULAR, "矩形截面", {280, 84, 108, 12}, kNoStyle, "rect"),
            Check(IDC_AT_SUPPORT, "中支点梁段", {280, 102, 108, 12}, kNoStyle, "support"),

            Label("弯起钢筋根数", {156, 102, 60, 10}),
            Edit(IDC_BENT_BARS, {218, 100, 50, 14}, kDisabled, "nb"),
        },
    };
    return dialog;
}

}  // namespace res::shear
