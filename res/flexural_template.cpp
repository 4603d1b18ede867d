#include "res/flexural_template.h"

namespace res::flexural {

const forms::DialogTemplate& Template() {
    using namespace forms;
    // Two columns: materials and moments on the left, the section and the
    // results on the right; the tab order runs down the left column first.
    static const DialogTemplate dialog{
        IDD,
        "受弯构件钢筋计算及裂缝验算(单位MPa、kN、m)",
        322,
        204,
        {
            GroupBox("", {7, 4, 160, 84}),
            Label("安全等级", {14, 18, 44, 10}),
            Combo(IDC_SAFETY_CLASS, {60, 16, 100, 14}, kDropList, "class"),
            Label("混凝土等级", {14, 36, 44, 10}),
            Combo(IDC_CONCRETE, {60, 34, 100, 14}, kDropList, "concrete"),
            Label("钢 筋 种 类", {14, 54, 44, 10}),
            Combo(IDC_STEEL, {60, 52, 100, 14}, kDropList, "steel"),
            Label("钢 筋 直 径", {14, 72, 44, 10}),
            Combo(IDC_DIAMETER, {60, 70, 100, 14}, kDropList, "d"),

            GroupBox("", {7, 94, 160, 66}),
            Label("组合弯矩", {14, 108, 58, 10}, kNotify, IDC_LABEL_MD),
            Edit(IDC_MD, {94, 106, 66, 14}, kNoStyle, "Md"),
            Label("裂缝长期弯矩", {14, 126, 58, 10}, kNotify, IDC_LABEL_ML),
            Edit(IDC_ML, {94, 124, 66, 14}, kNoStyle, "Ml"),
            Label("裂缝短期弯矩", {14, 144, 58, 10}, kNotify, IDC_LABEL_MS),
            Edit(IDC_MS, {94, 142, 66, 14}, kNoStyle, "Ms"),

            GroupBox("", {173, 4, 142, 102}),
            Label("钢筋位置", {180, 18, 58, 10}, kNotify, IDC_LABEL_AS_POS),
            Edit(IDC_AS_POS, {242, 16, 66, 14}, kNoStyle, "as"),
            Label("受压区宽度", {180, 36, 58, 10}),
            Edit(IDC_BF, {242, 34, 66, 14}, kNoStyle, "bf"),
            Label("受拉区宽度", {180, 54, 58, 10}, kNotify, IDC_LABEL_B),
            Edit(IDC_B, {242, 52, 66, 14}, kNoStyle, "b"),
            Label("截面总高度", {180, 72, 58, 10}),
            Edit(IDC_H, {242, 70, 66, 14}, kNoStyle, "h"),
            Label("变截面高度", {180, 90, 58, 10}, kNotify, IDC_LABEL_HF),
            Edit(IDC_HF, {242, 88, 66, 14}, kNoStyle, "hf"),

            GroupBox("", {173, 112, 142, 84}),
            Label("受压区高度", {180, 126, 58, 10}),
            Edit(IDC_X, {242, 124, 66, 14}, kDisabled, "x"),
            Label("钢筋面积", {180, 144, 58, 10}),
            Edit(IDC_AREA, {242, 142, 66, 14}, kDisabled, "As"),
            Label("钢筋根数", {180, 162, 58, 10}, kNotify, IDC_LABEL_BARS),
            Edit(IDC_BARS, {242, 160, 66, 14}, kNumber, "n"),
            Label("裂缝宽度mm", {180, 180, 58, 10}),
            Edit(IDC_W, {242, 178, 66, 14}, kDisabled, "W"),
        },
    };
    return dialog;
}

}  // namespace res::flexural
