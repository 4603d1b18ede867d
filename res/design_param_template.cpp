#include "res/design_param_template.h"

namespace res::design_param {

const TendonStrengths* StrengthsOf(codedata::Edition edition, const std::string& tendon) {
    auto find = [&tendon](const auto& lists) -> const TendonStrengths* {
        for (const TendonStrengths& list : lists) {
            if (tendon == list.tendon) return &list;
        }
        return nullptr;
    };
    return edition == codedata::Edition::jtg2018 ? find(kTendonStrengths2018)
                                                 : find(kTendonStrengths2004);
}

const forms::DialogTemplate& Template() {
    using namespace forms;
    static const DialogTemplate dialog{
        IDD,
        "查询设计参数",
        268,
        99,
        {
            Radio(IDC_RADIO_CONCRETE, "混凝土", {9, 10, 40, 9}, kGroup, "concreteMode"),
            Radio(IDC_RADIO_STEEL, "钢筋", {9, 27, 44, 9}, kNoStyle, "steelMode"),
            // Shows the relative balanced depth ξb = xb/h0, not a depth x.
            InContext("relative balanced depth ξb",
                      Radio(IDC_RADIO_XIB, "受压区高度", {9, 45, 55, 9}, kNoStyle, "xibMode")),
            // Wide enough for the longest steel name, 预应力螺纹钢筋 (2018).
            Combo(IDC_CONCRETE, {65, 7, 88, 141}, kDropList, "concrete"),
            Combo(IDC_STEEL, {65, 25, 88, 97}, kDropList, "steel"),
            Label("抗压标准值", {14, 65, 46, 9}, kNoStyle, IDC_LABEL_COMPRESS_STD),
            Edit(IDC_COMPRESS_STD, {65, 63, 48, 12}, kDisabled, "compStd"),
            Label("抗拉标准值", {14, 82, 43, 9}, kNoStyle, IDC_LABEL_TENSILE_STD),
            Edit(IDC_TENSILE_STD, {65, 80, 48, 12}, kDisabled, "tensStd"),
            // shares its place with 1085 and shows only in prestressing-steel mode
            Combo(IDC_STRENGTH, {65, 80, 66, 50}, kDropList | kHidden, "fpk"),
            Label("抗压设计值", {171, 65, 42, 10}, kNoStyle, IDC_LABEL_COMPRESS_DESIGN),
            Edit(IDC_COMPRESS_DESIGN, {222, 63, 40, 12}, kDisabled, "compDesign"),
            Label("抗拉设计值", {171, 82, 42, 9}, kNoStyle, IDC_LABEL_TENSILE_DESIGN),
            Edit(IDC_TENSILE_DESIGN, {222, 80, 40, 12}, kDisabled, "tensDesign"),
            Label("抗拉压弹性模量", {162, 10, 58, 9}, kNoStyle, IDC_LABEL_MODULUS),
            Edit(IDC_MODULUS, {222, 7, 40, 12}, kDisabled, "E"),
            Label("剪  切  模  量", {162, 27, 58, 9}, kNoStyle, IDC_LABEL_SHEAR_MODULUS),
            Edit(IDC_SHEAR_MODULUS, {222, 25, 40, 12}, kDisabled, "G"),
        },
    };
    return dialog;
}

}  // namespace res::design_param
