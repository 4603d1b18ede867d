// trelvan-calc's output: what a script can rely on when writing fails, when
// a value holds control characters, and the options about the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "cli_support.h"

namespace {

using cli_test::Lines;
using cli_test::RunCli;

TEST(CliOutput, FailedWriteIsAnErrorOnEveryPath) {
    const cli_test::TempFile cases("cli_full.csv", "R\n5000\n");
    const std::vector<std::vector<std::string>> runs = {
        {"negmoment"},
        {"negmoment", "--json"},
        {"--list"},
        {"--help"},
        {"--version"},
        {"negmoment", "--batch", cases.path()},
        {"negmoment", "--batch", cases.path(), "--json"},
    };
    for (const auto& args : runs) {
        const auto run = cli_test::RunCliIntoFullDevice(args);
        EXPECT_EQ(run.status, cli::kExitWriteFailed) << args.back();
        EXPECT_EQ(Lines(run.err), 1) << run.err;
        EXPECT_NE(run.err.find("cannot write the output"), std::string::npos) << run.err;
    }
}

TEST(CliOutput, BatchWithoutRoomForItsOutputIsAWriteFailure) {
    const cli_test::TempFile cases("cases.csv", "R\n5000\n");
    const char* saved = std::getenv("TMPDIR");
    const std::string savedValue = saved != nullptr ? saved : "";
    setenv("TMPDIR", "/nonexistent-directory", 1);
    const auto run = RunCli({"negmoment", "--batch", cases.path()});
    if (saved != nullptr) {
        setenv("TMPDIR", savedValue.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
    EXPECT_EQ(run.status, cli::kExitWriteFailed);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err,
              "trelvan-calc: cannot write a temporary file for the output: No such file or "
              "directory\n");
}

TEST(CliOutput, ControlCharactersInAValueCannotForgeALine) {
    const auto run = RunCli({"negmoment", "R=5\nmessage\tforged"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("\nmessage"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("1076\tR\t支反力 R (kN)\t5\\nmessage\\tforged\n"), std::string::npos) << run.out;
    // A backslash is escaped too, so the escapes read back unambiguously;
    // C1 controls (here U+009B, a terminal's CSI) as well.
    EXPECT_NE(RunCli({"negmoment", "R=5\\n\xC2\x9B"}).out.find("\t5\\\\n\\u009b\n"),
              std::string::npos);
}

TEST(CliOutput, ErrorLinesEscapeAndCutWhatTheyEcho) {
    const std::string longName(1 << 20, 'A');
    const std::vector<std::vector<std::string>> mistakes = {
        {"negmoment", std::string("X\0Y\nZ=1", 7)},
        {"negmoment", longName + "=1"},
        {"params", "concrete=C\r\n" + longName},
        {std::string("nope\0\x1b[2J", 9)},
        {"negmoment", "--bogus\n" + longName},
    };
    for (const auto& args : mistakes) {
        const auto run = RunCli(args);
        EXPECT_EQ(run.status, cli::kExitUsage);
        EXPECT_EQ(Lines(run.err), 1) << run.err.substr(0, 400);
        EXPECT_EQ(run.err.find('\0'), std::string::npos);
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
        EXPECT_EQ(run.err.find('\r'), std::string::npos);
        EXPECT_LT(run.err.size(), 600u) << run.err.substr(0, 400);
    }
    EXPECT_NE(RunCli({"negmoment", std::string("X\0Y\nZ=1", 7)}).err.find("'X\\x00Y\\nZ'"),
              std::string::npos);
    EXPECT_NE(RunCli({"negmoment", longName + "=1"}).err.find("'" + std::string(48, 'A') + "…'"),
              std::string::npos);
}

TEST(CliOutput, VersionHelpAndList) {
    const auto version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    // The number itself comes from the project version (checked on the binary).
    EXPECT_TRUE(std::regex_match(version.out, std::regex("trelvan-calc [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version.out;

    const auto help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Examples:"), std::string::npos);
    EXPECT_NE(help.out.find("trelvan-calc negmoment --batch cases.csv --json"), std::string::npos);

    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--list", "negmoment"}, {"--list", "--json"}, {"--list", "--batch", "x.csv"}}) {
        const auto run = RunCli(args);
        EXPECT_EQ(run.status, cli::kExitUsage) << args.back();
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(Lines(run.err), 1) << run.err;
    }
}

}  // namespace
