// The flexural calculator as a user drives it, and through trelvan-calc.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_app.h"
#include "dialogs/flexural_dlg.h"
#include "forms/hint_tooltip.h"
#include "res/flexural_template.h"

#include "cli_support.h"

namespace {

using namespace res::flexural;

class FlexuralDialog : public ::testing::Test {
protected:
    void SetUp() override { dialog.Create(); }
    std::string Text(int id) const { return dialog.GetDlgItemText(id); }
    // x, As, n, W as shown.
    std::vector<std::string> Results() const {
        return {Text(IDC_X), Text(IDC_AREA), Text(IDC_BARS), Text(IDC_W)};
    }
    using Results4 = std::vector<std::string>;

    forms::RecordingHost host;
    dialogs::CFlexuralDlg dialog{&host};
};

TEST_F(FlexuralDialog, OpensWithTheResultsOfItsDefaults) {
    EXPECT_EQ(Results(), (Results4{"0.108", "0.006632", "22", "0.25"}));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Text(IDC_SAFETY_CLASS), "大中桥、重要小桥");
    EXPECT_EQ(Text(IDC_CONCRETE), "C30");
    EXPECT_EQ(Text(IDC_STEEL), "HRB335");
    EXPECT_EQ(Text(IDC_DIAMETER), "20");
    for (auto [id, text] : {std::pair{IDC_MD, "1200"}, {IDC_ML, "880"}, {IDC_MS, "1000"},
                            {IDC_AS_POS, "0.05"}, {IDC_BF, "1.25"}, {IDC_B, "0.45"},
                            {IDC_H, "0.75"}, {IDC_HF, "0.25"}}) {
        EXPECT_EQ(Text(id), text) << id;
    }
    EXPECT_EQ(dialog.GetCount(IDC_CONCRETE), 14);
    EXPECT_EQ(dialog.GetLBText(IDC_STEEL, 0), "R235");
    EXPECT_EQ(dialog.GetLBText(IDC_DIAMETER, 13), "40");
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_X));
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_AREA));
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_W));
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_BARS));
}

TEST_F(FlexuralDialog, HintsOverTheirLabelsInOrder) {
    const forms::CHintToolTip* tool = dialog.HintTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->IsActive());
    const std::vector<std::pair<int, std::string>> expected = {
        {1015, "受拉区钢筋合力点距受拉区边缘距离"}, {1016, "超过翼缘部分后受压区宽度"},
        {1017, "翼缘厚度，矩形截面时为0"},         {1018, "裂缝计算用,不乘组合系数"},
        {1019, "配筋计算用,乘组合系数"},           {1020, "裂缝计算用,不乘组合系数"},
        {1073, "修改后仅影响裂缝计算"}};
    ASSERT_EQ(tool->Hints().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(tool->Hints()[i].controlId, expected[i].first);
        EXPECT_EQ(tool->Hints()[i].text, expected[i].second);
        EXPECT_TRUE(dialog.State(expected[i].first)->control->style & forms::kNotify);
    }
    // Each hint sits on the label of its box.
    for (auto [label, box] : {std::pair{1015, IDC_AS_POS}, {1016, IDC_B}, {1017, IDC_HF},
                              {1018, IDC_ML}, {1019, IDC_MD}, {1020, IDC_MS}, {1073, IDC_BARS}}) {
        EXPECT_EQ(dialog.LabelFor(box), dialog.LabelFor(label)) << box;
    }
}

TEST_F(FlexuralDialog, TypedBarCountOnlyChangesTheCrackCheck) {
    ASSERT_TRUE(dialog.UserSetText(IDC_BARS, "22"));
    EXPECT_EQ(Results(), (Results4{"0.108", "0.006912", "22", "0.24"}));
    ASSERT_TRUE(dialog.UserSetText(IDC_BARS, "30"));
    EXPECT_EQ(Text(IDC_AREA), "0.009425");
    EXPECT_EQ(Text(IDC_X), "0.108");
    // Any other edit recomputes the design's own count.
    ASSERT_TRUE(dialog.UserSetText(IDC_MD, "1200"));
    EXPECT_EQ(Results(), (Results4{"0.108", "0.006632", "22", "0.25"}));
}

TEST_F(FlexuralDialog, ClearedBarCountLeavesNoCrackWidth) {
    ASSERT_TRUE(dialog.UserSetText(IDC_BARS, ""));
    EXPECT_EQ(Results(), (Results4{"0.108", "0.000000", "0", ""}));
}

struct EditCase {
    const char* name;
    std::vector<std::pair<int, std::string>> edits;
    std::vector<std::string> results;  // x, As, n, W
};

class FlexuralEdits : public FlexuralDialog, public ::testing::WithParamInterface<EditCase> {};

TEST_P(FlexuralEdits, RecomputesEverything) {
    for (const auto& [id, text] : GetParam().edits) {
        if (!dialog.UserSetText(id, text)) {
            ASSERT_TRUE(dialog.UserSelectText(id, text)) << id;
        }
    }
    EXPECT_EQ(Results(), GetParam().results);
    EXPECT_TRUE(host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlexuralEdits,
    ::testing::Values(
        // h'f = 0: the web width carries the whole block.
        EditCase{"Rectangle", {{IDC_HF, "0"}}, {"0.378", "0.008389", "27", "0.17"}},
        // Plain bars: fsd 195, Es 210000, ξb 0.62, and C1 = 1.4 (1.0 would give 0.15).
        EditCase{"PlainBars", {{IDC_STEEL, "R235"}}, {"0.108", "0.009524", "31", "0.21"}},
        EditCase{"LargerBars", {{IDC_DIAMETER, "25"}}, {"0.108", "0.006632", "14", "0.28"}},
        EditCase{"ImportantBridge",
                 {{IDC_SAFETY_CLASS, "特大桥、重要大桥"}},
                 {"0.120", "0.007363", "24", "0.22"}},
        EditCase{"StrongerMaterials",
                 {{IDC_CONCRETE, "C50"}, {IDC_STEEL, "HRB400"}},
                 {"0.064", "0.005444", "18", "0.33"}},
        // A flange as thick as the section is accepted.
        EditCase{"FlangeEqualToHeight", {{IDC_HF, "0.75"}}, {"0.108", "0.006632", "22", "0.29"}},
        // A web as wide as the flange is accepted.
        EditCase{"WebEqualToFlange", {{IDC_B, "1.25"}}, {"0.108", "0.006632", "22", "0.29"}},
        EditCase{"NoShortTermMomentNoCrack", {{IDC_MS, "0"}}, {"0.108", "0.006632", "22", "0.00"}},
        EditCase{"HalfTypedNumber", {{IDC_MD, "1200."}}, {"0.108", "0.006632", "22", "0.25"}},
        // A moment beyond any double is no number: no results (the bar
        // count is a box the user may type in and keeps its text).
        EditCase{"LongTermMomentBeyondADouble", {{IDC_ML, "1e400"}}, {"", "", "22", ""}}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST_F(FlexuralDialog, AnyTextInAnyBoxIsComputedWithoutFault) {
    // Zero, negative, huge and undefined values reach every formula; the
    // results show whatever the formatting gives, and the bar count is
    // never an undefined conversion.
    for (int id : {IDC_MD, IDC_ML, IDC_MS, IDC_AS_POS, IDC_BF, IDC_H, IDC_B, IDC_HF, IDC_BARS}) {
        for (const char* text : {"0", "", "-1", "1e308", "nan", "-inf", "99999999999"}) {
            ASSERT_TRUE(dialog.UserSetText(id, text));
        }
        ASSERT_TRUE(dialog.UserSetText(id, "1"));
    }
    for (const char* d : {"6", "40"}) ASSERT_TRUE(dialog.UserSelectText(IDC_DIAMETER, d));
    EXPECT_FALSE(host.messages.empty());
}

TEST_F(FlexuralDialog, HighestGradesHaveNoLimitForOrdinarySteel) {
    // ξb is 0 for C75 and C80 with ordinary reinforcing steel: the code
    // gives none, which is no reason to enlarge the section.
    ASSERT_TRUE(dialog.UserSelectText(IDC_CONCRETE, "C80"));
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"规范未给出此混凝土与钢筋组合的ξb"}));
    EXPECT_EQ(Results(), (Results4{"0.041", "", "", ""}));
}

class FlexuralRejections : public FlexuralDialog {
protected:
    // A state that differs from the defaults, so that a recomputation would show.
    void SetUp() override {
        FlexuralDialog::SetUp();
        ASSERT_TRUE(dialog.UserSetText(IDC_BARS, "30"));
        before = Results();
    }
    void ExpectRejected(int id, const std::string& message) {
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, message);
        EXPECT_EQ(host.messages[0].icon, forms::MessageIcon::Error);
        ASSERT_TRUE(dialog.LastFocusRequest().has_value());
        EXPECT_EQ(dialog.LastFocusRequest()->controlId, id);
        EXPECT_FALSE(dialog.LastFocusRequest()->selectAll);  // the user types on there
        EXPECT_EQ(Results(), before);
    }
    std::vector<std::string> before;
};

TEST_F(FlexuralRejections, WebWiderThanTheFlange) {
    ASSERT_TRUE(dialog.UserSetText(IDC_B, "1.2501"));
    ExpectRejected(IDC_B, "不能大于受压区宽度");
    EXPECT_EQ(Text(IDC_B), "1.2501");  // the typed text stays for correcting
}

TEST_F(FlexuralRejections, FlangeThickerThanTheSection) {
    ASSERT_TRUE(dialog.UserSetText(IDC_HF, "0.7500001"));
    ExpectRejected(IDC_HF, "不能大于总高度");
    host.messages.clear();
    ASSERT_TRUE(dialog.UserSetText(IDC_HF, "0.75000009"));  // within the tolerance
    EXPECT_TRUE(host.messages.empty());
    EXPECT_NE(Results(), before);
}

TEST_F(FlexuralDialog, SectionTooSmallInTheWebWithAFlange) {
    ASSERT_TRUE(dialog.UserSetText(IDC_MD, "6000"));
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"截面尺寸太小"}));
    EXPECT_EQ(host.messages[0].icon, forms::MessageIcon::Error);
    // Nothing that looks like a design: every result is empty.
    EXPECT_EQ(Results(), (Results4{"", "", "", ""}));
}

TEST_F(FlexuralDialog, SectionTooSmallInARectangle) {
    ASSERT_TRUE(dialog.UserSetText(IDC_HF, "0"));
    ASSERT_TRUE(dialog.UserSetText(IDC_MD, "5000"));
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"截面尺寸太小"}));
    EXPECT_EQ(Results(), (Results4{"", "", "", ""}));
    // A section that carries the moment again shows a design.
    ASSERT_TRUE(dialog.UserSetText(IDC_MD, "1200"));
    EXPECT_EQ(Results()[1].empty(), false);
}

TEST_F(FlexuralDialog, SteelOutsideTheSection) {
    ASSERT_TRUE(dialog.UserSetText(IDC_AS_POS, "0.75"));
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"钢筋位置须小于截面总高度"}));
    EXPECT_EQ(Results(), (Results4{"", "", "", ""}));
}

TEST_F(FlexuralDialog, MomentNotANumberGivesNoDesign) {
    // "abc" is no moment of 0: no results, and no message computed from 0.
    ASSERT_TRUE(dialog.UserSetText(IDC_MD, "abc"));
    EXPECT_TRUE(host.MessageTexts().empty());
    EXPECT_EQ(Results(), (Results4{"", "", "", ""}));
    ASSERT_EQ(dialog.Messages().size(), 1u);
    EXPECT_EQ(dialog.Messages()[0].check.key, "input_Md");
}

TEST_F(FlexuralDialog, NoBarsTypedNoCrackWidth) {
    ASSERT_TRUE(dialog.UserSetText(IDC_BARS, "0"));
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"无受拉钢筋，不验算裂缝宽度"}));
    EXPECT_EQ(Results(), (Results4{"0.108", "0.000000", "0", ""}));
}

TEST_F(FlexuralDialog, CompressionZoneBeyondTheLimit) {
    ASSERT_TRUE(dialog.UserSetText(IDC_HF, "0"));
    ASSERT_TRUE(dialog.UserSetText(IDC_MD, "1300"));  // x 0.433 > ξb·h0 = 0.392
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"加大截面尺寸！"}));
    EXPECT_EQ(host.messages[0].icon, forms::MessageIcon::Error);
    EXPECT_EQ(Results(), (Results4{"0.433", "", "", ""}));
    // A typed count still checks the crack with the last inputs.
    ASSERT_TRUE(dialog.UserSetText(IDC_BARS, "30"));
    EXPECT_EQ(Results(), (Results4{"0.433", "0.009425", "30", "0.15"}));
}

// trelvan-calc prints the dialog after the actions.
nlohmann::json RunCli(std::vector<std::string> args) {
    return cli_test::RunJson("flexural", std::move(args));
}

std::string CliText(const nlohmann::json& report, int id) {
    return report["controls"][std::to_string(id)]["text"].get<std::string>();
}

TEST(FlexuralCli, DefaultsAndATypedBarCount) {
    const nlohmann::json defaults = RunCli({});
    EXPECT_EQ(defaults["caption"], "受弯构件钢筋计算及裂缝验算(单位MPa、kN、m)");
    EXPECT_EQ(CliText(defaults, 1102), "0.108");
    EXPECT_EQ(CliText(defaults, 1103), "0.006632");
    EXPECT_EQ(CliText(defaults, 1104), "22");
    EXPECT_EQ(CliText(defaults, 1106), "0.25");
    EXPECT_TRUE(defaults["messages"].empty());

    const nlohmann::json typed = RunCli({"1104=22"});
    EXPECT_EQ(CliText(typed, 1103), "0.006912");
    EXPECT_EQ(CliText(typed, 1106), "0.24");
}

TEST(FlexuralCli, MessagesOfTheChecks) {
    EXPECT_EQ(RunCli({"b=2"})["messages"], nlohmann::json({"不能大于受压区宽度"}));
    EXPECT_EQ(RunCli({"hf=1"})["messages"], nlohmann::json({"不能大于总高度"}));
    EXPECT_EQ(RunCli({"hf=0", "Md=5000"})["messages"], nlohmann::json({"截面尺寸太小"}));
}

TEST(FlexuralCli, FlangedSectionTooSmallShowsNoDesign) {
    const nlohmann::json report = RunCli({"1093=5000"});
    EXPECT_EQ(report["messages"], nlohmann::json({"截面尺寸太小"}));
    for (int id : {1102, 1103, 1104, 1106}) EXPECT_EQ(CliText(report, id), "") << id;
}

}  // namespace
