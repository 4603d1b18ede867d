#include "res/flexural_template.h"

namespace res::flexural {

const forms::DialogTemplate& Template() {
    using namespace forms;
    // Two columns: materials and moments on the left, the section and the
    // results on the right; the tab order runs down the left column first.
    static const DialogTemplate dialog{
        IDD,
        "受弯构件钢筋计算及裂缝验算(单位MPa、KN、m)",
        304,
        204,
        {
            GroupBox("", {7, 4, 142, 84}),
            Label("安全等级", {14, 18, 58, 10}),
            Combo(IDC_SAFETY_CLASS, {76, 16, 66, 14}, kDropList, "class"),
            Label("混凝土等级", {14, 36, 58, 10}),
            Combo(IDC_CONCRETE, {76, 34, 66, 14}, kDropList, "concrete"),
            Label("钢 筋 种 类", {14, 54, 58, 10}),
            Combo(IDC_STEEL, {76, 52, 66, 14}, kDropList, "steel"),
            Label("钢 筋 直 径", {14, 72, 58, 10}),
            Combo(IDC_DIAMETER, {76, 70, 66, 14}, kDropList, "d"),

            GroupBox("", {7, 94, 142, 66}),
            Label("组合弯矩", {14, 108, 58, 10}, kNotify, IDC_LABEL_MD),
            Edit(IDC_MD, {76, 106, 66, 14}, kNoStyle, "Md"),
            Label("裂缝长期弯矩", {14, 126, 58, 10}, kNotify, IDC_LABEL_ML),
            Edit(IDC_ML, {76, 124, 66, 14}, kNoStyle, "Ml"),
            Label("裂缝短期弯矩", {14, 144, 58, 10}, kNotify, IDC_LABEL_MS),
            Edit(IDC_MS, {76, 142, 66, 14}, kNoStyle, "Ms"),

            GroupBox("", {155, 4, 142, 102}),
            Label("钢筋位置", {162, 18, 58, 10}, kNotify, IDC_LABEL_AS_POS),
            Edit(IDC_AS_POS, {224, 16, 66, 14}, kNoStyle, "as"),
            Label("受压区宽度", {162, 36, 58, 10}),
            Edit(IDC_BF, {224, 34, 66, 14}, kNoStyle, "bf"),
            Label("受拉区宽度", {162, 54, 58, 10}, kNotify, IDC_LABEL_B),
            Edit(IDC_B, {224, 52, 66, 14}, kNoStyle, "b"),
            Label("截面总高度", {162, 72, 58, 10}),
            Edit(IDC_H, {224, 70, 66, 14}, kNoStyle, "h"),
            Label("变截面高度", {162, 90, 58, 10}, kNotify, IDC_LABEL_HF),
            Edit(IDC_HF, {224, 88, 66, 14}, kNoStyle, "hf"),

            GroupBox("", {155, 112, 142, 84}),
            Label("受压区高度", {162, 126, 58, 10}),
            Edit(IDC_X, {224, 124, 66, 14}, kDisabled, "x"),
            Label("钢筋面积", {162, 144, 58, 10}),
            Edit(IDC_AREA, {224, 142, 66, 14}, kDisabled, "As"),
            Label("钢筋根数", {162, 162, 58, 10}, kNotify, IDC_LABEL_BARS),
            Edit(IDC_BARS, {224, 160, 66, 14}, kNumber, "n"),
            Label("裂缝宽度mm", {162, 180, 58, 10}),
            Edit(IDC_W, {224, 178, 66, 14}, kDisabled, "W"),
        },
    };
    return dialog;
}

}  // namespace res::flexural
