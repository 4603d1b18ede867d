#pragma once
// The calculators that the tool bar and the command line can open, by name.

#include <memory>
#include <string>
#include <vector>

#include "forms/dialog.h"

namespace dialogs {

struct CalculatorEntry {
    std::string name;   // command-line name ("negmoment")
    int templateId;     // dialog template, also the tool bar's key
    std::unique_ptr<forms::CDialog> (*create)(forms::DialogHost* host);
    const forms::DialogTemplate& (*dialogTemplate)();
};

// In the order of the command line's list.
const std::vector<CalculatorEntry>& Calculators();
const CalculatorEntry* FindCalculator(const std::string& name);
const CalculatorEntry* FindCalculatorByTemplate(int templateId);

}  // namespace dialogs
