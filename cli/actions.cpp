#include "cli/actions.h"

#include <string>
#include <utility>

#include "cli/escape.h"

namespace cli {
namespace {

using forms::ControlKind;

std::string Describe(const forms::ControlState& state) {
    std::string text = std::to_string(state.id());
    if (!state.control->key.empty()) text += " (" + state.control->key + ")";
    return text;
}

std::string Join(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) {
        if (!joined.empty()) joined += ", ";
        joined += item;
    }
    return joined;
}

// "特大桥、重要大桥 (class1), ..., C30, ...": each entry's text, and its key
// where that differs.
std::string JoinEntries(const forms::ControlState& state) {
    std::vector<std::string> entries;
    for (std::size_t k = 0; k < state.items.size(); ++k) {
        std::string entry = state.items[k];
        if (k < state.itemKeys.size() && state.itemKeys[k] != entry) {
            entry += " (" + state.itemKeys[k] + ")";
        }
        entries.push_back(std::move(entry));
    }
    return Join(entries);
}

bool IsTypeable(const forms::ControlState& state) {
    return state.kind() == ControlKind::Edit && !(state.control->style & forms::kReadOnly);
}

bool IsClickable(const forms::ControlState& state) {
    return state.kind() == ControlKind::Radio || state.kind() == ControlKind::Check ||
           state.kind() == ControlKind::Button;
}

}  // namespace

Action ParseAction(const std::string& argument) {
    const auto equals = argument.find('=');
    if (equals == std::string::npos) return Action{argument, std::nullopt};
    return Action{argument.substr(0, equals), argument.substr(equals + 1)};
}

const forms::ControlState* ResolveControl(const forms::CDialog& dialog, const std::string& name) {
    for (const forms::ControlState& state : dialog.Controls()) {
        if (state.id() == forms::IDC_STATIC) continue;
        if (std::to_string(state.id()) == name) return &state;
    }
    for (const forms::ControlState& state : dialog.Controls()) {
        if (state.id() != forms::IDC_STATIC && !state.control->key.empty() &&
            state.control->key == name) {
            return &state;
        }
    }
    return nullptr;
}

std::string ListControls(const forms::CDialog& dialog) {
    std::vector<std::string> names;
    for (const forms::ControlState& state : dialog.Controls()) {
        if (state.id() != forms::IDC_STATIC) names.push_back(Describe(state));
    }
    return Join(names);
}

std::optional<std::string> ApplyAction(forms::CDialog& dialog, const Action& action) {
    const forms::ControlState* state = ResolveControl(dialog, action.control);
    if (state == nullptr) {
        return "unknown control " + Shown(action.control) + "; valid: " + ListControls(dialog);
    }
    const std::string name = Describe(*state);
    if (!state->visible) return "control " + name + " is hidden";
    if (!state->enabled) return "control " + name + " is disabled";
    const int id = state->id();

    if (action.text) {
        if (state->kind() == ControlKind::Combo) {
            // An entry is named by its text or by its key; a text comes first.
            int index = dialog.FindStringExact(id, *action.text);
            if (index < 0) index = dialog.FindKeyExact(id, *action.text);
            if (index < 0) {
                return "no entry " + Shown(*action.text) + " in " + name + "; valid: " +
                       JoinEntries(*state);
            }
            dialog.UserSelect(id, index);
            return std::nullopt;
        }
        if (!IsTypeable(*state)) {
            return "control " + name + " takes no text; click it with '" + action.control + "'";
        }
        dialog.UserSetText(id, *action.text);
        return std::nullopt;
    }
    if (!IsClickable(*state)) {
        return "control " + name + " is not clicked but given a text: '" + action.control +
               "=TEXT'";
    }
    dialog.UserClick(id);
    return std::nullopt;
}

}  // namespace cli
