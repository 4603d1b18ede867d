#pragma once
// Runs trelvan-calc in-process for the tests.

#include <gtest/gtest.h>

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

// The JSON report of a calculator after the actions, in order; a run that
// fails makes the test fail.
inline nlohmann::json RunJson(const std::string& calculator, std::vector<std::string> actions = {}) {
    actions.insert(actions.begin(), calculator);
    actions.push_back("--json");
    const CliRun run = RunCli(std::move(actions));
    EXPECT_EQ(run.status, cli::kExitOk) << run.err;
    return run.Json();
}

}  // namespace cli_test
