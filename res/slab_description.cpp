#include "res/slab_description.h"

namespace res::slab {

const forms::Description& Description() {
    constexpr auto In = forms::QuantityRole::Input;
    constexpr auto Out = forms::QuantityRole::Result;
    constexpr const char* kClause = "JTG D62-2004 4.1";
    static const forms::Description description{{
        {"b1", In, "b1", "平行跨径方向", "m", "", "%0.2f", kClause},
        {"a1", In, "a1", "垂直跨径方向", "m", "", "%0.2f", kClause},
        {"l", In, "l", "计算跨径", "m", "", "%0.2f", kClause},
        {"h", In, "h", "铺装层厚度", "m", "", "%0.2f", kClause},
        {"t", In, "t", "板的厚度", "m", "", "%0.2f", kClause},
        {"d", In, "d", "外轮中距", "m", "", "%0.2f", kClause},
        {"x", In, "x", "距支点距离", "m", "", "%0.2f", kClause},
        {"b", Out, "b", "平行跨径方向", "m", "", "%0.2f", kClause},
        {"a", Out, "a", "垂直跨径方向", "m", "", "%0.2f", kClause},
    }};
    return description;
}

}  // namespace res::slab
