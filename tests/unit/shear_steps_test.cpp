// The steps of the shear calculator for the calculation report: in both
// modes, with detailing stirrups alone and at each refusal, they end on the
// numbers the dialog shows and say which branch was taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/shear_dlg.h"
#include "report_steps_support.h"
#include "res/shear_template.h"

namespace {

using namespace res::shear;

struct Action {
    int id;
    const char* text;  // nullptr: a click
};

struct StepsCase {
    const char* name;
    std::vector<Action> actions;
    std::vector<std::string> notes;  // each is part of the note of some step
};

const StepsCase kCases[] = {
    {"ShareGiven",
     {},
     {"需按计算配置腹筋", "截面尺寸满足抗剪上限", "简支梁", "具有受压翼缘", "不满足最小配箍率"}},
    {"SpacingGiven", {{IDC_SPACING, "100"}}, {"混凝土和箍筋承担的剪力比例", "ρ_{sv} ≥ ρ_{sv,min}"}},
    {"SpacingTooWide", {{IDC_SPACING, "400"}}, {"箍筋间距过大"}},
    {"SpacingNotPositive", {{IDC_SPACING, "0"}}, {"箍筋间距须大于0"}},
    {"DetailingOnly",
     {{IDC_SHEAR, "500"}},
     {"仅按构造配置箍筋", "按最小配箍率确定箍筋间距", "R235 箍筋"}},
    {"DetailingOnlyWithTheSpacingGiven",
     {{IDC_SHEAR, "500"}, {IDC_SPACING, "200"}},
     {"仅按构造配置箍筋"}},
    {"SectionTooSmall", {{IDC_SHEAR, "3000"}}, {"截面尺寸不足"}},
    {"ShareTooLow", {{IDC_SHARE, "50"}}, {"不得少于60%"}},
    {"NoBentBars", {{IDC_SHARE, "100"}}, {"不需弯起钢筋"}},
    {"BendAngleOutOfRange", {{IDC_BEND_ANGLE, "0"}}, {"弯起角度须大于0且不大于90"}},
    {"RectangularAtSupport",
     {{IDC_RECTANGULAR, nullptr}, {IDC_AT_SUPPORT, nullptr}},
     {"矩形截面取 1.0", "取 0.9"}},
    {"SteelPercentageLimited", {{IDC_LONG_BARS, "100"}}, {"P > 2.5"}},
};

class ShearSteps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(ShearSteps, MatchTheResultsAndNameTheBranch) {
    forms::RecordingHost host;
    dialogs::CShearDlg dialog(&host);
    dialog.Create();
    for (const Action& action : GetParam().actions) {
        if (action.text) {
            ASSERT_TRUE(dialog.UserSetText(action.id, action.text)) << action.text;
        } else {
            ASSERT_TRUE(dialog.UserClick(action.id)) << action.id;
        }
    }
    const size_t heard = host.messages.size();
    const std::vector<calc::Step> steps = tavrin_test::ExpectStepsMatchResults(dialog);
    EXPECT_EQ(host.messages.size(), heard) << "recording told the host a message";
    tavrin_test::ExpectStepsNote(steps, GetParam().notes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShearSteps, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StepsCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ShearSteps, TheSpacingOfTheShareWithItsNumbers) {
    forms::RecordingHost host;
    dialogs::CShearDlg dialog(&host);
    dialog.Create();
    const calc::Step* spacing = nullptr;
    const std::vector<calc::Step> steps = dialog.RecordSteps();
    for (const calc::Step& step : steps) {
        if (step.key == "sv") spacing = &step;
    }
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(spacing->substituted,
              "1^2×1.1^2×0.2×10^{-6}×(2 + 0.6×0.145411)×√30×100.531×195×500×1750^2/(60%×1×1100)^2");
    EXPECT_EQ(spacing->unit, "mm");
    EXPECT_EQ(spacing->clause, "JTG D62-2004 5.2.11");
}

}  // namespace
