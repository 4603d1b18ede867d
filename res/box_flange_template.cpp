#include "res/box_flange_template.h"

namespace res::box_flange {

const forms::DialogTemplate& Template() {
    using namespace forms;
    static const DialogTemplate dialog{
        IDD,
        "箱型截面梁腹板翼缘有效宽度",
        307,
        151,
        {
            GroupBox("", {3, 0, 52, 46}),
            Radio(IDC_SIMPLY_SUPPORTED, "简支梁", {10, 9, 40, 9}, kGroup, "simple"),
            Radio(IDC_CONTINUOUS, "连续梁", {10, 21, 40, 9}, kNoStyle, "continuous"),
            Radio(IDC_CANTILEVER, "悬臂梁", {10, 33, 40, 9}, kNoStyle, "cantilever"),
            GroupBox("", {57, 0, 52, 46}),
            Radio(IDC_END_SPAN, "边  跨", {65, 13, 35, 10}, kGroup, "end"),
            Radio(IDC_MIDDLE_SPAN, "中间跨", {65, 29, 35, 10}, kNoStyle, "middle"),
            Label("计 算 跨 径 l", {6, 54, 56, 8}),
            Edit(IDC_L, {70, 52, 33, 12}, kNoStyle, "l"),
            Label("翼缘实际宽度b", {6, 69, 56, 8}),
            Edit(IDC_B, {70, 67, 33, 12}, kNoStyle, "b"),
            Label("理论跨径l1", {6, 84, 56, 8}, kNotify, IDC_L1_LABEL),
            Edit(IDC_L1, {70, 82, 33, 12}, kDisabled, "l1"),
            Label("理论跨径l2", {6, 99, 56, 8}, kNotify, IDC_L2_LABEL),
            Edit(IDC_L2, {70, 97, 33, 12}, kDisabled, "l2"),
            Label("跨中有效宽度", {6, 114, 56, 8}),
            Edit(IDC_WIDTH_MID, {70, 112, 33, 12}, kDisabled, "bmf"),
            Label("支点有效宽度", {6, 129, 56, 8}),
            Edit(IDC_WIDTH_SUPPORT, {70, 127, 33, 12}, kDisabled, "bms"),
            Picture(IDC_PICTURE, IDB_SIMPLY_SUPPORTED, {115, 0, 187, 71}),
            Label("结构体系图示", {129, 75, 52, 10}, kAlignCenter),
            Label("a", {195, 75, 10, 10}, kNoStyle, IDC_A_LABEL),
            Edit(IDC_A, {205, 74, 32, 12}, kDisabled, "a"),
            Label("c", {243, 75, 9, 10}, kNoStyle, IDC_C_LABEL),
            Edit(IDC_C, {252, 74, 34, 12}, kDisabled, "c"),
            Button(IDC_SHOW_CURVE, "ρ", {292, 72, 10, 12}, kNoStyle, "chart"),
            GroupBox("结果", {117, 90, 72, 55}),
            Label("ρs", {125, 106, 15, 8}),
            Edit(IDC_RHO_S, {143, 103, 35, 12}, kDisabled, "rhoS"),
            Label("ρf", {125, 125, 15, 8}),
            Edit(IDC_RHO_F, {143, 123, 35, 12}, kDisabled, "rhoF"),
            GroupBox("ρs、ρf内插工具", {193, 90, 110, 55}),
            Label("总      长", {202, 101, 40, 9}, kNotify, IDC_TOTAL_LABEL),
            Edit(IDC_TOTAL, {250, 99, 40, 12}, kNoStyle, "total"),
            Label("内插点位置", {202, 116, 40, 9}, kNotify, IDC_POS_LABEL),
            Edit(IDC_POS, {250, 114, 40, 12}, kNoStyle, "pos"),
            Label("内  插  值", {202, 131, 40, 9}),
            Edit(IDC_INTERP, {250, 129, 40, 12}, kDisabled, "rho"),
        },
    };
    return dialog;
}

}  // namespace res::box_flange
