#include "report/figure_inputs.h"

#include <cmath>

#include "forms/conversion.h"
#include "forms/dialog.h"

namespace report {
namespace {

std::optional<double> Decimal(const std::string& text) {
    if (forms::ClassifyNumber(text) != forms::NumberText::Number) return std::nullopt;
    const double value = forms::Atof(text);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

const forms::ControlState* FigureInputs::Find(const std::string& key) const {
    for (const forms::ControlState& state : dialog_.Controls()) {
        if (state.control->key == key) return &state;
    }
    return nullptr;
}

std::optional<double> FigureInputs::Number(const std::string& key) const {
    const forms::ControlState* state = Find(key);
    if (state == nullptr || state->kind() != forms::ControlKind::Edit) return std::nullopt;
    return Decimal(state->text);
}

std::optional<double> FigureInputs::Millimetres(const std::string& key) const {
    const std::optional<double> metres = Number(key);
    if (!metres) return std::nullopt;
    return *metres * 1000.0;
}

std::optional<int> FigureInputs::Count(const std::string& key) const {
    const forms::ControlState* state = Find(key);
    if (state == nullptr || state->kind() != forms::ControlKind::Edit) return std::nullopt;
    if (forms::ClassifyNumber(state->text, forms::NumberKind::Integer) != forms::NumberText::Number) {
        return std::nullopt;
    }
    const int count = forms::Atoi(state->text);
    if (count < 0) return std::nullopt;
    return count;
}

std::optional<double> FigureInputs::ListNumber(const std::string& key, bool typedText) const {
    const forms::ControlState* state = Find(key);
    if (state == nullptr || state->kind() != forms::ControlKind::Combo) return std::nullopt;
    if (typedText) return Decimal(state->text);
    const int selection = state->currentSelection;
    if (selection < 0 || selection >= static_cast<int>(state->items.size())) return std::nullopt;
    return Decimal(state->items[static_cast<size_t>(selection)]);
}

bool FigureInputs::Checked(const std::string& key) const {
    const forms::ControlState* state = Find(key);
    return state != nullptr && state->checked;
}

std::string FigureInputs::Text(const std::string& key) const {
    const forms::ControlState* state = Find(key);
    return state == nullptr ? std::string() : state->text;
}

}  // namespace report
