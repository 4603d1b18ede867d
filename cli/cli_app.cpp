#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

#include "cli/actions.h"
#include "cli/batch.h"
#include "cli/csv_reader.h"
#include "cli/escape.h"
#include "cli/report.h"
#include "dialogs/registry.h"

#ifndef TAVRIN_VERSION
#error "TAVRIN_VERSION (the project version) is defined by cli/CMakeLists.txt"
#endif

namespace cli {
namespace {

constexpr const char kExamples[] =
    "Examples:\n"
    "  trelvan-calc --list                             # the calculators and captions\n"
    "  trelvan-calc negmoment                          # the dialog as it opens\n"
    "  trelvan-calc negmoment R=5000 M=3000            # type into R, then into M\n"
    "  trelvan-calc negmoment 1076=5000 --json         # R by its id; as JSON\n"
    "  trelvan-calc negmoment --batch cases.csv        # one case per row, as CSV\n"
    "  trelvan-calc negmoment --batch cases.csv --json # one JSON object per row\n"
    "  trelvan-calc --version                          # the program's version\n"
    "\n"
    "Exit status: 0 done; 1 the output could not be written; 2 a mistake in the\n"
    "command line or the batch file, told in one line on stderr (and nothing is\n"
    "printed on stdout).\n";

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

// Opens the batch file, refusing what cannot be one; on failure returns the reason.
std::optional<std::string> OpenBatchFile(const std::string& path, std::ifstream& file) {
    if (path.empty()) return "--batch needs the name of a CSV file";
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error) return "cannot read " + Shown(path, 120) + ": " + error.message();
    if (std::filesystem::is_directory(status)) {
        return Shown(path, 120) + " is a directory, not a CSV file";
    }
    if (std::filesystem::is_regular_file(status) &&
        std::filesystem::file_size(path, error) > kMaxCsvBytes && !error) {
        return Shown(path, 120) + " is larger than 64 MiB; split it into several batch files";
    }
    errno = 0;
    file.open(path, std::ios::binary);
    if (!file) {
        return "cannot read " + Shown(path, 120) +
               (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string());
    }
    return std::nullopt;
}

// Every run that printed something ends here: a write that failed (a full
// disk, a closed pipe) is a failure, not a success.
int FinishOutput(std::ostream& out, std::ostream& err, int status) {
    if (status != kExitOk) return status;
    out.flush();
    if (out) return status;
    const int reason = errno;
    err << "trelvan-calc: cannot write the output"
        << (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()) << '\n';
    return kExitWriteFailed;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App app{
        "trelvan-calc: the Tavrin bridge-design calculators without a display.\n"
        "Opens calculator NAME as the tool bar would, applies the actions in order as a user\n"
        "would (ID=TEXT types into an edit box or selects a list entry; ID alone clicks a\n"
        "radio button, check box or button; ID is a control id or its key), then prints\n"
        "every control and the messages shown.",
        "trelvan-calc"};
    bool list = false;
    bool json = false;
    bool version = false;
    std::string batchFile;
    std::vector<std::string> positional;
    app.add_flag("--list", list, "List the calculators: name, then caption");
    app.add_flag("--json", json, "Print the result as one JSON object (with --batch: one per row)");
    app.add_flag("--version", version, "Print the version");
    CLI::Option* batch =
        app.add_option("--batch", batchFile, "Run every row of a CSV file as one case")
            ->type_name("FILE.csv");
    app.add_option("calculator-and-actions", positional, "NAME [ACTION ...]");
    app.footer(kExamples);

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    if (!reversed.empty()) reversed.pop_back();  // the program name
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return kExitOk;
    } catch (const CLI::ParseError& error) {
        err << "trelvan-calc: " << Abridged(error.what(), 200) << '\n';
        return kExitUsage;
    }

    if (version) {
        out << "trelvan-calc " << TAVRIN_VERSION << '\n';
        return kExitOk;
    }
    if (list) {
        if (!positional.empty() || batch->count() > 0 || json) {
            err << "trelvan-calc: --list takes no other arguments"
                << (positional.empty() ? std::string() : "; given: " + Shown(positional.front()))
                << '\n';
            return kExitUsage;
        }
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
        err << "trelvan-calc: unknown calculator " << Shown(name) << "; valid: " << CalculatorNames()
            << '\n';
        return kExitUsage;
    }

    if (batch->count() > 0) {
        if (positional.size() > 1) {
            err << "trelvan-calc: --batch takes its actions from the file, not the command line\n";
            return kExitUsage;
        }
        std::ifstream csv;
        if (auto failure = OpenBatchFile(batchFile, csv)) {
            err << "trelvan-calc: " << *failure << '\n';
            return kExitUsage;
        }
        BatchOptions options;
        options.source = batchFile;
        options.json = json;
        return RunBatch(*calculator, csv, out, err, options);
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
    errno = 0;
    out << report.str();
    return kExitOk;
}

}  // namespace

int RunCalculatorCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    errno = 0;
    return FinishOutput(out, err, Run(args, out, err));
}

}  // namespace cli
