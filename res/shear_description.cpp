#include "res/shear_description.h"

namespace res::shear {

const forms::Description& Description() {
    using forms::QuantityRole;
    static const forms::Description description{{
        // key, role, symbol, label, unit, unitNote, format, clause
        {"class", QuantityRole::Input, "γ0", "安全等级", "", "列表：安全等级定结构重要性系数 γ0", "",
         "JTG D60-2004 4.1.6"},
        {"concrete", QuantityRole::Input, "fcu,k", "混凝土等级", "", "列表：强度等级定 fcu,k、ftd", "",
         "JTG D62-2004 3.1.4"},
        {"stirrupSteel", QuantityRole::Input, "fsv", "箍筋钢筋类型", "",
         "列表：钢筋种类定 fsv 与最小配箍率", "", "JTG D62-2004 3.2.3"},
        {"mainSteel", QuantityRole::Input, "fsd", "主筋钢筋类型", "", "列表：钢筋种类定弯起钢筋的 fsd",
         "", "JTG D62-2004 3.2.3"},
        {"dsv", QuantityRole::Input, "dsv", "箍筋直径", "mm", "", "%d", "JTG D62-2004 9.3.13"},
        {"d", QuantityRole::Input, "d", "主筋直径", "mm", "", "%d", "JTG D62-2004 5.2.7"},
        {"Vd", QuantityRole::Input, "Vd", "设计剪力", "kN", "", "", "JTG D62-2004 5.2.7"},
        {"xi", QuantityRole::Both, "ξs", "箍筋承载比例", "%", "", "%0.0f", "JTG D62-2004 5.2.11"},
        {"nsv", QuantityRole::Input, "nsv", "箍筋肢数", "", "肢数", "%d", "JTG D62-2004 5.2.7"},
        {"theta", QuantityRole::Input, "θs", "钢筋弯起角度", "°", "", "", "JTG D62-2004 5.2.7"},
        {"sv", QuantityRole::Both, "sv", "箍筋间距", "mm", "", "%0.0f", "JTG D62-2004 5.2.11"},
        {"b", QuantityRole::Input, "b", "截面宽度", "mm", "", "", "JTG D62-2004 5.2.7"},
        {"h", QuantityRole::Input, "h", "截面高度", "mm", "", "", "JTG D62-2004 9.3.13"},
        {"as", QuantityRole::Input, "as", "合力点位置", "mm", "", "", "JTG D62-2004 5.2.7"},
        {"nl", QuantityRole::Input, "nl", "纵向钢筋根数", "", "根数：定纵筋配筋百分率 P", "%d",
         "JTG D62-2004 5.2.7"},
        {"nb", QuantityRole::Result, "nb", "弯起钢筋根数", "", "根数", "%d", "JTG D62-2004 5.2.7"},
    }};
    return description;
}

}  // namespace res::shear
