#include "res/design_param_description.h"

namespace res::design_param {

const forms::Description& Description() {
    constexpr auto In = forms::QuantityRole::Input;
    constexpr auto Out = forms::QuantityRole::Result;
    static const forms::Description description{{
        // key, role, symbol, label, unit, unitNote, format, clause
        {"concrete", In, "fcu,k", "混凝土强度等级", "", "列表：强度等级定混凝土的各项数值", "",
         "JTG D62-2004 3.1.2"},
        {"steel", In, "fsk、fpk", "钢筋种类", "", "列表：普通钢筋或预应力钢筋的种类", "",
         "JTG D62-2004 3.2.1"},
        {"fpk", In, "fpk", "抗拉标准值", "MPa", "", "", "JTG D62-2004 3.2.2"},
        // Concrete.
        {"fck", Out, "fck", "抗压标准值", "MPa", "", "%0.1f", "JTG D62-2004 3.1.3"},
        {"ftk", Out, "ftk", "抗拉标准值", "MPa", "", "%0.2f", "JTG D62-2004 3.1.3"},
        {"fcd", Out, "fcd", "抗压设计值", "MPa", "", "%0.1f", "JTG D62-2004 3.1.4"},
        {"ftd", Out, "ftd", "抗拉设计值", "MPa", "", "%0.2f", "JTG D62-2004 3.1.4"},
        {"Ec", Out, "Ec", "抗拉压弹性模量", "MPa", "", "%0.0f", "JTG D62-2004 3.1.5"},
        {"Gc", Out, "Gc", "剪切模量", "MPa", "", "%0.0f", "JTG D62-2004 3.1.6"},
        // Reinforcing steel.
        {"fsk", Out, "fsk", "抗拉标准值", "MPa", "", "%0.0f", "JTG D62-2004 3.2.2"},
        {"fsd", Out, "fsd", "抗拉设计值", "MPa", "", "%0.0f", "JTG D62-2004 3.2.3"},
        {"f'sd", Out, "f′sd", "抗压设计值", "MPa", "", "%0.0f", "JTG D62-2004 3.2.3"},
        {"Es", Out, "Es", "抗拉压弹性模量", "MPa", "", "%0.0f", "JTG D62-2004 3.2.4"},
        // Prestressing steel (its standard strength fpk is the list above).
        {"fpd", Out, "fpd", "抗拉设计值", "MPa", "", "%0.0f", "JTG D62-2004 3.2.3"},
        {"f'pd", Out, "f′pd", "抗压设计值", "MPa", "", "%0.0f", "JTG D62-2004 3.2.3"},
        {"Ep", Out, "Ep", "抗拉压弹性模量", "MPa", "", "%0.0f", "JTG D62-2004 3.2.4"},
        // A concrete and a steel together.
        {"xib", Out, "ξb", "受压区高度", "", "比值：相对界限受压区高度 xb/h0", "%0.2f",
         "JTG D62-2004 5.2.1", false, "relative balanced depth ξb"},
    }};
    return description;
}

}  // namespace res::design_param
