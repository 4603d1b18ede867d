#include "res/box_rho_curve_template.h"

namespace res::rho_curve {

const forms::DialogTemplate& Template() {
    using namespace forms;
    static const DialogTemplate dialog{
        IDD,
        "ρs、ρf曲线图",
        304,
        238,
        {
            // The chart fills the window above the button row.
            Custom(IDC_CHART, kChartClass, {0, 0, 304, 220}),
            // Closes this window only: not the menu's "退出" that ends the program.
            InContext("closes the window", Button(IDC_EXIT, "退出", {277, 222, 25, 14})),
        },
    };
    return dialog;
}

}  // namespace res::rho_curve
