#include "res/neg_moment_description.h"

namespace res::neg_moment {

const forms::Description& Description() {
    constexpr auto In = forms::QuantityRole::Input;
    constexpr auto Out = forms::QuantityRole::Result;
    constexpr const char* kClause = "JTG D62-2004 4.2";
    static const forms::Description description{{
        {"M", In, "M", "折减前弯矩", "kN·m", "", "%0.0f", kClause},
        {"b", In, "b", "支座宽度", "m", "", "%0.3f", kClause},
        {"R", In, "R", "支反力", "kN", "", "%0.1f", kClause},
        {"h", In, "h", "中心轴处高度", "m", "", "%0.3f", kClause},
        {"Me", Out, "Me", "折减后弯矩", "kN·m", "", "%0.0f", kClause},
    }};
    return description;
}

}  // namespace res::neg_moment
