#pragma once
// Runs trelvan-calc in-process for the tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <streambuf>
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

// A device that takes no byte, as /dev/full.
class FullDevice : public std::streambuf {
protected:
    int overflow(int) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// A run whose standard output cannot be written; out stays empty.
inline CliRun RunCliIntoFullDevice(std::vector<std::string> args) {
    args.insert(args.begin(), "trelvan-calc");
    FullDevice device;
    std::ostream out(&device);
    std::ostringstream err;
    CliRun run;
    run.status = cli::RunCalculatorCli(args, out, err);
    run.err = err.str();
    return run;
}

inline long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// The test's own name for a file in the temporary directory, which the
// tests running in parallel share.
inline std::string TempPath(const std::string& name) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return ::testing::TempDir() + test->test_suite_name() + "." + test->name() + "." + name;
}

// A file in the test's temporary directory, removed at the end of the scope.
class TempFile {
public:
    TempFile(const std::string& name, const std::string& contents) : path_(TempPath(name)) {
        std::ofstream(path_, std::ios::binary) << contents;
    }
    ~TempFile() { std::remove(path_.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// trelvan-calc CALCULATOR --batch FILE (and the extra arguments), FILE holding csv.
inline CliRun RunBatchOf(const std::string& calculator, const std::string& csv,
                         std::vector<std::string> extra = {}) {
    const TempFile file("batch.csv", csv);
    std::vector<std::string> args = {calculator, "--batch", file.path()};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunCli(args);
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
