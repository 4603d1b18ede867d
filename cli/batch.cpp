#include "cli/batch.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>

#include "cli/actions.h"
#include "cli/cli_app.h"

namespace cli {
namespace {

bool IsClickCell(const std::string& cell) {
    return cell == "1" || cell == "x" || cell == "X" || cell == "yes" || cell == "true";
}

bool TakesText(forms::ControlKind kind) {
    return kind == forms::ControlKind::Edit || kind == forms::ControlKind::Combo;
}

std::string JoinMessages(const std::vector<std::string>& messages) {
    std::string joined;
    for (const std::string& message : messages) {
        if (!joined.empty()) joined += " | ";
        joined += message;
    }
    return joined;
}

}  // namespace

std::vector<std::vector<std::string>> ParseCsv(std::istream& in) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    char c;
    auto endRow = [&] {
        if (fieldStarted || !row.empty()) {
            row.push_back(field);
            rows.push_back(row);
        }
        row.clear();
        field.clear();
        fieldStarted = false;
    };
    while (in.get(c)) {
        if (quoted) {
            if (c == '"') {
                if (in.peek() == '"') {
                    in.get(c);
                    field += '"';
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
            fieldStarted = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
            fieldStarted = true;
        } else if (c == '\n') {
            endRow();
        } else if (c != '\r') {
            field += c;
            fieldStarted = true;
        }
    }
    endRow();
    return rows;
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

int RunBatch(const dialogs::CalculatorEntry& calculator, std::istream& csv, std::ostream& out,
             std::ostream& err) {
    const std::vector<std::vector<std::string>> rows = ParseCsv(csv);
    if (rows.empty()) {
        err << "trelvan-calc: the batch file has no header row\n";
        return kExitUsage;
    }
    const std::vector<std::string>& header = rows.front();

    // Resolve the header against a dialog as it opens, and find the result
    // columns: every edit box that is not an input.
    forms::RecordingHost probeHost;
    std::unique_ptr<forms::CDialog> probe = calculator.create(&probeHost);
    probe->Create();
    std::vector<int> inputIds;
    for (const std::string& name : header) {
        const forms::ControlState* state = ResolveControl(*probe, name);
        if (state == nullptr) {
            err << "trelvan-calc: unknown control '" << name << "' in the batch header; valid: "
                << ListControls(*probe) << '\n';
            return kExitUsage;
        }
        inputIds.push_back(state->id());
    }
    std::vector<int> resultIds;
    for (const forms::ControlState& state : probe->Controls()) {
        if (state.kind() == forms::ControlKind::Edit && state.id() != forms::IDC_STATIC &&
            std::find(inputIds.begin(), inputIds.end(), state.id()) == inputIds.end()) {
            resultIds.push_back(state.id());
        }
    }

    std::ostringstream table;
    for (size_t i = 0; i < header.size(); ++i) table << (i ? "," : "") << CsvField(header[i]);
    for (int id : resultIds) table << ',' << id;
    table << ",messages\n";

    for (size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        forms::RecordingHost host;
        std::unique_ptr<forms::CDialog> dialog = calculator.create(&host);
        dialog->Create();
        for (size_t c = 0; c < header.size(); ++c) {
            const std::string cell = c < row.size() ? row[c] : std::string();
            const forms::ControlState* state = dialog->State(inputIds[c]);
            Action action{std::to_string(inputIds[c]), std::nullopt};
            if (TakesText(state->kind())) {
                action.text = cell;
            } else if (!IsClickCell(cell)) {
                continue;
            }
            if (auto failure = ApplyAction(*dialog, action)) {
                err << "trelvan-calc: row " << r << ", column '" << header[c] << "': " << *failure
                    << '\n';
                return kExitUsage;
            }
        }
        for (size_t c = 0; c < header.size(); ++c) {
            table << (c ? "," : "") << CsvField(c < row.size() ? row[c] : std::string());
        }
        for (int id : resultIds) table << ',' << CsvField(dialog->GetDlgItemText(id));
        table << ',' << CsvField(JoinMessages(host.MessageTexts())) << '\n';
    }
    out << table.str();
    return kExitOk;
}

}  // namespace cli
