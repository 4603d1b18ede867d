// Every calculator, every input it offers, at the ends of the plausible
// range of that input and beyond (empty, 0, a tiny and a huge value), in
// every mode its radio buttons and check boxes select: each box that the
// program writes must show a finite, non-negative number, a word, or
// nothing — and a box that empties must come with a message saying why
// (or with a typed text that is no number, which empties every result).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/registry.h"
#include "forms/conversion.h"
#include "forms/dialog.h"
#include "forms/dialog_host.h"

namespace {

// One thing the user does to a freshly opened dialog.
struct Action {
    int id = 0;
    enum Kind { Type, Select, Click } kind = Type;
    std::string text;  // typed text
    int index = -1;    // selected entry
};

std::string Describe(const Action& action) {
    std::ostringstream out;
    out << action.id;
    if (action.kind == Action::Type) out << "='" << action.text << "'";
    if (action.kind == Action::Select) out << "=#" << action.index;
    return out.str();
}

bool IsFixedNumber(const std::string& text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == digits) return false;
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    const size_t fraction = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i == text.size() && i > fraction;
}

// A worded result ("大偏心") has no digit in it.
bool IsWord(const std::string& text) {
    return text.find_first_of("0123456789") == std::string::npos;
}

// What is wrong with a result text; nothing when it can stand.
std::optional<std::string> Fault(const std::string& text) {
    if (text.empty() || (IsWord(text) && text != "nan" && text != "-nan" && text != "inf" &&
                         text != "-inf")) {
        return std::nullopt;
    }
    if (!IsFixedNumber(text)) return "not a finite number";
    if (text.front() == '-') return "negative";
    return std::nullopt;
}

// The values typed into an edit box whose default is `initial`: the ends of
// its plausible range (a tenth and ten times the default) and beyond it.
std::vector<std::string> ValuesFor(const std::string& initial) {
    std::vector<std::string> values = {"", "0", "0.001", "1e9"};
    const double value = forms::Atof(initial);
    if (std::isfinite(value) && value > 0) {
        values.push_back(forms::FormatFixed(value / 10, 6));
        values.push_back(forms::FormatFixed(value * 10, 6));
    }
    return values;
}

std::unique_ptr<forms::CDialog> Open(const dialogs::CalculatorEntry& calculator,
                                     forms::RecordingHost& host) {
    std::unique_ptr<forms::CDialog> dialog = calculator.create(&host);
    dialog->Create();
    return dialog;
}

bool Apply(forms::CDialog& dialog, const Action& action) {
    switch (action.kind) {
        case Action::Type: return dialog.UserSetText(action.id, action.text);
        case Action::Select: return dialog.UserSelect(action.id, action.index);
        case Action::Click: return dialog.UserClick(action.id);
    }
    return false;
}

// The modes a calculator offers: as it opens, and after a click on each of
// its radio buttons and check boxes.
std::vector<std::optional<Action>> Modes(const forms::CDialog& dialog) {
    std::vector<std::optional<Action>> modes = {std::nullopt};
    for (const forms::ControlState& state : dialog.Controls()) {
        if (state.kind() == forms::ControlKind::Radio || state.kind() == forms::ControlKind::Check) {
            modes.push_back(Action{state.id(), Action::Click, {}, -1});
        }
    }
    return modes;
}

// The faults of one case: a dialog opened, put in the mode, then the action.
std::vector<std::string> RunCase(const dialogs::CalculatorEntry& calculator,
                                 const std::optional<Action>& mode, const Action& action) {
    forms::RecordingHost host;
    std::unique_ptr<forms::CDialog> dialog = Open(calculator, host);
    if (mode && !Apply(*dialog, *mode)) return {};  // a mode the dialog does not offer now
    std::vector<std::string> before;
    for (const forms::ControlState& state : dialog->Controls()) before.push_back(state.text);
    host.messages.clear();
    if (!Apply(*dialog, action)) return {};  // disabled in this mode: the user cannot do it

    std::vector<std::string> faults;
    const std::string where = calculator.name + (mode ? " after " + Describe(*mode) : "") +
                              ", " + Describe(action) + ": box ";
    const auto& controls = dialog->Controls();
    for (size_t i = 0; i < controls.size(); ++i) {
        const forms::ControlState& state = controls[i];
        if (state.kind() != forms::ControlKind::Edit || state.id() == action.id) continue;
        if (const auto fault = Fault(state.text)) {
            faults.push_back(where + std::to_string(state.id()) + " shows '" + state.text +
                             "' (" + *fault + ")");
        } else if (state.text.empty() && !before[i].empty() && host.messages.empty() &&
                   dialog->InputsAreNumbers()) {
            faults.push_back(where + std::to_string(state.id()) + " emptied without a message");
        }
    }
    return faults;
}

class FiniteResults : public ::testing::TestWithParam<std::string> {};

TEST_P(FiniteResults, EveryInputAtTheEndsOfItsRange) {
    const dialogs::CalculatorEntry* calculator = dialogs::FindCalculator(GetParam());
    ASSERT_NE(calculator, nullptr);
    forms::RecordingHost probeHost;
    const std::unique_ptr<forms::CDialog> probe = Open(*calculator, probeHost);

    std::vector<Action> actions;
    for (const forms::ControlState& state : probe->Controls()) {
        if (state.kind() == forms::ControlKind::Edit) {
            for (const std::string& value : ValuesFor(state.text)) {
                actions.push_back(Action{state.id(), Action::Type, value, -1});
            }
        } else if (state.kind() == forms::ControlKind::Combo) {
            for (int k = 0; k < static_cast<int>(state.items.size()); ++k) {
                actions.push_back(Action{state.id(), Action::Select, {}, k});
            }
        }
    }
    std::vector<std::string> faults;
    for (const std::optional<Action>& mode : Modes(*probe)) {
        for (const Action& action : actions) {
            for (std::string& fault : RunCase(*calculator, mode, action)) {
                faults.push_back(std::move(fault));
            }
        }
    }
    std::ostringstream list;
    for (const std::string& fault : faults) list << fault << '\n';
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << list.str();
}

std::vector<std::string> CalculatorNames() {
    std::vector<std::string> names;
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) names.push_back(entry.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(AllCalculators, FiniteResults, ::testing::ValuesIn(CalculatorNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

}  // namespace
