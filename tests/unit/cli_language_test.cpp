// trelvan-calc --lang: the texts in the language chosen, everything else
// (keys, ids, values, states) the same; Chinese byte for byte as without it.
#include <gtest/gtest.h>

#include <fstream>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "cli_support.h"
#include "dialogs/registry.h"
#include "i18n/script.h"

namespace {

using cli_test::RunCli;
using nlohmann::json;

// The report with the texts a user reads taken out: what must not depend on
// the language.
// A result written into a box as a word ("大偏心"), not a number.
bool IsWord(const json& control) {
    const std::string text = control.value("text", std::string());
    return control["kind"] == "edit" && !text.empty() && std::isalpha(static_cast<unsigned char>(text[0]));
}

// The report with the texts a user reads taken out: what must not depend on
// the language.
json WithoutTexts(json report) {
    report.erase("caption");
    report.erase("messages");
    for (json& check : report["checks"]) check.erase("text");
    for (auto& [id, control] : report["controls"].items()) {
        control.erase("label");
        control.erase("items");
        // Symbols listed together are joined as the language lists them.
        const std::string symbol = control.value("symbol", std::string());
        if (symbol.find("、") != std::string::npos || symbol.find(", ") != std::string::npos) {
            control.erase("symbol");
        }
        if (control["kind"] != "edit" || IsWord(control) || i18n::HasCjk(control.value("text", ""))) {
            control.erase("text");
        }
    }
    return report;
}

// Every text of an English report that a user reads, with where it stands.
std::vector<std::pair<std::string, std::string>> ReadTexts(const json& report) {
    std::vector<std::pair<std::string, std::string>> texts = {
        {"caption", report["caption"].get<std::string>()}};
    for (const auto& [id, control] : report["controls"].items()) {
        texts.emplace_back(id, control["label"].get<std::string>());
        if (control.contains("symbol")) texts.emplace_back(id + " symbol", control["symbol"].get<std::string>());
        for (const json& item : control.value("items", json::array())) {
            texts.emplace_back(id, item.get<std::string>());
        }
        if (control["kind"] == "edit") texts.emplace_back(id, control.value("text", ""));
    }
    for (const json& message : report["messages"]) texts.emplace_back("message", message.get<std::string>());
    for (const json& check : report["checks"]) {
        texts.emplace_back("check " + check["key"].get<std::string>(), check["text"].get<std::string>());
    }
    return texts;
}

TEST(CliLanguage, ChineseIsAsWithoutTheOptionAndEnglishChangesOnlyTexts) {
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        for (bool asJson : {false, true}) {
            std::vector<std::string> args = {entry.name};
            if (asJson) args.push_back("--json");
            const cli_test::CliRun plain = RunCli(args);
            args.push_back("--lang");
            args.push_back("zh");
            const cli_test::CliRun chinese = RunCli(args);
            ASSERT_EQ(plain.status, 0) << entry.name << plain.err;
            EXPECT_EQ(chinese.out, plain.out) << entry.name;
        }
        const cli_test::CliRun chinese = RunCli({entry.name, "--json"});
        const cli_test::CliRun english = RunCli({entry.name, "--json", "--lang", "en"});
        ASSERT_EQ(english.status, 0) << entry.name << english.err;
        EXPECT_EQ(WithoutTexts(english.Json()), WithoutTexts(chinese.Json())) << entry.name;
    }
}

// In English every text a calculator shows as it opens (caption, labels, list
// entries, messages, checks, words in boxes) holds no Chinese, in each edition.
TEST(CliLanguage, EveryCalculatorReadsInEnglish) {
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        for (const char* code : {"2004", "2018"}) {
            const cli_test::CliRun english =
                RunCli({entry.name, "--json", "--lang", "en", "--code", code});
            ASSERT_EQ(english.status, 0) << entry.name << ' ' << code << english.err;
            for (const auto& [where, text] : ReadTexts(english.Json())) {
                EXPECT_FALSE(i18n::HasCjk(text)) << entry.name << ' ' << code << ' ' << where << ": " << text;
            }
        }
    }
}

TEST(CliLanguage, TheCantileverWarningReadsInEnglish) {
    const json report = RunCli({"slab", "1011", "1009=2.3", "--json", "--lang", "en"}).Json();
    ASSERT_EQ(report["checks"].size(), 1u);
    EXPECT_EQ(report["checks"][0]["status"], "fail");
    EXPECT_EQ(report["messages"], json::array({"Cantilever length c exceeds 2.5 m!"}));
}

TEST(CliLanguage, AnEntryIsChosenByItsTextInTheLanguageOrByItsKey) {
    const std::string chosen =
        RunCli({"flexural", "class=小桥、涵洞", "--json"}).Text("1103");  // As of γ0 = 0.9
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"flexural", "--lang", "en", "class=Small bridges, culverts", "--json"}, 0},
        {{"flexural", "--lang", "en", "class=class3", "--json"}, 0},
        {{"flexural", "--lang", "zh", "class=class3", "--json"}, 0},
        // A text is that of the language of the run.
        {{"flexural", "--lang", "en", "class=小桥、涵洞", "--json"}, 2},
        {{"flexural", "--lang", "zh", "class=Small bridges, culverts", "--json"}, 2},
    };
    for (const auto& c : cases) {
        const cli_test::CliRun run = RunCli(c.args);
        ASSERT_EQ(run.status, c.status) << c.args[3] << run.err;
        if (c.status == 0) {
            EXPECT_EQ(run.Text("1103"), chosen) << c.args[3];
        }
    }
    const cli_test::CliRun refused =
        RunCli({"flexural", "--lang", "en", "class=小桥、涵洞", "--json"});
    EXPECT_NE(refused.err.find("Small bridges, culverts (class3)"), std::string::npos) << refused.err;
}

TEST(CliLanguage, ListsTheCaptionsInTheLanguage) {
    const cli_test::CliRun english = RunCli({"--list", "--lang", "en"});
    ASSERT_EQ(english.status, 0) << english.err;
    EXPECT_NE(english.out.find("flexural\tFlexural members"), std::string::npos) << english.out;
    EXPECT_FALSE(i18n::HasCjk(english.out));
}

TEST(CliLanguage, MistakesAreRefusedBeforeAnythingRuns) {
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"flexural", "--lang", "fr"}, "--lang 'fr' names no language; valid: zh, en"},
        {{"flexural", "--report-lang", "fr", "--report", "x.html"},
         "--report-lang 'fr' names no language of reports; valid: zh, en, zh+en"},
    };
    for (const auto& c : cases) {
        const cli_test::CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 2) << c.reason;
        EXPECT_TRUE(run.out.empty()) << c.reason;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
}

}  // namespace

TEST(CliLanguage, TheReportIsInTheLanguageOfTheRunOrOfReportLang) {
    const std::string folder = ::testing::TempDir();
    const struct {
        std::vector<std::string> options;
        const char* title;
    } cases[] = {
        {{}, "# 受弯构件钢筋计算及裂缝验算计算书（JTG D62-2004）"},
        {{"--lang", "en"},
         "# Flexural members: reinforcement and crack width: calculation report (JTG D62-2004)"},
        {{"--report-lang", "en"},
         "# Flexural members: reinforcement and crack width: calculation report (JTG D62-2004)"},
        {{"--lang", "en", "--report-lang", "zh"}, "# 受弯构件钢筋计算及裂缝验算计算书（JTG D62-2004）"},
        {{"--report-lang", "zh+en"}, "# 受弯构件钢筋计算及裂缝验算计算书（JTG D62-2004）"},
    };
    for (const auto& c : cases) {
        const std::string path = folder + "/language-report.md";
        std::vector<std::string> args = {"flexural", "--report", path};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const cli_test::CliRun run = RunCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        std::ifstream in(path);
        std::string first;
        std::getline(in, first);
        EXPECT_EQ(first, c.title);
    }
}
