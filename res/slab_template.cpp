#include "res/slab_template.h"

namespace res::slab {

const forms::DialogTemplate& Template() {
    using namespace forms;
    // Left: the wheel's position, then its contact dimensions; right: the
    // slab's inputs, then the results; the note along the bottom.
    static const DialogTemplate dialog{
        IDD,
        "整体单向板荷载分布宽度计算",
        301,
        176,
        {
            GroupBox("车轮作用位置", {7, 7, 134, 66}),
            Radio(IDC_MIDDLE, "板的跨径中部", {17, 21, 116, 12}, kGroup, "middle"),
            Radio(IDC_SUPPORT, "板的支承处", {17, 37, 116, 12}, kNoStyle, "support"),
            Radio(IDC_CANTILEVER, "板的悬臂处", {17, 53, 116, 12}, kNoStyle, "cantilever"),

            GroupBox("车轮着地尺寸", {7, 80, 134, 72}),
            Label("平行跨径方向b1", {14, 100, 72, 10}),
            Edit(IDC_B1, {88, 98, 46, 14}, kNoStyle, "b1"),
            Label("垂直跨径方向a1", {14, 124, 72, 10}),
            Edit(IDC_A1, {88, 122, 46, 14}, kNoStyle, "a1"),

            Label("计算跨径l", {155, 12, 72, 10}, kNoStyle, IDC_LABEL_L),
            Edit(IDC_L, {230, 10, 56, 14}, kNoStyle, "l"),
            Label("铺装层厚度h", {155, 30, 72, 10}, kNoStyle, IDC_LABEL_H),
            Edit(IDC_H, {230, 28, 56, 14}, kNoStyle, "h"),
            Label("板的厚度t", {155, 48, 72, 10}, kNoStyle, IDC_LABEL_T),
            Edit(IDC_T, {230, 46, 56, 14}, kNoStyle, "t"),
            Label("外轮中距d", {155, 66, 72, 10}, kNoStyle, IDC_LABEL_D),
            Edit(IDC_D, {230, 64, 56, 14}, kNoStyle, "d"),
            Label(kLabelXFromSupport, {155, 84, 72, 10}, kNoStyle, IDC_LABEL_X),
            Edit(IDC_X, {230, 82, 56, 14}, kNoStyle, "x"),

            GroupBox("结果", {148, 100, 146, 52}),
            Label("平行跨径方向b", {155, 118, 72, 10}),
            Edit(IDC_B, {230, 116, 56, 14}, kDisabled, "b"),
            Label("垂直跨径方向a", {155, 136, 72, 10}),
            Edit(IDC_A, {230, 134, 56, 14}, kDisabled, "a"),

            Label("注意：所有算得的分布宽度均不得大于预制板宽度。", {7, 160, 287, 10}),
        },
    };
    return dialog;
}

}  // namespace res::slab
