// The steps of the flexural calculator for the calculation report: they end
// on the numbers the dialog shows, in each branch of the design and after a
// typed bar count, and say which branch was taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/flexural_dlg.h"
#include "report_steps_support.h"
#include "res/flexural_template.h"

namespace {

using namespace res::flexural;

struct Action {
    int id;
    const char* text;
    bool select = false;  // an entry of a list, else the text of a box
};

struct StepsCase {
    const char* name;
    std::vector<Action> actions;
    std::vector<std::string> notes;  // each is part of the note of some step
};

const StepsCase kCases[] = {
    {"Defaults",
     {},
     {"受压区在翼缘内", "≤ ξ_b = 0.56", "x = 0.107658 m ≤ h′_f", "带肋钢筋", "受弯构件",
      "ρ ≥ ρ_{min}"}},
    {"WebBranch", {{IDC_MD, "2700"}}, {"受压区进入腹板", "翼缘以下腹板", "> h′_f = 0.25 m"}},
    {"Rectangle", {{IDC_HF, "0"}}, {"h′_f = 0：按宽度 b 的矩形截面计算"}},
    {"TypedBars", {{IDC_BARS, "25"}}, {"按输入的钢筋根数验算", "受压区在翼缘内"}},
    {"TypedNoBars",
     {{IDC_BARS, "0"}},
     {"按输入的钢筋根数验算", "无受拉钢筋，不验算裂缝宽度", "不验算最小配筋率"}},
    {"TypedTooFewBars", {{IDC_BARS, "2"}}, {"ρ < ρ_{min}"}},
    {"ZoneBeyondXib", {{IDC_MD, "3000"}}, {"超筋"}},
    {"TypedBarsAfterZoneBeyondXib",
     {{IDC_MD, "3000"}, {IDC_BARS, "40"}},
     {"超筋", "按输入的钢筋根数验算"}},
    {"SectionTooSmall", {{IDC_MD, "10000"}}, {"无实数解"}},
    {"TypedBarsAfterSectionTooSmall", {{IDC_MD, "10000"}, {IDC_BARS, "30"}}, {"受压区高度无解"}},
    {"NoXib", {{IDC_CONCRETE, "C80", true}}, {"规范未给出 ξ_b"}},
    {"PlainBars", {{IDC_STEEL, "R235", true}}, {"光圆钢筋", "R235"}},
    {"NoShortTermMoment", {{IDC_MS, "0"}}, {"σ_{ss} = 0"}},
    {"SmallSteelRatio", {{IDC_MD, "300"}}, {"ρ < 0.006"}},
    // A refused web width leaves the results of the inputs before it.
    {"RefusedWebWidth", {{IDC_MD, "1500"}, {IDC_B, "2"}}, {"受压区在翼缘内"}},
};

class FlexuralSteps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(FlexuralSteps, MatchTheResultsAndNameTheBranch) {
    forms::RecordingHost host;
    dialogs::CFlexuralDlg dialog(&host);
    dialog.Create();
    for (const Action& action : GetParam().actions) {
        if (action.select) {
            ASSERT_TRUE(dialog.UserSelectText(action.id, action.text)) << action.text;
        } else {
            ASSERT_TRUE(dialog.UserSetText(action.id, action.text)) << action.text;
        }
    }
    const size_t heard = host.messages.size();
    const std::vector<calc::Step> steps = tavrin_test::ExpectStepsMatchResults(dialog);
    EXPECT_EQ(host.messages.size(), heard) << "recording told the host a message";
    tavrin_test::ExpectStepsNote(steps, GetParam().notes);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlexuralSteps, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StepsCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FlexuralSteps, TableValuesThenTheFormulasWithTheirNumbers) {
    forms::RecordingHost host;
    dialogs::CFlexuralDlg dialog(&host);
    dialog.Create();
    const std::vector<calc::Step> steps = dialog.RecordSteps();
    ASSERT_GE(steps.size(), 6u);
    EXPECT_EQ(steps[0].symbol, "γ_0");
    EXPECT_EQ(steps[0].note, "安全等级二级（大中桥、重要小桥）");
    EXPECT_EQ(steps[0].clause, "JTG D60-2004 4.1.6");
    EXPECT_EQ(steps[1].symbol, "f_{cd}");
    EXPECT_EQ(steps[1].value, 13.8);
    EXPECT_TRUE(steps[1].formula.empty());
    const calc::Step* x = nullptr;
    for (const calc::Step& step : steps) {
        if (step.key == "x") x = &step;
    }
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->formula, "h_0 − √(h_0^2 − 2γ_0M_d/(10^3f_{cd}b′_f))");
    EXPECT_EQ(x->substituted, "0.7 − √(0.7^2 − 2×1×1200/(10^3×13.8×1.25))");
    EXPECT_EQ(x->clause, "JTG D62-2004 5.2.3");
}

}  // namespace
