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
    EXPECT_NE(run.out.find("1076\tR\t支反力 R (kN)\t800\n"), std::string::npos);
    EXPECT_NE(run.out.find("1079\tMe\t折减后弯矩 Me (kN·m)\t2270\t[disabled]\n"), std::string::npos);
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

// The id of the control with a key in a JSON report.
std::string IdOfKey(const nlohmann::json& report, const std::string& key) {
    for (const auto& [id, control] : report["controls"].items()) {
        if (control.value("key", "") == key) return id;
    }
    return {};
}

TEST(Cli, ListEntriesAreChosenByTextOrKey) {
    struct Case {
        std::string calculator;
        std::string list;
        std::string key;
        std::string text;
    };
    const Case cases[] = {
        {"flexural", "class", "class3", "小桥、涵洞"},
        {"axial", "restraint", "fixed-free", "一固一自由"},
        {"tension", "concrete", "C40", "C40"},
    };
    for (const Case& c : cases) {
        const auto byKey = RunCli({c.calculator, c.list + "=" + c.key, "--json"});
        const auto byText = RunCli({c.calculator, c.list + "=" + c.text, "--json"});
        ASSERT_EQ(byKey.status, 0) << byKey.err;
        ASSERT_EQ(byText.status, 0) << byText.err;
        EXPECT_EQ(byKey.Json(), byText.Json()) << c.calculator << " " << c.key;
        const auto list = byKey.Json()["controls"][IdOfKey(byKey.Json(), c.list)];
        EXPECT_EQ(list["text"], c.text) << c.key;
    }
    // The default differs from what was chosen, so the choice is seen.
    EXPECT_NE(RunCli({"flexural", "class=class3", "--json"}).Json(),
              RunCli({"flexural", "--json"}).Json());

    const auto unknown = RunCli({"flexural", "class=class4"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("valid: 特大桥、重要大桥 (class1), 大中桥、重要小桥 (class2), "
                               "小桥、涵洞 (class3)\n"),
              std::string::npos)
        << unknown.err;
}

TEST(Cli, JsonListsGiveTheKeyOfEachEntryBesideItsText) {
    const auto json = RunCli({"axial", "--json"}).Json();
    const auto& safety = json["controls"][IdOfKey(json, "class")];
    EXPECT_EQ(safety["items"],
              (std::vector<std::string>{"特大桥、重要大桥", "大中桥、重要小桥", "小桥、涵洞"}));
    EXPECT_EQ(safety["item_keys"], (std::vector<std::string>{"class1", "class2", "class3"}));
    const auto& restraint = json["controls"][IdOfKey(json, "restraint")];
    EXPECT_EQ(restraint["item_keys"], (std::vector<std::string>{"fixed-fixed", "fixed-hinged",
                                                                "hinged-hinged", "fixed-free"}));
    const auto& concrete = json["controls"][IdOfKey(json, "concrete")];
    EXPECT_EQ(concrete["item_keys"], concrete["items"]);  // grade names are their own keys
    EXPECT_FALSE(json["controls"][IdOfKey(json, "N")].contains("item_keys"));  // no list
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
              "R,M,b,h,Me,messages,checks\n"  // the controls' keys
              "5000,2350,0.2,0.3,2115,,\n"
              ",1000,0.2,0.3,,,\n"       // an empty cell clears the box: no result
              "\"1300,5\",2350,0.2,0.3,,,input_R\n");  // "1300,5" is no number either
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
