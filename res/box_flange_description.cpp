#include "res/box_flange_description.h"

namespace res::box_flange {

const forms::Description& Description() {
    constexpr auto In = forms::QuantityRole::Input;
    constexpr auto Out = forms::QuantityRole::Result;
    constexpr const char* kClause = "JTG D62-2004 4.2.3";
    static const forms::Description description{{
        {"l", In, "l", "计算跨径", "m", "", "%0.2f", kClause},
        {"b", In, "bi", "翼缘实际宽度", "m", "", "%0.2f", kClause},
        {"l1", Out, "li", "理论跨径", "m", "", "%0.2f", kClause},
        {"l2", Out, "li", "理论跨径(中支点)", "m", "", "%0.2f", kClause},
        {"bmf", Out, "bmi", "跨中有效宽度", "m", "", "%0.2f", kClause},
        {"bms", Out, "bmi", "支点有效宽度", "m", "", "%0.2f", kClause},
        {"a", Out, "a", "边支点过渡段长度", "m", "", "%0.2f", kClause},
        {"c", Out, "c", "中支点过渡段长度", "m", "", "%0.2f", kClause},
        {"rhoS", Out, "ρs", "支点有效宽度系数", "", "系数", "%0.3f", kClause},
        {"rhoF", Out, "ρf", "跨中有效宽度系数", "", "系数", "%0.3f", kClause},
        {"total", In, "L", "变化段总长", "m", "", "%0.2f", kClause},
        {"pos", In, "s", "内插点位置", "m", "", "%0.2f", kClause},
        {"rho", Out, "ρ", "内插值", "", "系数", "%0.3f", kClause},
    }};
    return description;
}

}  // namespace res::box_flange
