#include "dialogs/standard_lists.h"

#include "calc/crack_limit.h"
#include "codedata/tables.h"

namespace dialogs {

void FillSafetyClasses(forms::CComboBox& list) {
    for (const codedata::SafetyClass& safetyClass : codedata::kSafetyClasses) {
        list.AddString(safetyClass.text, safetyClass.key);
    }
}

void FillConcreteGrades(forms::CComboBox& list) {
    for (const codedata::ConcreteGrade& grade : codedata::kConcreteTable) list.AddString(grade.name);
}

void FillRebarGrades(forms::CComboBox& list) {
    for (const codedata::RebarGrade& grade : codedata::kRebarTable) list.AddString(grade.name);
}

void FillSteelKinds(forms::CComboBox& list) {
    FillRebarGrades(list);
    for (const codedata::TendonGrade& tendon : codedata::kTendonTable) {
        list.AddString(tendon.name, tendon.key);
    }
}

void FillEndRestraints(forms::CComboBox& list) {
    for (const codedata::EndRestraint& restraint : codedata::kEndRestraints) {
        list.AddString(restraint.text, restraint.key);
    }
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

}  // namespace dialogs
