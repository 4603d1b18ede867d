#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <ostream>
#include <sstream>

#include "cli/actions.h"
#include "cli/batch.h"
#include "cli/report.h"
#include "dialogs/registry.h"

namespace cli {
namespace {

std::string CalculatorNames() {
    std::string names;
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        if (!names.empty()) names += ", ";
        names += entry.name;
    }
    return names;
}

void PrintList(std::ostream& out) {
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        out << entry.name << '\t' << entry.dialogTemplate().caption << '\n';
    }
}

}  // namespace

int RunCalculatorCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App app{
        "trelvan-calc: the Tavrin bridge-design calculators without a display.\n"
        "Opens calculator NAME as the tool bar would, applies the actions in order as a user\n"
        "would (ID=TEXT types into an edit box or selects a list entry; ID alone clicks a\n"
        "radio button, check box or button; ID is a control id or its key), then prints\n"
        "every control and the messages shown.",
        "trelvan-calc"};
    bool list = false;
    bool json = false;
    std::string batchFile;
    std::vector<std::string> positional;
    app.add_flag("--list", list, "List the calculators: name, then caption");
    app.add_flag("--json", json, "Print the result as one JSON object");
    app.add_option("--batch", batchFile, "Run every row of a CSV file as one case");
    app.add_option("calculator-and-actions", positional, "NAME [ACTION ...]");

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    if (!reversed.empty()) reversed.pop_back();  // the program name
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return kExitOk;
    } catch (const CLI::ParseError& error) {
        err << "trelvan-calc: " << error.what() << '\n';
        return kExitUsage;
    }

    if (list) {
        PrintList(out);
        return kExitOk;
    }
    if (positional.empty()) {
        err << "trelvan-calc: name a calculator; valid: " << CalculatorNames() << '\n';
        return kExitUsage;
    }
    const std::string& name = positional.front();
    const dialogs::CalculatorEntry* calculator = dialogs::FindCalculator(name);
    if (calculator == nullptr) {
        err << "trelvan-calc: unknown calculator '" << name << "'; valid: " << CalculatorNames()
            << '\n';
        return kExitUsage;
    }

    if (!batchFile.empty()) {
        if (positional.size() > 1) {
            err << "trelvan-calc: --batch takes its actions from the file, not the command line\n";
            return kExitUsage;
        }
        std::ifstream csv(batchFile, std::ios::binary);
        if (!csv) {
            err << "trelvan-calc: cannot read '" << batchFile << "'\n";
            return kExitUsage;
        }
        return RunBatch(*calculator, csv, out, err);
    }

    forms::RecordingHost host;
    std::unique_ptr<forms::CDialog> dialog = calculator->create(&host);
    dialog->Create();
    for (size_t i = 1; i < positional.size(); ++i) {
        if (auto failure = ApplyAction(*dialog, ParseAction(positional[i]))) {
            err << "trelvan-calc: " << name << ": " << *failure << '\n';
            return kExitUsage;
        }
    }
    // Print only once every action went through, so a failure prints nothing.
    std::ostringstream report;
    if (json) {
        PrintJsonReport(report, name, *dialog, host.MessageTexts());
    } else {
        PrintTextReport(report, *dialog, host.MessageTexts());
    }
    out << report.str();
    return kExitOk;
}

}  // namespace cli
