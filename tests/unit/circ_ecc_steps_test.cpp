// The recorded steps of the circular eccentric compression calculator: the
// numbers its boxes show after a design and after a ratio or a bar count
// typed back, and the notes naming η's branch, the scan's outcome and the
// minimum where it governs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codedata/edition.h"
#include "dialogs/circ_ecc_dlg.h"
#include "res/circ_ecc_template.h"

#include "report_steps_support.h"

namespace {

using namespace res::circ_ecc;

// What a user does: types a text into a box, or picks the entry of a list
// (list set).
struct Action {
    int id;
    const char* text;
    bool list = false;
};

struct CircCase {
    const char* name;
    std::vector<Action> actions;
    std::vector<std::string> notes;  // each is part of some step's note
};

void PrintTo(const CircCase& steps, std::ostream* out) { *out << steps.name; }

std::string AllNotes(const std::vector<calc::Step>& steps) {
    std::string notes;
    for (const calc::Step& step : steps) notes += step.note + "\n";
    return notes;
}

int CountOf(const std::vector<calc::Step>& steps, const std::string& key) {
    int count = 0;
    for (const calc::Step& step : steps) count += step.key == key && step.HasValue();
    return count;
}

class CircEccSteps : public ::testing::TestWithParam<CircCase> {
protected:
    void SetUp() override { dialog.Create(); }
    forms::RecordingHost host;
    dialogs::CCircEccCompDlg dialog{&host};
};

TEST_P(CircEccSteps, MatchTheResultsAndNameTheBranches) {
    for (const Action& action : GetParam().actions) {
        if (action.list) {
            ASSERT_TRUE(dialog.UserSelectText(action.id, action.text)) << action.text;
        } else {
            ASSERT_TRUE(dialog.UserSetText(action.id, action.text)) << action.id;
        }
    }
    const std::vector<calc::Step> steps = tavrin_test::ExpectStepsMatchResults(dialog);
    ASSERT_FALSE(steps.empty());
    const std::string notes = AllNotes(steps);
    for (const std::string& note : GetParam().notes) {
        EXPECT_NE(notes.find(note), std::string::npos) << "no note names: " << note << "\n" << notes;
    }
    for (const calc::Step& step : steps) {
        EXPECT_FALSE(step.clause.empty()) << step.symbol;
        if (!step.formula.empty()) {
            EXPECT_FALSE(step.substituted.empty()) << step.symbol;
        }
    }
    // each result once: the crack width of the reinforcement shown, and a
    // design's ρ, As and n no result where a typed value replaces them
    for (const char* key : {"xi", "x", "rho", "As", "n", "W"}) {
        EXPECT_LE(CountOf(steps, key), 1) << key;
    }
    EXPECT_EQ(dialog.RecordSteps().size(), steps.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CircEccSteps,
    ::testing::Values(
        CircCase{"Defaults",
                 {},
                 {"按安全等级：大中桥、重要小桥", "C30", "HRB335", "两铰",
                  "计算值 1.3484 > 1：取 ζ1 = 1", "l0/h = 13.125 > 4.375", "应考虑偏心距增大系数 η",
                  "在 ξ = 0.24371 处弯矩平衡式的差值首次变号", "ξ = 0.24371 时的截面系数"}},
        CircCase{"ShortColumn", {{IDC_LENGTH, "5"}}, {"≤ 4.375", "不考虑偏心距增大，η = 1"}},
        CircCase{"FixedFreeDoublesTheLength",
                 {{IDC_RESTRAINT, "一固一自由", true}},
                 {"一固一自由"}},
        CircCase{"NoSteelNeededTakesTheMinimum",
                 {{IDC_AXIAL_FORCE, "5000"}, {IDC_MOMENT, "2000"}},
                 {"≤ 0，混凝土即可承担：按构造取全部纵筋最小配筋率（C30）"}},
        CircCase{"SmallColumnTakesSixBars",
                 {{IDC_RADIUS, "0.3"},
                  {IDC_COVER, "0.04"},
                  {IDC_LENGTH, "3"},
                  {IDC_AXIAL_FORCE, "800"},
                  {IDC_MOMENT, "50"},
                  {IDC_BAR_DIAMETER, "32", true}},
                 {"圆形截面纵筋不少于6根"}},
        CircCase{"MinimumFromC50",
                 {{IDC_AXIAL_FORCE, "8000"}, {IDC_MOMENT, "3000"}, {IDC_CONCRETE, "C50", true}},
                 {"最小配筋率（C50）"}},
        // C passes through zero at ξ = 0.5: the scan goes on past the pole
        CircCase{"RootAboveThePole",
                 {{IDC_RADIUS, "0.6"},
                  {IDC_COVER, "0.06"},
                  {IDC_LENGTH, "7.5"},
                  {IDC_AXIAL_FORCE, "6450"},
                  {IDC_MOMENT, "1330.6"},
                  {IDC_CONCRETE, "C20", true}},
                 {"在 ξ = 0.71617 处弯矩平衡式的差值首次变号"}},
        CircCase{"NoRoot", {{IDC_MOMENT, "100"}}, {"差值无变号：在此范围内无解"}},
        CircCase{"NoRootThenTypedRatio",
                 {{IDC_MOMENT, "100"}, {IDC_RATIO, "0.01"}},
                 {"在此范围内无解", "配筋率按输入值复核"}},
        // the box shows the typed ratio in its format; the steel is that of the ratio typed
        CircCase{"TypedRatio", {{IDC_RATIO, "0.012345678"}}, {"配筋率按输入值复核"}},
        CircCase{"TypedBarCount", {{IDC_BAR_COUNT, "12"}}, {"钢筋根数按输入值复核"}},
        CircCase{"UnlistedSafetyClass",
                 {{IDC_SAFETY_CLASS, "小桥、涵洞", true}, {IDC_SAFETY_CLASS, "其他"}},
                 {"“其他”不是所列安全等级，沿用上次的值"}},
        CircCase{"NoSection", {{IDC_RADIUS, "0"}}, {"结构重要性系数"}}),
    [](const ::testing::TestParamInfo<CircCase>& info) { return std::string(info.param.name); });

TEST(CircEccStepsText, PutTheNumbersOfTheDesignIntoItsFormulas) {
    forms::RecordingHost host;
    dialogs::CCircEccCompDlg dialog{&host};
    dialog.Create();
    const std::vector<calc::Step> steps = dialog.RecordSteps();
    const auto find = [&](const std::string& symbol) -> const calc::Step* {
        for (const calc::Step& step : steps) {
            if (step.symbol == symbol) return &step;
        }
        return nullptr;
    };
    ASSERT_NE(find("η"), nullptr);
    EXPECT_EQ(find("η")->substituted, "1 + (1/1400) × (1.5275/0.649701) × 13.125^2 × 1 × 1");
    EXPECT_EQ(find("η")->clause, "JTG D62-2004 5.3.10");
    ASSERT_NE(find("ρ"), nullptr);
    EXPECT_EQ(find("ρ")->key, "rho");
    EXPECT_EQ(find("ρ")->substituted,
              "(1 × 3340 − 0.431269 × 0.8^2 × 13.8 × 10^3)/((−1.21603) × 0.8^2 × 280 × 10^3)");
    ASSERT_NE(find("γ_0"), nullptr);
    EXPECT_EQ(find("γ_0")->clause, "JTG D60-2004 4.1.6");
    EXPECT_TRUE(find("γ_0")->formula.empty());  // a value of the code's table
    // A, B, C, D at the ξ found, once: the scan's passes are not recorded
    int coefficients = 0;
    for (const calc::Step& step : steps) coefficients += step.symbol == "A";
    EXPECT_EQ(coefficients, 1);
    // the crack width of the design follows it
    ASSERT_NE(find("W_{fk}"), nullptr);
    EXPECT_EQ(find("W_{fk}")->key, "W");
}

}  // namespace

// The 2018 note on fsd names the symbol in the report's markup, so that the
// report sets "sd" below the line as one group (not "f" with "s" below and
// a "d" beside it).
TEST(CircEccStepsText, The2018SteelNoteWritesItsSymbolAsMarkup) {
    forms::RecordingHost host;
    dialogs::CCircEccCompDlg dialog{&host};
    dialog.SetEdition(codedata::Edition::jtg2018);
    dialog.Create();
    bool found = false;
    for (const calc::Step& step : dialog.RecordSteps()) {
        if (step.note.find("圆形截面公式受压钢筋亦取") == std::string::npos) continue;
        found = true;
        EXPECT_NE(step.note.find("亦取 f_{sd}"), std::string::npos) << step.note;
    }
    EXPECT_TRUE(found);
}
