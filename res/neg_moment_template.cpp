#include "res/neg_moment_template.h"

namespace res::neg_moment {

const forms::DialogTemplate& Template() {
    using namespace forms;
    static const DialogTemplate dialog{
        IDD,
        "支点处负弯矩折减",
        152,
        112,
        {
            Label("折减前弯矩", {10, 12, 60, 10}),
            Edit(IDC_MOMENT, {76, 10, 64, 14}, kNoStyle, "M"),
            Label("支座宽度", {10, 32, 60, 10}),
            Edit(IDC_SUPPORT_WIDTH, {76, 30, 64, 14}, kNoStyle, "b"),
            Label("支反力", {10, 52, 60, 10}),
            Edit(IDC_REACTION, {76, 50, 64, 14}, kNoStyle, "R"),
            Label("中心轴处高度", {10, 72, 60, 10}),
            Edit(IDC_AXIS_HEIGHT, {76, 70, 64, 14}, kNoStyle, "h"),
            Label("折减后弯矩", {10, 92, 60, 10}),
            Edit(IDC_REDUCED_MOMENT, {76, 90, 64, 14}, kDisabled, "Me"),
        },
    };
    return dialog;
}

}  // namespace res::neg_moment
