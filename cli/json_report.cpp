// The JSON report; kept apart because nlohmann/json is heavy to compile.
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/report.h"
#include "dialogs/load_combinations.h"
#include "forms/description.h"

namespace cli {
namespace {

// A number, or null where the check has none.
nlohmann::ordered_json NumberOrNull(double value) {
    if (std::isnan(value)) return nullptr;
    return value;
}

nlohmann::ordered_json ChecksArray(const forms::CDialog& dialog) {
    nlohmann::ordered_json checks = nlohmann::ordered_json::array();
    for (const forms::DialogMessage& line : dialog.Messages()) {
        const calc::Check check = line.AsCheck();
        nlohmann::ordered_json entry;
        entry["key"] = check.key;
        entry["clause"] = check.clause;
        entry["status"] = calc::StatusKey(check.status);
        entry["text"] = check.text;
        entry["value"] = NumberOrNull(check.value);
        entry["limit"] = NumberOrNull(check.limit);
        entry["unit"] = check.unit;
        checks.push_back(std::move(entry));
    }
    return checks;
}

// The rows of the dialog's table of load combinations, each checked against
// the section as shown; null where the row has no such value.
nlohmann::ordered_json CombinationsArray(const dialogs::LoadCombinationTable& table) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const dialogs::CombinationResult& result : table.CombinationResults()) {
        nlohmann::ordered_json row;
        row["name"] = result.name;
        row["Nd"] = NumberOrNull(result.Nd);
        row["Md"] = NumberOrNull(result.Md);
        row["Nu"] = NumberOrNull(result.Nu);
        row["Mu"] = NumberOrNull(result.Mu);
        row["ratio"] = NumberOrNull(result.ratio);
        row["status"] = calc::StatusKey(result.check.status);
        row["governing"] = result.governing;
        row["text"] = result.check.text;
        rows.push_back(std::move(row));
    }
    return rows;
}

nlohmann::ordered_json ReportObject(const std::string& calculatorName,
                                    const forms::CDialog& dialog,
                                    const std::vector<std::string>& messages,
                                    std::optional<int> row) {
    nlohmann::ordered_json controls = nlohmann::ordered_json::object();
    for (const forms::ControlState& state : dialog.Controls()) {
        if (state.id() == forms::IDC_STATIC) continue;
        nlohmann::ordered_json control;
        control["kind"] = KindName(state.kind());
        if (!state.control->key.empty()) control["key"] = state.control->key;
        // The caption a person reads next to the control (as the text report
        // gives it, with the symbol and unit of a described quantity, which
        // follow apart too).
        const forms::Quantity* quantity = dialog.QuantityShownIn(state.id());
        control["label"] = dialog.LabelFor(state.id());
        if (quantity != nullptr) {
            control["symbol"] = forms::QuantitySymbol(*quantity);
            control["unit"] = quantity->unit;
        }
        control["text"] = state.text;
        control["enabled"] = state.enabled;
        control["visible"] = state.visible;
        if (state.kind() == forms::ControlKind::Radio || state.kind() == forms::ControlKind::Check) {
            control["checked"] = state.checked;
        }
        if (state.kind() == forms::ControlKind::Combo) {
            control["items"] = state.items;
            control["item_keys"] = state.itemKeys;
        }
        controls[std::to_string(state.id())] = std::move(control);
    }
    nlohmann::ordered_json report;
    if (row) report["row"] = *row;
    report["calculator"] = calculatorName;
    report["caption"] = dialog.Caption();
    report["code"] = codedata::EditionName(dialog.GetEdition());
    report["controls"] = std::move(controls);
    report["messages"] = messages;
    report["checks"] = ChecksArray(dialog);
    const auto* table = dynamic_cast<const dialogs::LoadCombinationTable*>(&dialog);
    if (table != nullptr && !table->Combinations().empty()) {
        report["combinations"] = CombinationsArray(*table);
    }
    return report;
}

// Texts are UTF-8 already; replace anything else rather than throw.
constexpr auto kReplaceInvalidUtf8 = nlohmann::json::error_handler_t::replace;

}  // namespace

void PrintJsonReport(std::ostream& out, const std::string& calculatorName,
                     const forms::CDialog& dialog, const std::vector<std::string>& messages) {
    out << ReportObject(calculatorName, dialog, messages, std::nullopt)
               .dump(2, ' ', false, kReplaceInvalidUtf8)
        << '\n';
}

std::string JsonLine(const std::string& calculatorName, const forms::CDialog& dialog,
                     const std::vector<std::string>& messages, int row) {
    return ReportObject(calculatorName, dialog, messages, row)
               .dump(-1, ' ', false, kReplaceInvalidUtf8) +
           '\n';
}

}  // namespace cli
