#include "dialogs/safety_class_step.h"

#include <string>

#include "calc/step_record.h"

namespace dialogs {

calc::Step SafetyClassStep(const forms::CComboBox& safetyClasses, double gamma0) {
    // The keys of the list (codedata::kSafetyClasses) number the classes.
    const std::string key = safetyClasses.SelectedKey();
    std::string note = "安全等级";
    if (key == "class1")
        note += "一级";
    else if (key == "class2")
        note += "二级";
    else if (key == "class3")
        note += "三级";
    note += "（" + safetyClasses.SelectedText() + "）";
    return calc::TableStep("", "γ_0", gamma0, "", "JTG D60-2004 4.1.6", note);
}

}  // namespace dialogs
