#include "forms/description.h"

#include <algorithm>
#include <cmath>

#include "forms/conversion.h"
#include "i18n/translate.h"

namespace forms {

const Quantity* Description::Find(std::string_view key) const {
    auto it = std::find_if(quantities.begin(), quantities.end(),
                           [key](const Quantity& quantity) { return quantity.key == key; });
    return it == quantities.end() ? nullptr : &*it;
}

std::string QuantityLabel(const Quantity& quantity) {
    return std::string(i18n::TranslateIn(quantity.labelContext, quantity.label));
}

std::string QuantitySymbol(const Quantity& quantity) {
    return i18n::JoinTexts(i18n::SplitChineseList(quantity.symbol), i18n::TextToTranslate("{1}、{2}"));
}

std::string LabelWithUnit(const Quantity& quantity) {
    std::string text = QuantityLabel(quantity);
    if (!quantity.symbol.empty()) text += " " + quantity.symbol;
    if (!quantity.unit.empty()) text += " (" + quantity.unit + ")";
    return text;
}

std::string FormatQuantity(const Quantity& quantity, double value) {
    if (quantity.format == "%d") {
        // A count: the whole number toward zero, when it is one.
        if (!std::isfinite(value) || std::fabs(value) > 2147483647.0) return FormatFixed(value, 0);
        return Format("%d", static_cast<int>(value));
    }
    return Format(quantity.format.empty() ? std::string_view("%0.3f") : quantity.format, value);
}

}  // namespace forms
