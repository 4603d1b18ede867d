#include "forms/check_text.h"

#include "forms/conversion.h"

namespace forms {
namespace {

std::string WithUnit(double number, const calc::Check& check) {
    std::string text = FormatFixed(number, check.decimals);
    if (check.unit.empty()) return text;
    // A percentage sign follows its number; other units stand apart.
    return text + (check.unit == "%" ? "" : " ") + check.unit;
}

}  // namespace

std::string ValueAgainstLimit(const calc::Check& check) {
    if (!check.HasValue()) return {};
    std::string text;
    if (!check.symbol.empty()) text = check.symbol + " = ";
    text += WithUnit(check.value, check);
    if (check.HasLimit()) {
        text += " " + (check.relation.empty() ? std::string("≤") : check.relation) + " " +
                WithUnit(check.limit, check);
    }
    return text;
}

}  // namespace forms
