// The steps of the design-parameter query for the calculation report: each
// value it shows, in every mode, is a value of the code's tables with its
// clause and what it was looked up for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/design_param_dlg.h"
#include "report_steps_support.h"
#include "res/design_param_template.h"

namespace {

using namespace res::design_param;

struct Action {
    int id;
    const char* text;  // nullptr: a click, else the entry of a list
};

struct StepsCase {
    const char* name;
    std::vector<Action> actions;
    std::vector<std::string> symbols;  // the values shown, in the order looked up
    std::string note;                  // the note of the last step
};

const StepsCase kCases[] = {
    // The dialog opens with the values of C15, looked up by no handler.
    {"Concrete", {}, {"f_{tk}", "f_{td}", "f_{ck}", "f_{cd}", "E_c", "G_c"}, "C15"},
    {"AnotherConcrete",
     {{IDC_CONCRETE, "C50"}},
     {"f_{tk}", "f_{td}", "f_{ck}", "f_{cd}", "E_c", "G_c"},
     "C50"},
    {"Rebar",
     {{IDC_RADIO_STEEL, nullptr}, {IDC_STEEL, "HRB400"}},
     {"f_{sk}", "f_{sd}", "f′_{sd}", "E_s"},
     "HRB400"},
    {"Tendon",
     {{IDC_RADIO_STEEL, nullptr}, {IDC_STEEL, "钢绞线"}},
     {"f′_{pd}", "E_p", "f_{pd}"},
     "钢绞线，f_{pk} = 1470 MPa"},
    // A strength chosen stays chosen: fpd is the one of 1860 MPa.
    {"TendonStrengthChosen",
     {{IDC_RADIO_STEEL, nullptr}, {IDC_STEEL, "钢绞线"}, {IDC_STRENGTH, "1860"}},
     {"f′_{pd}", "E_p", "f_{pd}"},
     "钢绞线，f_{pk} = 1860 MPa"},
    {"Xib",
     {{IDC_RADIO_XIB, nullptr}, {IDC_CONCRETE, "C40"}, {IDC_STEEL, "HRB335"}},
     {"ξ_b"},
     "C40、HRB335"},
    {"XibOfATendon",
     {{IDC_RADIO_XIB, nullptr}, {IDC_CONCRETE, "C40"}, {IDC_STEEL, "钢绞线"}},
     {"ξ_b"},
     "C40、钢绞线"},
    {"XibNotGiven",
     {{IDC_RADIO_XIB, nullptr}, {IDC_CONCRETE, "C80"}, {IDC_STEEL, "R235"}},
     {"ξ_b"},
     "C80、R235：规范未给出 ξ_b"},
};

class DesignParamSteps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(DesignParamSteps, EachValueShownIsALookUpWithItsClause) {
    forms::RecordingHost host;
    dialogs::CDesignParamDlg dialog(&host);
    dialog.Create();
    for (const Action& action : GetParam().actions) {
        if (action.text == nullptr) {
            ASSERT_TRUE(dialog.UserClick(action.id)) << action.id;
        } else {
            ASSERT_TRUE(dialog.UserSelectText(action.id, action.text)) << action.text;
        }
    }
    const std::vector<calc::Step> steps = tavrin_test::ExpectStepsMatchResults(dialog);
    std::vector<std::string> symbols;
    for (const calc::Step& step : steps) {
        symbols.push_back(step.symbol);
        EXPECT_TRUE(step.formula.empty()) << step.symbol;
        EXPECT_EQ(step.clause.rfind("JTG D62-2004 ", 0), 0u) << step.symbol;
    }
    EXPECT_EQ(symbols, GetParam().symbols);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().note, GetParam().note);
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignParamSteps, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StepsCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
