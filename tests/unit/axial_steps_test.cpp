// The steps of the axial-compression calculator for the calculation report:
// for each kind of section, and where φ or the bar count has no value from
// the table, they end on the numbers the dialog shows and say why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/axial_dlg.h"
#include "report_steps_support.h"
#include "res/axial_template.h"

namespace {

using namespace res::axial;

struct Action {
    int id;
    const char* text;     // nullptr: a click
    bool select = false;  // an entry of a list, else the text of a box
};

struct StepsCase {
    const char* name;
    std::vector<Action> actions;
    std::vector<std::string> notes;  // each is part of the note of some step
};

const StepsCase kCases[] = {
    // The dialog opens with the results of its defaults, computed by no handler.
    {"Defaults",
     {},
     {"一固一铰：计算长度系数 k = 0.7", "在 λ = 18 与 20 之间直线内插", "向上取整"}},
    {"Circle", {{IDC_CIRCLE, nullptr}, {IDC_SHORT_SIDE, "0.4"}}, {"长细比"}},
    {"AnySection",
     {{IDC_CURVE, nullptr}, {IDC_SHORT_SIDE, "0.15"}, {IDC_LONG_SIDE, "0.5"}},
     {"任意截面：输入的截面面积"}},
    {"ConcreteCarriesTheForce", {{IDC_FORCE, "100"}}, {"混凝土即可承受轴力", "取 0"}},
    {"BeyondTheCodedRows", {{IDC_LENGTH, "50"}}, {"末行"}},
    {"NoSection", {{IDC_SHORT_SIDE, "0"}}, {"φ 取 0", "钢筋根数无法计算"}},
    {"BothEndsFixed", {{IDC_RESTRAINT, "两端固定", true}}, {"两端固定：计算长度系数 k = 0.5"}},
};

class AxialSteps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(AxialSteps, MatchTheResultsAndSayWhy) {
    forms::RecordingHost host;
    dialogs::CAxialCompDlg dialog(&host);
    dialog.Create();
    for (const Action& action : GetParam().actions) {
        if (action.text == nullptr) {
            ASSERT_TRUE(dialog.UserClick(action.id)) << action.id;
        } else if (action.select) {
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

INSTANTIATE_TEST_SUITE_P(Cases, AxialSteps, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StepsCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(AxialSteps, TheSteelAreaWithItsNumbers) {
    forms::RecordingHost host;
    dialogs::CAxialCompDlg dialog(&host);
    dialog.Create();
    const calc::Step* area = nullptr;
    const std::vector<calc::Step> steps = dialog.RecordSteps();
    for (const calc::Step& step : steps) {
        if (step.symbol == "A′_s") area = &step;
    }
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->substituted, "(1×6000/(0.9×0.783) − 10^3×13.8×0.45)/(10^3×(280 − 13.8))");
    EXPECT_EQ(area->unit, "m²");
    EXPECT_EQ(area->clause, "JTG D62-2004 5.3.1");
}

}  // namespace
