#pragma once
// The drop-down lists that several calculators share, filled in their fixed
// order from the design-code tables: each entry shows the table's text and
// carries the row's key, which is what a lookup takes (SelectedKey).


#include "codedata/material_lib.h"
#include "forms/controls.h"

namespace dialogs {

void FillSafetyClasses(forms::CComboBox& list);  // 特大桥、重要大桥 … 小桥、涵洞 (class1 … class3)
void FillConcreteGrades(forms::CComboBox& list); // C15 … C80
void FillRebarGrades(forms::CComboBox& list);    // R235, HRB335, HRB400, KL400
void FillSteelKinds(forms::CComboBox& list);     // R235 … KL400, 精轧螺纹钢 … 刻痕钢丝
void FillEndRestraints(forms::CComboBox& list);  // 两端固定 … 一固一自由 (fixed-fixed … fixed-free)
void FillBarDiameters(forms::CComboBox& list);   // 6 … 40 (mm)
void FillEnvironmentClasses(forms::CComboBox& list);  // Ⅰ … Ⅳ, of the crack-width limit

// The code 1 … 4 of an end-restraint key; none for any other text (the
// calculation then keeps the code it had).
using codedata::EndRestraintCode;

}  // namespace dialogs
