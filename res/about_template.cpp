#include "res/about_template.h"

namespace res::about {

const forms::DialogTemplate& Template() {
    using namespace forms;
    static const DialogTemplate dialog{
        IDD,
        "关于 Trelvan",
        235,
        62,
        {
            Picture(IDC_STATIC, IDI_APP, {11, 14, 21, 21}),
            Label("Trelvan 1.0 版", {42, 10, 130, 10}),
            Label("公路钢筋混凝土桥梁设计计算工具箱", {42, 25, 130, 10}),
            Label("© 2026 Tavrin", {42, 40, 130, 10}),
            Button(IDOK, "确定", {178, 7, 50, 14}, kDefault),
        },
    };
    return dialog;
}

}  // namespace res::about
