#pragma once
// The edit that the benchmarks make: a first input box of a calculator
// typed to a text of the same value ("0.3" ↔ "0.30", "2350" ↔ "2350.0"), so
// every run recomputes everything and never meets a rejection.

#include <map>
#include <string>

#include "forms/dialog.h"
#include "res/box_flange_template.h"
#include "res/design_param_template.h"

namespace bench_support {

// Calculators whose first input box does not recompute (or that have none),
// and the control that a user clicks instead: the radio button checked at
// opening, clicked again.
inline const std::map<std::string, int>& ClickInstead() {
    static const std::map<std::string, int> clicks = {
        // l and b take effect at the next click of a structure system.
        {"box", res::box_flange::IDC_SIMPLY_SUPPORTED},
        // the query has lists and modes only
        {"params", res::design_param::IDC_RADIO_CONCRETE},
    };
    return clicks;
}

inline const forms::ControlState* FirstInput(const forms::CDialog& dialog) {
    for (const forms::ControlState& state : dialog.Controls()) {
        if (state.kind() == forms::ControlKind::Edit && state.enabled && state.visible &&
            !(state.control->style & forms::kReadOnly) && state.id() != forms::IDC_STATIC) {
            return &state;
        }
    }
    return nullptr;
}

inline std::string SameValueVariant(const std::string& text) {
    return text + (text.find('.') == std::string::npos ? ".0" : "0");
}

}  // namespace bench_support
