#pragma once
// How a check of the design code reads in the dialog's check list and in
// trelvan-calc's text report.

#include <string>

#include "calc/check.h"

namespace forms {

// "Wfk = 0.18 mm ≤ 0.20 mm": the quantity against its limit, in the check's
// decimals, with the relation that holds between them ("0.25 mm > 0.20 mm"
// where the rule is broken); without a limit only the quantity; empty
// without a value.
std::string ValueAgainstLimit(const calc::Check& check);

}  // namespace forms
