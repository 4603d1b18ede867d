#pragma once
// The step of γ0 for the calculation report: the value of the safety class
// selected, with the class and the bridges it stands for
// ("安全等级一级（特大桥、重要大桥）"), JTG D60-2004 4.1.6.

#include "calc/steps.h"
#include "forms/controls.h"

namespace dialogs {

calc::Step SafetyClassStep(const forms::CComboBox& safetyClasses, double gamma0);

}  // namespace dialogs
