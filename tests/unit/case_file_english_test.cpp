// The reasons a case file is refused, in the English interface: each is an
// English sentence with the names and numbers of the file in it, whichever
// step refuses the file (reading it, parsing it, applying it to a dialog).
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <variant>

#include "dialogs/registry.h"
#include "forms/dialog.h"
#include "i18n/script.h"
#include "i18n/translate.h"
#include "report/atomic_file.h"
#include "report/case_file.h"

namespace {

// The reason the case is refused, read as trelvan-calc and the calculator
// windows read it: parsed, then applied to a fresh dialog of the calculator
// named (rect-ecc where the program has none of that name) in the 2004
// edition; empty when the case is taken.
std::string RefusalOf(const std::string& json, const std::string& calculator) {
    const std::variant<report::CaseFile, std::string> parsed = report::ParseCase(json);
    if (const std::string* reason = std::get_if<std::string>(&parsed)) return *reason;
    const dialogs::CalculatorEntry* entry = dialogs::FindCalculator(calculator);
    if (entry == nullptr) entry = dialogs::FindCalculator("rect-ecc");
    forms::SilentHost host;
    std::unique_ptr<forms::CDialog> dialog = entry->Make(&host, codedata::Edition::jtg2004);
    dialog->Create();
    return report::ApplyCase(*dialog, calculator, std::get<0>(parsed)).value_or("");
}

struct EnglishRefusal {
    const char* what;
    std::string json;
    const char* calculator;  // the calculator it is opened in
    const char* english;     // a part of the English reason, with the file's values
};

TEST(CaseFileInEnglish, EveryReasonIsAnEnglishSentenceWithTheFilesValues) {
    std::string failure;
    const i18n::LanguageScope english(i18n::Language::English, &failure);
    ASSERT_TRUE(english.Holds()) << failure;
    const std::string rect = R"({"format": "tavrin-case", "calculator": "rect-ecc", )";
    const std::string neg = R"({"format": "tavrin-case", "calculator": "negmoment", )";
    const EnglishRefusal refusals[] = {
        // Refused as it is read.
        {"not JSON", R"({"format": )", "rect-ecc", "not valid JSON (at byte 12)"},
        {"no case", R"({"format": "other", "inputs": {}})", "rect-ecc", "Not a Tavrin case file"},
        {"a newer version", rect + R"("version": 7, "inputs": {}})", "rect-ecc",
         "format version 7; this program (Tavrin "},
        {"version 0", rect + R"("version": 0, "inputs": {}})", "rect-ecc", "positive integer"},
        {"no calculator", R"({"format": "tavrin-case", "inputs": {}})", "rect-ecc",
         "does not name its calculator"},
        {"a program that is no text", rect + R"("program": 1, "inputs": {}})", "rect-ecc",
         "program version"},
        {"a code that is no text", rect + R"("code": 2004, "inputs": {}})", "rect-ecc",
         "code edition"},
        {"an edition of no program's", rect + R"("code": "JTJ 023-85", "inputs": {}})", "rect-ecc",
         "designed to “JTJ 023-85”; this program designs to JTG D62-2004 or JTG 3362-2018"},
        {"no inputs", rect + R"("title": {}})", "rect-ecc", "has no inputs"},
        {"an input without a name", rect + R"("inputs": {"": "1"}})", "rect-ecc", "has no name"},
        {"a number for a box", rect + R"("inputs": {"M": 500}})", "rect-ecc",
         "The value of “M” in the case is not in the right form"},
        {"results as a list", rect + R"("inputs": {}, "results": []})", "rect-ecc", "The results"},
        {"a result that is no text", rect + R"("inputs": {}, "results": {"x": 0.2}})", "rect-ecc",
         "The result “x”"},
        {"a title block as a list", rect + R"("inputs": {}, "title": []})", "rect-ecc",
         "The title block"},
        {"a title field that is no text", rect + R"("inputs": {}, "title": {"date": 1}})",
         "rect-ecc", "date in the title block"},
        {"combinations as an object", rect + R"("inputs": {}, "combinations": {}})", "rect-ecc",
         "must be a list"},
        {"a combination that is no object", rect + R"("inputs": {}, "combinations": [1, 2]})",
         "rect-ecc", "Load combination 1 of the case"},
        {"a combination's unknown field",
         rect + R"("inputs": {}, "combinations": [{"name": "A", "Nd": 1, "Md": 2, "Mq": 3}]})",
         "rect-ecc", "“Mq” in load combination 1"},
        {"a combination without a name", rect + R"("inputs": {}, "combinations": [{"Nd": 1}]})",
         "rect-ecc", "Load combination 1 of the case has no name"},
        {"a combination's force that is no number",
         rect + R"("inputs": {}, "combinations": [{"name": "A", "Nd": 1, "Md": 2},
                                                  {"name": "B", "Nd": 1, "Md": 2, "Ms": "x"}]})",
         "rect-ecc", "Ms of load combination 2 “B”"},
        // Refused by the dialog it is applied to.
        {"another calculator's",
         R"({"format": "tavrin-case", "calculator": "flexural", "inputs": {}})", "rect-ecc",
         "a case of the calculator “flexural” (Flexural members: reinforcement and crack width), "
         "not of “rect-ecc” (Eccentric compression members, rectangular section)"},
        {"no calculator of the program's",
         R"({"format": "tavrin-case", "calculator": "pile", "inputs": {}})", "pile",
         "The case's calculator “pile”"},
        {"the other edition's", rect + R"("code": "JTG 3362-2018", "inputs": {}})", "rect-ecc",
         "designed to JTG 3362-2018, but this calculator designs to JTG D62-2004"},
        {"combinations for a calculator without them",
         neg + R"("inputs": {}, "combinations": [{"name": "A", "Nd": 1, "Md": 2}]})", "negmoment",
         "the calculator “negmoment” ("},
        {"a result for an input", rect + R"("inputs": {"x": "0.2"}})", "rect-ecc",
         "“x” in the case is a result"},
        {"an unknown key", rect + R"("inputs": {"Mq": "1"}})", "rect-ecc",
         "“Mq” in the case is not an input"},
        {"a state for a box", rect + R"("inputs": {"M": true}})", "rect-ecc",
         "“M” in the case must be text"},
        {"a text for an option", rect + R"("inputs": {"tee": "1"}})", "rect-ecc",
         "“tee” in the case must be true or false"},
        {"an entry for a box", rect + R"("inputs": {"M": {"entry": "5"}}})", "rect-ecc",
         "“M” in the case must be text"},
        {"one input twice", rect + R"("inputs": {"M": "500", "1093": "600"}})", "rect-ecc",
         "“1093” appears twice"},
        {"an entry not in the list", rect + R"("inputs": {"concrete": {"entry": "C99"}}})",
         "rect-ecc", "The entry “C99” of “concrete”"},
        {"a box the options disable", rect + R"("inputs": {"rect": true, "bf": "1.2"}})",
         "rect-ecc", "“bf” cannot be entered with the case's options"},
        {"a radio button cleared alone", rect + R"("inputs": {"asymmetric": false}})", "rect-ecc",
         "“asymmetric” cannot be cleared"},
    };
    for (const EnglishRefusal& refusal : refusals) {
        const std::string reason = RefusalOf(refusal.json, refusal.calculator);
        ASSERT_FALSE(reason.empty()) << refusal.what << ": taken";
        EXPECT_FALSE(i18n::HasCjk(reason)) << refusal.what << ": " << reason;
        EXPECT_NE(reason.find(refusal.english), std::string::npos)
            << refusal.what << ": " << reason;
    }
}

TEST(CaseFileInEnglish, AFileThatCannotBeReadSaysWhyInEnglish) {
    std::string failure;
    const i18n::LanguageScope english(i18n::Language::English, &failure);
    ASSERT_TRUE(english.Holds()) << failure;
    const std::string large = ::testing::TempDir() + "CaseFileInEnglish.large.tavrin";
    std::ofstream(large) << std::string(report::kMaxCaseFileSize + 1, ' ');
    const struct {
        std::string path;
        const char* english;
    } files[] = {
        {::testing::TempDir() + "CaseFileInEnglish.missing.tavrin",
         "Cannot read the case file: No such file or folder"},
        {large, "Not a Tavrin case file: the file is larger than 1 MiB"},
    };
    for (const auto& file : files) {
        const std::variant<report::CaseFile, std::string> loaded = report::LoadCase(file.path);
        ASSERT_EQ(loaded.index(), 1u) << file.path;
        EXPECT_EQ(std::get<1>(loaded), file.english);
    }
    std::remove(large.c_str());
    // The words of every failed file operation the program names itself.
    for (const int error :
         {ENOSPC, EACCES, EPERM, ENOENT, ENOTDIR, EISDIR, EROFS, ENAMETOOLONG, EIO}) {
        const std::string words = report::FileErrorText(error);
        EXPECT_FALSE(words.empty() || i18n::HasCjk(words)) << error << ": " << words;
    }
}

}  // namespace
