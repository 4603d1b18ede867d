// Fuzzing of trelvan-calc's reading: its command line and its batch files.
//
// The first byte chooses: bit 0 clear, the rest is a command line, its
// arguments separated by NUL bytes (which no real argument holds); bit 0 set,
// the rest is a batch file for calculator (byte >> 2) (modulo their count),
// run as CSV or, with bit 1, as JSON Lines.
//
// Checked after every run, besides what the sanitizers catch: a failure is
// exactly one line on stderr with no control character, and nothing on
// stdout; a text report is lines of a control (at most five fields) or a
// message; a CSV result has the header's number of cells in every row; a
// JSON Lines result is one object per line.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "cli/cli_app.h"
#include "cli/csv_reader.h"
#include "dialogs/registry.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s: '%s'\n", what, text.substr(0, 2000).c_str());
    std::abort();
}

bool HasControlCharacter(std::string_view text, std::string_view allowed) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 || byte == 0x7f) && allowed.find(c) == std::string_view::npos) return true;
    }
    return false;
}

void CheckStatus(int status, const std::string& out, const std::string& err) {
    if (status == cli::kExitOk) {
        if (!err.empty()) Fail("success with an error line", err);
        return;
    }
    if (status != cli::kExitUsage) Fail("unexpected exit status", std::to_string(status));
    if (!out.empty()) Fail("a failure printed output", out);
    if (err.empty() || err.back() != '\n' || err.find('\n') != err.size() - 1) {
        Fail("a failure is not one error line", err);
    }
    if (HasControlCharacter(std::string_view(err).substr(0, err.size() - 1), "")) {
        Fail("an error line holds a control character", err);
    }
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void CheckTextReport(const std::string& out) {
    for (const std::string& line : Lines(out)) {
        const bool message = line.rfind("message\t", 0) == 0;
        // check, status, key, text, value against limit, clause
        const bool check = line.rfind("check\t", 0) == 0;
        const bool control = !line.empty() && line[0] >= '0' && line[0] <= '9';
        if (!message && !check && !control) {
            Fail("a report line is neither control, check nor message", line);
        }
        const auto tabs = std::count(line.begin(), line.end(), '\t');
        const bool fieldsRight = message ? tabs == 1 : check ? tabs == 5 : tabs <= 4;
        if (HasControlCharacter(line, "\t") || !fieldsRight) {
            Fail("a report line with a forged field", line);
        }
    }
}

void CheckBatchOutput(const std::string& out, bool json) {
    if (json) {
        for (const std::string& line : Lines(out)) {
            if (line.rfind("{\"row\":", 0) != 0 || line.back() != '}') Fail("not a JSON line", line);
        }
        return;
    }
    std::istringstream in(out);
    cli::CsvReader reader(in);
    std::vector<std::string> header;
    if (!reader.Next(header)) Fail("a batch result without a header", out);
    for (std::vector<std::string> row; reader.Next(row);) {
        if (row.size() != header.size()) Fail("a result row of another width", out);
    }
    if (reader.Error()) Fail("a batch result that does not read back", reader.Error()->reason);
}

void RunCommandLine(std::string_view bytes) {
    std::vector<std::string> args = {"trelvan-calc"};
    bool textReport = true;
    for (size_t start = 0; start <= bytes.size() && args.size() < 16;) {
        size_t end = bytes.find('\0', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string arg(bytes.substr(start, end - start));
        start = end + 1;
        // Batch files are fuzzed through the stream; a random path could be
        // any file of this machine.
        if (arg.rfind("--b", 0) == 0) continue;
        if (arg.rfind("-", 0) == 0) textReport = false;
        args.push_back(std::move(arg));
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::RunCalculatorCli(args, out, err);
    CheckStatus(status, out.str(), err.str());
    if (status == cli::kExitOk && textReport) CheckTextReport(out.str());
}

void RunBatchFile(std::uint8_t choice, std::string_view bytes) {
    const std::vector<dialogs::CalculatorEntry>& calculators = dialogs::Calculators();
    const dialogs::CalculatorEntry& calculator = calculators[(choice >> 2) % calculators.size()];
    cli::BatchOptions options;
    options.json = (choice & 2) != 0;
    std::istringstream csv{std::string(bytes)};
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::RunBatch(calculator, csv, out, err, options);
    CheckStatus(status, out.str(), err.str());
    if (status == cli::kExitOk) CheckBatchOutput(out.str(), options.json);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 1) == 0) {
        RunCommandLine(rest);
    } else {
        RunBatchFile(data[0], rest);
    }
    return 0;
}
