#include "res/neg_moment_template.h"

namespace res::neg_moment {

const forms::DialogTemplate& Template() {
    using namespace forms;
    static const DialogTemplate dialog{
        IDD,
        "支点处负弯矩折减",
        168,
        112,
        {
            Label("折减前弯矩", {10, 12, 78, 10}),
            Edit(IDC_MOMENT, {92, 10, 64, 14}, kNoStyle, "M"),
            Label("支座宽度", {10, 32, 78, 10}),
            Edit(IDC_SUPPORT_WIDTH, {92, 30, 64, 14}, kNoStyle, "b"),
            Label("支反力", {10, 52, 78, 10}),
            Edit(IDC_REACTION, {92, 50, 64, 14}, kNoStyle, "R"),
            Label("中心轴处高度", {10, 72, 78, 10}),
            Edit(IDC_AXIS_HEIGHT, {92, 70, 64, 14}, kNoStyle, "h"),
            Label("折减后弯矩", {10, 92, 78, 10}),
            Edit(IDC_REDUCED_MOMENT, {92, 90, 64, 14}, kDisabled, "Me"),
        },
    };
    return dialog;
}

}  // namespace res::neg_moment
