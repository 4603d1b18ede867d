#include "res/tbeam_description.h"

namespace res::tbeam {

const forms::Description& Description() {
    constexpr auto In = forms::QuantityRole::Input;
    constexpr auto Out = forms::QuantityRole::Result;
    constexpr const char* kClause = "JTG D62-2004 4.2.2";
    static const forms::Description description{{
        {"l", In, "l", "计算跨径", "m", "", "%0.2f", kClause},
        {"d", In, "d", "梁间距", "m", "", "%0.2f", kClause},
        {"b", In, "b", "梁腹板宽度", "m", "", "%0.2f", kClause},
        {"bh", In, "bh", "承托长度", "m", "", "%0.2f", kClause},
        {"hf", In, "hf", "悬臂端板厚", "m", "", "%0.2f", kClause},
        {"hh", In, "hh", "承托根部厚", "m", "", "%0.2f", kClause},
        {"w", In, "w", "悬臂宽度", "m", "", "%0.2f", kClause},
        {"r1", Out, "b'f1", "计算结果1", "m", "", "%0.2f", kClause},
        {"r2", Out, "b'f2", "计算结果2", "m", "", "%0.2f", kClause},
        {"r3", Out, "b'f3", "计算结果3", "m", "", "%0.2f", kClause},
        {"final", Out, "b'f", "结果最终值", "m", "", "%0.2f", kClause},
    }};
    return description;
}

}  // namespace res::tbeam
