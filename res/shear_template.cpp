#include "res/shear_template.h"

namespace res::shear {

const forms::DialogTemplate& Template() {
    using namespace forms;
    // Three columns: the lists, the forces and the stirrups, the section.
    static const DialogTemplate dialog{
        IDD,
        "受弯构件斜截面抗剪计算(kN、MPa、mm)",
        432,
        120,
        {
            // Label columns are wide enough for "name symbol (unit)", the
            // longest being "箍筋承载比例 ξs (%)".
            Label("安全等级", {7, 12, 64, 10}),
            Combo(IDC_SAFETY_CLASS, {73, 10, 90, 14}, kNoStyle, "class"),
            Label("混凝土等级", {7, 30, 64, 10}),
            Combo(IDC_CONCRETE, {73, 28, 90, 14}, kNoStyle, "concrete"),
            Label("箍筋钢筋类型", {7, 48, 64, 10}),
            Combo(IDC_STIRRUP_STEEL, {73, 46, 90, 14}, kNoStyle, "stirrupSteel"),
            Label("主筋钢筋类型", {7, 66, 64, 10}),
            Combo(IDC_MAIN_STEEL, {73, 64, 90, 14}, kNoStyle, "mainSteel"),
            Label("箍筋直径", {7, 84, 64, 10}),
            Combo(IDC_STIRRUP_DIAMETER, {73, 82, 90, 14}, kNoStyle, "dsv"),
            Label("主筋直径", {7, 102, 64, 10}),
            Combo(IDC_MAIN_DIAMETER, {73, 100, 90, 14}, kNoStyle, "d"),

            Label("设计剪力", {172, 12, 72, 10}),
            Edit(IDC_SHEAR, {246, 10, 50, 14}, kNoStyle, "Vd"),
            Label("箍筋承载比例%", {172, 30, 72, 10}, kNotify, IDC_SHARE_LABEL),
            Edit(IDC_SHARE, {246, 28, 50, 14}, kNoStyle, "xi"),
            Label("箍筋肢数", {172, 48, 72, 10}),
            Edit(IDC_LEGS, {246, 46, 50, 14}, kNumber, "nsv"),
            Label("钢筋弯起角度", {172, 66, 72, 10}),
            Edit(IDC_BEND_ANGLE, {246, 64, 50, 14}, kNoStyle, "theta"),
            Label("箍筋间距", {172, 84, 72, 10}),
            Edit(IDC_SPACING, {246, 82, 50, 14}, kNoStyle, "sv"),

            Label("截面宽度", {306, 12, 66, 10}, kNotify, IDC_WIDTH_LABEL),
            Edit(IDC_WIDTH, {374, 10, 50, 14}, kNoStyle, "b"),
            Label("截面高度", {306, 30, 66, 10}),
            Edit(IDC_HEIGHT, {374, 28, 50, 14}, kNoStyle, "h"),
            Label("合力点位置", {306, 48, 66, 10}),
            Edit(IDC_STEEL_DEPTH, {374, 46, 50, 14}, kNoStyle, "as"),
            Label("纵向钢筋根数", {306, 66, 66, 10}, kNotify, IDC_LONG_BARS_LABEL),
            Edit(IDC_LONG_BARS, {374, 64, 50, 14}, kNumber, "nl"),
            Check(IDC_RECTANGULAR, "矩形截面", {306, 84, 118, 12}, kNoStyle, "rect"),
            Check(IDC_AT_SUPPORT, "中支点梁段", {306, 102, 118, 12}, kNoStyle, "support"),

            Label("弯起钢筋根数", {172, 102, 72, 10}),
            Edit(IDC_BENT_BARS, {246, 100, 50, 14}, kDisabled, "nb"),
        },
    };
    return dialog;
}

}  // namespace res::shear
