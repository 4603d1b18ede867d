#include "dialogs/standard_lists.h"

#include "calc/crack_limit.h"
#include "codedata/tables.h"

namespace dialogs {

void FillSafetyClasses(forms::CComboBox& list) {
    for (const codedata::SafetyClass& safetyClass : codedata::kSafetyClasses) {
        list.AddString(safetyClass.text);
    }
}

void FillConcreteGrades(forms::CComboBox& list) {
    for (const codedata::ConcreteGrade& grade : codedata::kConcreteTable) list.AddString(grade.name);
}

void FillRebarGrades(forms::CComboBox& list) {
    for (const codedata::RebarGrade& grade : codedata::kRebarTable) list.AddString(grade.name);
}

void FillEndRestraints(forms::CComboBox& list) {
    for (const char* restraint : codedata::kEndRestraintTexts) list.AddString(restraint);
}

void FillBarDiameters(forms::CComboBox& list) {
    for (const char* diameter :
         {"6", "8", "10", "12", "14", "16", "18", "20", "22", "25", "28", "32", "36", "40"}) {
        list.AddString(diameter);
    }
}

void FillEnvironmentClasses(forms::CComboBox& list) {
    for (const calc::EnvironmentClassRow& environment : calc::kEnvironmentClasses) {
        list.AddString(environment.name);
    }
}

std::optional<int> EndRestraintCode(const std::string& text) {
    for (std::size_t k = 0; k < codedata::kEndRestraintTexts.size(); ++k) {
        if (text == codedata::kEndRestraintTexts[k]) return static_cast<int>(k) + 1;
    }
    return std::nullopt;
}

}  // namespace dialogs
