#include "res/axial_description.h"

namespace res::axial {

const forms::Description& Description() {
    using forms::QuantityRole;
    // The box of b holds r or i, and that of h the area A, by section kind.
    static const forms::Description description{{
            {"class", QuantityRole::Input, "γ0", "安全等级", "", "结构重要性系数，按安全等级", "",
             "JTG D60-2004 4.1.6"},
            {"restraint", QuantityRole::Input, "l0/l", "约束条件", "", "计算长度系数，按两端约束", "",
             "JTG D62-2004 5.3.1"},
            {"concrete", QuantityRole::Input, "fcd", "混凝土标号", "", "混凝土强度等级", "",
             "JTG D62-2004 3.1.4"},
            {"steel", QuantityRole::Input, "f'sd", "纵向筋类型", "", "钢筋种类", "",
             "JTG D62-2004 3.2.3"},
            {"d", QuantityRole::Input, "d", "纵向筋直径", "mm", "", "%d",
             ""},
            {"spiralSteel", QuantityRole::Input, "fsd", "间接筋类型", "", "钢筋种类", "",
             "JTG D62-2004 3.2.3"},
            {"ds", QuantityRole::Input, "ds", "间接筋直径", "mm", "", "%d",
             ""},
            {"c", QuantityRole::Input, "c", "保护层厚度", "m", "", "%0.3f",
             "JTG D62-2004 9.1.1"},
            {"b", QuantityRole::Input, "b", "短边长度", "m", "", "%0.3f",
             "JTG D62-2004 5.3.1"},
            {"phi", QuantityRole::Result, "φ", "稳定系数", "", "系数", "%0.3f",
             "JTG D62-2004 5.3.1"},
            {"h", QuantityRole::Input, "h", "长边长度", "m", "", "%0.3f",
             "JTG D62-2004 5.3.1"},
            {"l", QuantityRole::Input, "l", "构件长度", "m", "", "%0.3f",
             "JTG D62-2004 5.3.1"},
            {"N", QuantityRole::Input, "Nd", "轴力", "kN", "", "%0.3f",
             "JTG D62-2004 5.3.1"},
            {"n", QuantityRole::Result, "n", "纵筋根数", "", "根数", "%d",
             "JTG D62-2004 5.3.1"},
            {"s", QuantityRole::Input, "s", "螺旋筋间距", "m", "", "%0.3f",
             "JTG D62-2004 5.3.2"},
    }};
    return description;
}

}  // namespace res::axial
