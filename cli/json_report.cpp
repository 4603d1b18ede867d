// The JSON report; kept apart because nlohmann/json is heavy to compile.
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/report.h"

namespace cli {
namespace {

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
        control["label"] = dialog.LabelFor(state.id());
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
    report["caption"] = dialog.GetTemplate().caption;
    report["controls"] = std::move(controls);
    report["messages"] = messages;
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
