#include "res/box_flange_template.h"

namespace res::box_flange {

const forms::DialogTemplate& Template() {
    using namespace forms;
    // Left: the structure system and the span, below them the inputs and
    // the lengths of the system, one per row. Right: the picture of the
    // system with its caption and the chart button beside it; under the
    // picture the coefficients ρs, ρf and the interpolation tool.
    static const DialogTemplate dialog{
        IDD,
        "箱型截面梁腹板翼缘有效宽度",
        380,
        172,
        {
            GroupBox("", {3, 0, 52, 46}),
            Radio(IDC_SIMPLY_SUPPORTED, "简支梁", {10, 9, 40, 9}, kGroup, "simple"),
            Radio(IDC_CONTINUOUS, "连续梁", {10, 21, 40, 9}, kNoStyle, "continuous"),
            Radio(IDC_CANTILEVER, "悬臂梁", {10, 33, 40, 9}, kNoStyle, "cantilever"),
            GroupBox("", {57, 0, 52, 46}),
            Radio(IDC_END_SPAN, "边  跨", {65, 13, 35, 10}, kGroup, "end"),
            Radio(IDC_MIDDLE_SPAN, "中间跨", {65, 29, 35, 10}, kNoStyle, "middle"),
            Label("计 算 跨 径 l", {6, 54, 84, 8}),
            Edit(IDC_L, {92, 52, 36, 12}, kNoStyle, "l"),
            Label("翼缘实际宽度b", {6, 69, 84, 8}),
            Edit(IDC_B, {92, 67, 36, 12}, kNoStyle, "b"),
            Label("理论跨径l1", {6, 84, 84, 8}, kNotify, IDC_L1_LABEL),
            Edit(IDC_L1, {92, 82, 36, 12}, kDisabled, "l1"),
            Label("理论跨径l2", {6, 99, 84, 8}, kNotify, IDC_L2_LABEL),
            Edit(IDC_L2, {92, 97, 36, 12}, kDisabled, "l2"),
            Label("跨中有效宽度", {6, 114, 84, 8}),
            Edit(IDC_WIDTH_MID, {92, 112, 36, 12}, kDisabled, "bmf"),
            Label("支点有效宽度", {6, 129, 84, 8}),
            Edit(IDC_WIDTH_SUPPORT, {92, 127, 36, 12}, kDisabled, "bms"),
            Label("a", {6, 144, 84, 8}, kNoStyle, IDC_A_LABEL),
            Edit(IDC_A, {92, 142, 36, 12}, kDisabled, "a"),
            Label("c", {6, 159, 84, 8}, kNoStyle, IDC_C_LABEL),
            Edit(IDC_C, {92, 157, 36, 12}, kDisabled, "c"),
            Picture(IDC_PICTURE, IDB_SIMPLY_SUPPORTED, {136, 0, 187, 71}),
            Label("结构体系图示", {328, 22, 48, 10}, kAlignCenter),
            Button(IDC_SHOW_CURVE, "ρ", {340, 38, 24, 14}, kNoStyle, "chart"),
            GroupBox("结果", {134, 78, 124, 55}),
            Label("ρs", {141, 94, 74, 8}),
            Edit(IDC_RHO_S, {217, 91, 35, 12}, kDisabled, "rhoS"),
            Label("ρf", {141, 113, 74, 8}),
            Edit(IDC_RHO_F, {217, 111, 35, 12}, kDisabled, "rhoF"),
            GroupBox("ρs、ρf内插工具", {262, 78, 112, 55}),
            Label("总      长", {269, 89, 60, 9}, kNotify, IDC_TOTAL_LABEL),
            Edit(IDC_TOTAL, {331, 87, 38, 12}, kNoStyle, "total"),
            Label("内插点位置", {269, 104, 60, 9}, kNotify, IDC_POS_LABEL),
            Edit(IDC_POS, {331, 102, 38, 12}, kNoStyle, "pos"),
            Label("内  插  值", {269, 119, 60, 9}),
            Edit(IDC_INTERP, {331, 117, 38, 12}, kDisabled, "rho"),
        },
    };
    return dialog;
}

}  // namespace res::box_flange
