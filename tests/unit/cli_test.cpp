#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "cli_support.h"

namespace {

using cli_test::RunCli;

TEST(Cli, ListsEveryCalculatorWithItsCaption) {
    const auto run = RunCli({"--list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("negmoment\t支点处负弯矩折减\n"), std::string::npos);
}

struct NegMomentCase {
    std::vector<std::string> args;
    const char* expected;
};

TEST(Cli, SupportMomentActionsAsAUserWouldTypeThem) {
    const NegMomentCase cases[] = {
        {{"negmoment", "--json"}, "2220"},
        {{"negmoment", "1076=5000", "--json"}, "2115"},
        {{"negmoment", "1075=0", "1012=0", "--json"}, "2115"},
        {{"negmoment", "1074=", "--json"}, ""},  // an empty box is no moment of 0
        {{"negmoment", "R=abc", "--json"}, ""},  // nor is a text that is no number
        {{"negmoment", "R=5000", "M=3000", "--json"}, "2700"},  // keys, in order
    };
    for (const auto& c : cases) {
        const auto run = RunCli(c.args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.Text("1079"), c.expected);
    }
}

TEST(Cli, JsonReportHasEveryControlWithItsState) {
    const auto json = RunCli({"negmoment", "1076=5000", "--json"}).Json();
    EXPECT_EQ(json["calculator"], "negmoment");
    EXPECT_EQ(json["caption"], "支点处负弯矩折减");
    EXPECT_EQ(json["controls"].size(), 5u);
    EXPECT_EQ(json["controls"]["1076"]["kind"], "edit");
    EXPECT_EQ(json["controls"]["1076"]["text"], "5000");
    EXPECT_EQ(json["controls"]["1079"]["enabled"], false);
    EXPECT_EQ(json["controls"]["1079"]["visible"], true);
    EXPECT_TRUE(json["messages"].empty());
}

TEST(Cli, TextReportIsOneLinePerControl) {
    const auto run = RunCli({"negmoment", "R=800"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("1076\tR\t支反力\t800\n"), std::string::npos);
    EXPECT_NE(run.out.find("1079\tMe\t折减后弯矩\t2270\t[disabled]\n"), std::string::npos);
}

TEST(Cli, MistakesPrintOneLineOnStderrAndNothingElse) {
    const std::vector<std::vector<std::string>> mistakes = {
        {"no-such-calculator"},
        {"negmoment", "9999=1"},
        {"negmoment", "X=1"},
        {"negmoment", "1079=5"},   // a result box: disabled
        {"negmoment", "1074"},     // an edit box is not clicked
        {"negmoment", "--bogus"},
        {},
    };
    for (const auto& args : mistakes) {
        const auto run = RunCli(args);
        EXPECT_EQ(run.status, 2) << (args.empty() ? "" : args.back());
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    EXPECT_NE(RunCli({"negmoment", "9999=1"}).err.find("1074 (M)"), std::string::npos);
    EXPECT_NE(RunCli({"nope"}).err.find("negmoment"), std::string::npos);
}

TEST(Cli, BatchRunsEachRowFromTheDefaults) {
    const std::string path = ::testing::TempDir() + "negmoment_cases.csv";
    {
        std::ofstream csv(path);
        csv << "R,1074\n5000,2350\n,1000\n\"1300,5\",2350\n";
    }
    const auto run = RunCli({"negmoment", "--batch", path});
    std::remove(path.c_str());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "R,M,b,h,Me,messages\n"  // the controls' keys
              "5000,2350,0.2,0.3,2115,\n"
              ",1000,0.2,0.3,,\n"       // an empty cell clears the box: no result
              "\"1300,5\",2350,0.2,0.3,,\n");  // "1300,5" is no number either
}

TEST(Cli, BatchWithAnUnknownColumnFails) {
    const std::string path = ::testing::TempDir() + "negmoment_bad.csv";
    {
        std::ofstream csv(path);
        csv << "Q\n1\n";
    }
    const auto run = RunCli({"negmoment", "--batch", path});
    std::remove(path.c_str());
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
}

}  // namespace
