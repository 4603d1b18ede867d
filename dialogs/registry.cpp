#include "dialogs/registry.h"

#include "dialogs/design_param_dlg.h"
#include "dialogs/neg_moment_dlg.h"
#include "res/design_param_template.h"
#include "res/neg_moment_template.h"
// (each calculator adds its dialog and template headers above this line)

namespace dialogs {
namespace {

template <class Dialog>
std::unique_ptr<forms::CDialog> Make(forms::DialogHost* host) {
    return std::make_unique<Dialog>(host);
}

}  // namespace

const std::vector<CalculatorEntry>& Calculators() {
    // One line per calculator, in the order of the list that the command
    // line prints.
    static const std::vector<CalculatorEntry> calculators = {
        {"negmoment", res::neg_moment::IDD, &Make<CNegMomentDlg>, &res::neg_moment::Template},
        // (each calculator adds its line above this one, keeping the order:
        //  negmoment, slab, tbeam, box, flexural, shear, axial, rect-ecc,
        //  circ-ecc, tension, params)
        {"params", res::design_param::IDD, &Make<CDesignParamDlg>, &res::design_param::Template},
    };
    return calculators;
}

const CalculatorEntry* FindCalculator(const std::string& name) {
    for (const CalculatorEntry& entry : Calculators()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

const CalculatorEntry* FindCalculatorByTemplate(int templateId) {
    for (const CalculatorEntry& entry : Calculators()) {
        if (entry.templateId == templateId) return &entry;
    }
    return nullptr;
}

}  // namespace dialogs
