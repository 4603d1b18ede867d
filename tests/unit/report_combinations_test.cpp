// The table of load combinations in a case file and in the calculation
// report: a case keeps the rows and reopens them, a case without them
// removes a table, a malformed row is refused with its reason; the report
// of a section check says so and lists the rows with their ratios.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "dialogs/load_combinations.h"
#include "dialogs/registry.h"
#include "forms/description.h"
#include "forms/dialog.h"
#include "forms/dialog_host.h"
#include "report/build.h"
#include "report/case_file.h"

namespace {

using dialogs::LoadCombination;
using dialogs::LoadCombinationTable;

std::unique_ptr<forms::CDialog> Fresh(const std::string& calculator, forms::DialogHost& host) {
    std::unique_ptr<forms::CDialog> dialog = dialogs::FindCalculator(calculator)->create(&host);
    dialog->Create();
    return dialog;
}

LoadCombinationTable& TableOf(forms::CDialog& dialog) {
    return dynamic_cast<LoadCombinationTable&>(dialog);
}

// The radio button "截面复核" of the three dialogs.
constexpr int kCheckMode = 1187;

const std::vector<LoadCombination> kRows = {
    {"基本组合1", 3000, 450, {}, {}, {}},
    {"基本组合2", 2645, 700, 2000.0, 500.0, 350.0},
    {"偶然组合", 1800.5, 900, 1500.0, {}, {}},
};

TEST(CaseCombinations, ACaseKeepsItsTableAndReopensIt) {
    for (const char* calculator : {"rect-ecc", "circ-ecc", "tension"}) {
        SCOPED_TRACE(calculator);
        forms::SilentHost host;
        const auto dialog = Fresh(calculator, host);
        ASSERT_TRUE(dialog->UserClick(kCheckMode));
        TableOf(*dialog).SetCombinations(kRows);
        const std::string json =
            report::CaseToJson(report::CaptureCase(*dialog, calculator, report::TitleBlock{}));
        EXPECT_EQ(nlohmann::json::parse(json)["combinations"].size(), 3u);
        EXPECT_FALSE(nlohmann::json::parse(json)["combinations"][0].contains("Ns"));

        const auto parsed = report::ParseCase(json);
        ASSERT_EQ(parsed.index(), 0u) << std::get<1>(parsed);
        forms::SilentHost otherHost;
        const auto reopened = Fresh(calculator, otherHost);
        ASSERT_EQ(report::ApplyCase(*reopened, calculator, std::get<0>(parsed)), std::nullopt);
        EXPECT_EQ(TableOf(*reopened).Combinations(), kRows);
        const auto results = TableOf(*reopened).CombinationResults();
        const auto expected = TableOf(*dialog).CombinationResults();
        ASSERT_EQ(results.size(), expected.size());
        for (size_t i = 0; i < results.size(); ++i) {
            EXPECT_DOUBLE_EQ(results[i].ratio, expected[i].ratio) << i;
            EXPECT_EQ(results[i].governing, expected[i].governing) << i;
        }
        EXPECT_EQ(reopened->Messages(), dialog->Messages());

        // A case without a table (every case of before) removes the dialog's.
        forms::SilentHost plainHost;
        const auto plain = Fresh(calculator, plainHost);
        const std::string withoutJson =
            report::CaseToJson(report::CaptureCase(*plain, calculator, {}));
        EXPECT_EQ(withoutJson.find("combinations"), std::string::npos);
        const auto without = report::ParseCase(withoutJson);
        ASSERT_EQ(without.index(), 0u);
        ASSERT_EQ(report::ApplyCase(*reopened, calculator, std::get<0>(without)), std::nullopt);
        EXPECT_TRUE(TableOf(*reopened).Combinations().empty());
        EXPECT_EQ(reopened->Messages(), plain->Messages());
    }
}

TEST(CaseCombinations, AMalformedRowIsRefusedWithItsReason) {
    const std::string head =
        R"({"format": "tavrin-case", "version": 1, "calculator": "rect-ecc", "inputs": {}, )";
    const struct {
        const char* what;
        std::string json;
        const char* reason;
    } refusals[] = {
        {"not a list", head + R"("combinations": {"name": "A"}})", "应为列表"},
        {"no object", head + R"("combinations": [3]})", "第 1 个荷载组合格式不对"},
        {"no name", head + R"("combinations": [{"Nd": 1, "Md": 2}]})", "没有名称"},
        {"an empty name", head + R"("combinations": [{"name": "", "Nd": 1, "Md": 2}]})", "没有名称"},
        {"no moment", head + R"("combinations": [{"name": "A", "Nd": 1}]})", "的 Md 应为数值"},
        {"a force as text", head + R"("combinations": [{"name": "A", "Nd": "1", "Md": 2}]})",
         "“A” 的 Nd 应为数值"},
        {"a crack action as text",
         head + R"("combinations": [{"name": "A", "Nd": 1, "Md": 2}, {"name": "B", "Nd": 1, "Md": 2, "Ms": null}]})",
         "第 2 个荷载组合 “B” 的 Ms 应为数值"},
        {"an unknown field", head + R"("combinations": [{"name": "A", "Nd": 1, "Md": 2, "Mq": 3}]})",
         "“Mq” 不是荷载组合的一项"},
    };
    for (const auto& refusal : refusals) {
        const auto parsed = report::ParseCase(refusal.json);
        ASSERT_EQ(parsed.index(), 1u) << refusal.what;
        EXPECT_NE(std::get<1>(parsed).find(refusal.reason), std::string::npos)
            << refusal.what << ": " << std::get<1>(parsed);
    }

    // Rows for a calculator that checks no section: refused, the dialog as it was.
    const auto parsed = report::ParseCase(
        R"({"format": "tavrin-case", "calculator": "negmoment", "inputs": {}, )"
        R"("combinations": [{"name": "A", "Nd": 1, "Md": 2}]})");
    ASSERT_EQ(parsed.index(), 0u);
    forms::SilentHost host;
    const auto dialog = Fresh("negmoment", host);
    const auto refused = report::ApplyCase(*dialog, "negmoment", std::get<0>(parsed));
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("不按荷载组合验算截面"), std::string::npos) << *refused;
}

std::vector<const report::Table*> Tables(const report::Document& document) {
    std::vector<const report::Table*> tables;
    for (const report::Block& block : document.blocks) {
        if (const auto* table = std::get_if<report::Table>(&block)) tables.push_back(table);
    }
    return tables;
}

TEST(ReportCombinations, TheReportOfACheckListsTheRowsWithTheirRatios) {
    forms::SilentHost host;
    const auto dialog = Fresh("rect-ecc", host);
    ASSERT_TRUE(dialog->UserSetText(1139, "1000"));
    ASSERT_TRUE(dialog->UserSetText(1093, "600"));
    ASSERT_TRUE(dialog->UserClick(kCheckMode));
    const report::Document plain = report::BuildReport(*dialog, "rect-ecc", {});
    for (const report::Table* table : Tables(plain)) EXPECT_NE(table->header.front(), "荷载组合");

    TableOf(*dialog).SetCombinations({{"基本组合1", 1000, 600, {}, {}, {}},
                                      {"基本组合2", 1000, 700, {}, {}, {}}});
    const report::Document document = report::BuildReport(*dialog, "rect-ecc", {});
    bool modeStated = false;
    for (const report::Block& block : document.blocks) {
        if (const auto* paragraph = std::get_if<report::Paragraph>(&block)) {
            modeStated = modeStated || paragraph->markup.find("截面复核") != std::string::npos;
        }
    }
    EXPECT_TRUE(modeStated) << "the conditions name the section check";
    const report::Table* rows = nullptr;
    for (const report::Table* table : Tables(document)) {
        if (table->header.front() == "荷载组合") rows = table;
    }
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->rows.size(), 2u);
    const auto results = TableOf(*dialog).CombinationResults();
    EXPECT_EQ(rows->rows[0][0], "基本组合1");
    EXPECT_EQ(rows->rows[1][0], "基本组合2（控制）");
    EXPECT_EQ(rows->rows[1][6], forms::FormatQuantity(
                                    *dialog->GetDescription()->Find("ratio"), results[1].ratio));
    EXPECT_EQ(rows->rows[1][7], "不满足");
    EXPECT_EQ(rows->rows[0][1], "1000.000");
}

}  // namespace
