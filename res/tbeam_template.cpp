#include "res/tbeam_template.h"

namespace res::tbeam {

const forms::DialogTemplate& Template() {
    using namespace forms;
    // Input boxes of this dialog do not scroll: a text wider than its box
    // cannot be typed.
    constexpr Style kInput = kNoAutoScroll;
    // Along the top the three radio groups, left to right; below them the
    // seven inputs, three on the left and four on the right; along the
    // bottom the four results.
    static const DialogTemplate dialog{
        IDD,
        "T型截面梁的翼缘有效宽度计算",
        286,
        204,
        {
            GroupBox("", {7, 7, 80, 60}),
            Radio(IDC_INNER, "内梁翼缘", {14, 19, 68, 12}, kGroup, "inner"),
            Radio(IDC_OUTER, "外梁翼缘", {14, 35, 68, 12}, kNoStyle, "outer"),

            GroupBox("", {93, 7, 80, 60}),
            Radio(IDC_SIMPLE, "简支梁", {100, 19, 68, 12}, kGroup, "simple"),
            Radio(IDC_CONTINUOUS, "连续梁", {100, 35, 68, 12}, kNoStyle, "continuous"),

            GroupBox("", {179, 7, 100, 60}),
            Radio(IDC_INNER_SPAN, "中跨正弯矩区", {186, 19, 88, 12}, kGroup, "inner-span"),
            Radio(IDC_END_SPAN, "边跨正弯矩区", {186, 35, 88, 12}, kNoStyle, "end-span"),
            Radio(IDC_OVER_SUPPORT, "中支点负弯矩区", {186, 51, 88, 12}, kNoStyle,
                  "over-support"),

            GroupBox("", {7, 73, 272, 88}),
            Label("计算跨径l", {14, 87, 60, 10}, kNotify, IDC_LABEL_L),
            Edit(IDC_L, {76, 85, 52, 14}, kInput, "l"),
            Label("梁间距d", {14, 105, 60, 10}),
            Edit(IDC_D, {76, 103, 52, 14}, kInput, "d"),
            Label("梁腹板宽度b", {14, 123, 60, 10}),
            Edit(IDC_B, {76, 121, 52, 14}, kInput, "b"),
            Label("承托长度bh", {146, 87, 62, 10}),
            Edit(IDC_BH, {212, 85, 56, 14}, kInput, "bh"),
            Label("悬臂端板厚hf", {146, 105, 62, 10}),
            Edit(IDC_HF, {212, 103, 56, 14}, kInput, "hf"),
            Label("承托根部厚hh", {146, 123, 62, 10}),
            Edit(IDC_HH, {212, 121, 56, 14}, kInput, "hh"),
            Label("悬臂宽度w", {146, 141, 62, 10}, kNoStyle, IDC_LABEL_W),
            Edit(IDC_W, {212, 139, 56, 14}, kInput, "w"),

            Label("计算结果1", {7, 170, 64, 10}),
            Edit(IDC_RESULT1, {7, 182, 64, 14}, kDisabled, "r1"),
            Label("计算结果2", {76, 170, 64, 10}),
            Edit(IDC_RESULT2, {76, 182, 64, 14}, kDisabled, "r2"),
            Label("计算结果3", {145, 170, 64, 10}),
            Edit(IDC_RESULT3, {145, 182, 64, 14}, kDisabled, "r3"),
            Label("结果最终值", {215, 170, 64, 10}),
            Edit(IDC_FINAL, {215, 182, 64, 14}, kDisabled, "final"),
        },
    };
    return dialog;
}

}  // namespace res::tbeam
