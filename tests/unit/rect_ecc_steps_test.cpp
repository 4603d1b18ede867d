// The steps of the eccentric-compression calculator: every result it shows
// has the step that computed it, with the very number shown, in every mode
// (asymmetric, symmetric, T section, given compression bars, tension bars
// typed back); the type's step names the branch taken and why; and
// recording leaves the dialog to behave as before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/rect_ecc_dlg.h"
#include "forms/dialog_host.h"
#include "report_steps_support.h"
#include "res/rect_ecc_template.h"

namespace {

using namespace res::rect_ecc;

// A user's action: type a text, pick a list entry by its text, or click.
struct Action {
    enum Kind { Type, Pick, Click } kind;
    int id;
    std::string text;
};

void Apply(dialogs::CRectEccCompDlg& dialog, const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        const bool done = action.kind == Action::Type   ? dialog.UserSetText(action.id, action.text)
                          : action.kind == Action::Pick ? dialog.UserSelectText(action.id, action.text)
                                                        : dialog.UserClick(action.id);
        ASSERT_TRUE(done) << action.id << " " << action.text;
    }
}

using tavrin_test::LastOfKey;
using tavrin_test::Notes;

struct Case {
    const char* name;
    std::vector<Action> actions;
    const char* type;   // the type box
    const char* typeNote;  // what the step of the type says
    const char* note;   // a further note of the branch taken
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"defaults, asymmetric small eccentricity", {}, "小偏心", "小偏心受压：小偏心试算ξ = 0.8545 > ξb = 0.56",
         "大偏心试算不成立"},
        {"asymmetric large eccentricity, A's at its minimum",
         {{Action::Type, IDC_N, "1000"}, {Action::Type, IDC_M, "400"}}, "大偏心",
         "大偏心受压：大偏心试算成立，小偏心试算ξ = 0.3273 ≤ ξb", "取A′s,min，由对As取矩重求x"},
        {"both trials hold", {{Action::Type, IDC_N, "1200"}, {Action::Type, IDC_M, "100"}}, "大小偏心",
         "大小偏心：两种试算均成立", "取两种试算的较大值"},
        {"neither trial holds", {{Action::Type, IDC_N, "400"}, {Action::Type, IDC_M, "50"}}, "大小偏心",
         "大小偏心：两种试算均不成立", "取小偏心试算的x"},
        {"no moment: η has no value", {{Action::Type, IDC_N, "1400"}, {Action::Type, IDC_M, "0"}},
         "大小偏心", "大小偏心", "e0 = 0：η无定值"},
        {"symmetric small eccentricity", {{Action::Click, IDC_SYMMETRIC, ""}}, "小偏心",
         "小偏心受压：ξ = x/h0 = ", "对称配筋小偏心受压的ξ近似公式"},
        {"symmetric, both sides at their minimum",
         {{Action::Click, IDC_SYMMETRIC, ""}, {Action::Pick, IDC_CONCRETE, "C40"}}, "小偏心",
         "小偏心受压", "钢筋按构造配筋"},
        {"symmetric large eccentricity, x below 2a's",
         {{Action::Click, IDC_SYMMETRIC, ""}, {Action::Type, IDC_N, "200"}, {Action::Type, IDC_M, "300"}},
         "大偏心", "大偏心受压：ξ = x/h0 = ", "受压钢筋达不到设计强度，对A′s取矩"},
        {"T section", {{Action::Click, IDC_NON_RECT, ""}, {Action::Type, IDC_M, "900"}}, "大偏心",
         "大偏心受压", "大偏心试算成立"},
        {"T section, compression zone into the web",
         {{Action::Click, IDC_NON_RECT, ""}, {Action::Type, IDC_HF, "0.1"}, {Action::Type, IDC_BF, "0.8"},
          {Action::Type, IDC_N, "400"}, {Action::Type, IDC_M, "800"}},
         "大偏心", "大偏心受压", "受压区进入腹板"},
        {"given compression bars that suffice",
         {{Action::Type, IDC_N, "1000"}, {Action::Type, IDC_M, "400"}, {Action::Type, IDC_N_PRIME, "4"}},
         "大偏心", "大偏心受压：x = 0.2260 m ≤ ξb·h0 = 0.3080 m，给定的A′s足够", "先按大偏心受压"},
        {"given compression bars, x below 2a's",
         {{Action::Type, IDC_N, "1000"}, {Action::Type, IDC_M, "400"}, {Action::Type, IDC_N_PRIME, "20"}},
         "大偏心", "给定的A′s足够", "计算的x < 0：取x = 0"},
        {"given compression bars that are short",
         {{Action::Type, IDC_N, "1800"}, {Action::Type, IDC_M, "330"}, {Action::Type, IDC_N_PRIME, "1"}},
         "大偏心", "大偏心受压", "受压钢筋不足，需要A's=0.00125 m²"},
        {"given compression bars of a small-eccentricity member", {{Action::Type, IDC_N_PRIME, "3"}},
         "小偏心", "小偏心受压：ηe0 = 0.0609 m ≤ 0.3h0 = 0.1650 m", "该构件为小偏心，受压钢筋需要计算!"},
        {"tension bars typed back", {{Action::Type, IDC_N_BARS, "4"}}, "小偏心", "小偏心受压",
         "给定根数的受拉钢筋，设计不重算"},
        {"given compression bars, then tension bars typed back",
         {{Action::Type, IDC_N, "1000"}, {Action::Type, IDC_M, "400"}, {Action::Type, IDC_N_PRIME, "4"},
          {Action::Type, IDC_N_BARS, "9"}},
         "大偏心", "给定的A′s足够", "受拉钢筋根数为给定值"},
    };
    return cases;
}

TEST(RectEccSteps, EveryResultOfEveryModeHasItsStep) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        forms::RecordingHost host;
        dialogs::CRectEccCompDlg dialog{&host};
        dialog.Create();
        Apply(dialog, c.actions);
        ASSERT_EQ(dialog.GetDlgItemText(IDC_TYPE), c.type);
        const size_t messages = host.messages.size();
        const std::vector<calc::Step> steps = tavrin_test::ExpectStepsMatchResults(dialog);
        EXPECT_EQ(host.messages.size(), messages) << "the host heard the recording";

        const calc::Step* type = LastOfKey(steps, "type");
        ASSERT_NE(type, nullptr);
        EXPECT_NE(type->note.find(c.typeNote), std::string::npos) << type->note;
        EXPECT_NE(Notes(steps).find(c.note), std::string::npos) << Notes(steps);
        const calc::Step* width = LastOfKey(steps, "W");
        ASSERT_NE(width, nullptr) << "the crack width depends on the steps of the crack calculation";

        // The dialog goes on as one that recorded nothing: a count typed
        // back next rests on the same design.
        forms::RecordingHost twinHost;
        dialogs::CRectEccCompDlg twin{&twinHost};
        twin.Create();
        Apply(twin, c.actions);
        for (int id : {IDC_N_BARS, IDC_N_PRIME}) {
            ASSERT_TRUE(dialog.UserSetText(id, "6"));
            ASSERT_TRUE(twin.UserSetText(id, "6"));
            EXPECT_EQ(tavrin_test::VisibleState(dialog), tavrin_test::VisibleState(twin)) << id;
        }
    }
}

TEST(RectEccSteps, FormulasCarryTheNumbersOfTheCalculation) {
    forms::RecordingHost host;
    dialogs::CRectEccCompDlg dialog{&host};
    dialog.Create();
    const std::vector<calc::Step> steps = dialog.RecordSteps();
    const auto find = [&](const std::string& symbol) -> const calc::Step& {
        for (const calc::Step& step : steps) {
            if (step.symbol == symbol) return step;
        }
        ADD_FAILURE() << "no step " << symbol;
        return steps.front();
    };
    // e0 = Md/Nd with the inputs, η with l0/h = 5.88/0.6 and ζ2 capped at 1.
    EXPECT_EQ(find("e_0").substituted, "119/2645");
    EXPECT_NEAR(find("e_0").value, 119.0 / 2645, 1e-12);
    EXPECT_EQ(find("l_0").substituted, "0.7×8.4");
    EXPECT_EQ(find("ζ_2").value, 1);
    EXPECT_NE(find("ζ_2").note.find("取1"), std::string::npos);
    EXPECT_EQ(find("e").formula, "ηe_0 + h/2 − a_s");
    EXPECT_NEAR(find("e").value, find("ηe_0").value + 0.3 - 0.05, 1e-12);
    // Values from the tables name the grade they were taken for.
    EXPECT_EQ(find("f_{cd}").value, 13.8);
    EXPECT_EQ(find("f_{cd}").note, "C30");
    EXPECT_EQ(find("ξ_b").clause, "JTG D62-2004 5.2.1");
    EXPECT_EQ(find("γ_0").clause, "JTG D60-2004 4.1.6");
    EXPECT_NE(find("γ_0").note.find("大中桥、重要小桥"), std::string::npos);
}

TEST(RectEccSteps, NoDesignRecordsWhyAndNoResult) {
    forms::RecordingHost host;
    dialogs::CRectEccCompDlg dialog{&host};
    dialog.Create();
    ASSERT_TRUE(dialog.UserSetText(IDC_N, "0"));
    const std::vector<calc::Step> steps = tavrin_test::ExpectStepsMatchResults(dialog);
    EXPECT_NE(Notes(steps).find("组合轴力须大于0：无设计结果"), std::string::npos);
    for (const char* key : {"x", "As", "Asc", "n", "nc", "W"}) EXPECT_EQ(LastOfKey(steps, key), nullptr) << key;
}

}  // namespace
