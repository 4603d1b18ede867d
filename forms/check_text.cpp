#include "forms/check_text.h"

#include "calc/code_threshold.h"
#include "forms/conversion.h"

namespace forms {
namespace {

std::string WithUnit(double number, const calc::Check& check) {
    std::string text = FormatFixed(number, check.decimals);
    if (check.unit.empty()) return text;
    // A percentage sign follows its number; other units stand apart.
    return text + (check.unit == "%" ? "" : " ") + check.unit;
}

// The rule's relation where the value keeps it; where it breaks it, the
// relation that does hold ("0.254 mm > 0.200 mm"), so that a failed line
// does not read as if it held.
std::string ShownRelation(const calc::Check& check) {
    const std::string rule = check.relation.empty() ? std::string("≤") : check.relation;
    if (rule == "≤" && calc::Exceeds(check.value, check.limit)) return ">";
    if (rule == "≥" && calc::Below(check.value, check.limit)) return "<";
    return rule;
}

}  // namespace

std::string ValueAgainstLimit(const calc::Check& check) {
    if (!check.HasValue()) return {};
    std::string text;
    if (!check.symbol.empty()) text = check.symbol + " = ";
    text += WithUnit(check.value, check);
    if (check.HasLimit()) {
        text += " " + ShownRelation(check) + " " + WithUnit(check.limit, check);
    }
    return text;
}

}  // namespace forms
