#pragma once
// The edit that the benchmarks make: a first input box of a calculator
// typed to a text of the same value ("0.3" ↔ "0.30", "2350" ↔ "2350.0"), so
// every run recomputes everything and never meets a rejection.

#include <string>

#include "forms/dialog.h"

namespace bench_support {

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

// A host that forgets its messages, so a long run does not grow.
class SilentHost : public forms::DialogHost {
public:
    std::string ApplicationName() const override { return "tavrin"; }
    void ShowMessage(const forms::Message&) override {}
    int RunModal(forms::CDialog& dialog) override {
        if (!dialog.IsCreated()) dialog.Create();
        return forms::IDCANCEL;
    }
};

}  // namespace bench_support
