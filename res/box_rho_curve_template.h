#pragma once
// Template 170: the chart of the box girder's ρs and ρf curves, a modeless
// window owned by the box-girder dialog.

#include "forms/dialog_template.h"

namespace res::rho_curve {

inline constexpr int IDD = 170;
inline constexpr int IDC_CHART = 1000;  // the curves, drawn by the view
inline constexpr int IDC_EXIT = forms::IDCANCEL;  // "退出": hides the window
// The class name under which the view draws the chart.
inline constexpr const char* kChartClass = "rho-chart";

const forms::DialogTemplate& Template();

}  // namespace res::rho_curve
