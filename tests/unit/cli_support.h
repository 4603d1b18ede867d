#pragma once
// Runs trelvan-calc in-process for the tests.

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

namespace cli_test {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
    // The JSON report; null when the output is not JSON.
    nlohmann::json Json() const { return nlohmann::json::parse(out, nullptr, false); }
    // The text of a control in the JSON report.
    std::string Text(const std::string& id) const {
        return Json()["controls"][id]["text"].get<std::string>();
    }
};

inline CliRun RunCli(std::vector<std::string> args) {
    args.insert(args.begin(), "trelvan-calc");
    std::ostringstream out;
    std::ostringstream err;
    CliRun run;
    run.status = cli::RunCalculatorCli(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace cli_test
