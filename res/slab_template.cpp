#include "res/slab_template.h"

namespace res::slab {

const forms::DialogTemplate& Template() {
    using namespace forms;
    // Left: the wheel's position, then its contact dimensions; right: the
    // slab's inputs, then the results; the note along the bottom.
    static const DialogTemplate dialog{
        IDD,
        "整体单向板荷载分布宽度计算",
        361,
        176,
        {
            GroupBox("车轮作用位置", {7, 7, 164, 66}),
            Radio(IDC_MIDDLE, "板的跨径中部", {17, 21, 146, 12}, kGroup, "middle"),
            Radio(IDC_SUPPORT, "板的支承处", {17, 37, 146, 12}, kNoStyle, "support"),
            Radio(IDC_CANTILEVER, "板的悬臂处", {17, 53, 146, 12}, kNoStyle, "cantilever"),

            GroupBox("车轮着地尺寸", {7, 80, 164, 72}),
            Label("平行跨径方向b1", {14, 100, 102, 10}),
            Edit(IDC_B1, {118, 98, 46, 14}, kNoStyle, "b1"),
            Label("垂直跨径方向a1", {14, 124, 102, 10}),
            Edit(IDC_A1, {118, 122, 46, 14}, kNoStyle, "a1"),

            Label("计算跨径l", {180, 12, 112, 10}, kNoStyle, IDC_LABEL_L),
            Edit(IDC_L, {295, 10, 56, 14}, kNoStyle, "l"),
            Label("铺装层厚度h", {180, 30, 112, 10}, kNoStyle, IDC_LABEL_H),
            Edit(IDC_H, {295, 28, 56, 14}, kNoStyle, "h"),
            Label("板的厚度t", {180, 48, 112, 10}, kNoStyle, IDC_LABEL_T),
            Edit(IDC_T, {295, 46, 56, 14}, kNoStyle, "t"),
            Label("外轮中距d", {180, 66, 112, 10}, kNoStyle, IDC_LABEL_D),
            Edit(IDC_D, {295, 64, 56, 14}, kNoStyle, "d"),
            Label(kLabelXFromSupport, {180, 84, 112, 10}, kNoStyle, IDC_LABEL_X),
            Edit(IDC_X, {295, 82, 56, 14}, kNoStyle, "x"),

            GroupBox("结果", {176, 100, 178, 52}),
            Label("平行跨径方向b", {180, 118, 112, 10}),
            Edit(IDC_B, {295, 116, 56, 14}, kDisabled, "b"),
            Label("垂直跨径方向a", {180, 136, 112, 10}),
            Edit(IDC_A, {295, 134, 56, 14}, kDisabled, "a"),

            Label("注意：所有算得的分布宽度均不得大于预制板宽度。", {7, 160, 347, 10}),
        },
    };
    return dialog;
}

}  // namespace res::slab
