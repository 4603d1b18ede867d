#include "forms/dialog_template.h"

namespace forms {

const ControlTemplate* DialogTemplate::Find(int controlId) const {
    if (controlId == IDC_STATIC) return nullptr;
    for (const ControlTemplate& control : controls) {
        if (control.id == controlId) return &control;
    }
    return nullptr;
}

}  // namespace forms
