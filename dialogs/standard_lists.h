#pragma once
// The drop-down lists that several calculators share, filled in their fixed
// order with texts that match the design-code tables byte for byte.

#include <optional>
#include <string>

#include "forms/controls.h"

namespace dialogs {

void FillSafetyClasses(forms::CComboBox& list);  // 特大桥、重要大桥 … 小桥、涵洞
void FillConcreteGrades(forms::CComboBox& list); // C15 … C80
void FillRebarGrades(forms::CComboBox& list);    // R235, HRB335, HRB400, KL400
void FillEndRestraints(forms::CComboBox& list);  // 两端固定 … 一固一自由 (codes 1 … 4)
void FillBarDiameters(forms::CComboBox& list);
void FillEnvironmentClasses(forms::CComboBox& list);  // Ⅰ … Ⅳ, of the crack-width limit   // 6 … 40 (mm)

// The code 1 … 4 of an end-restraint text; none for any other text (the
// calculation then keeps the code it had).
std::optional<int> EndRestraintCode(const std::string& text);

}  // namespace dialogs
