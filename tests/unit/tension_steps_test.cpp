// The steps of the tension-member calculator: every result it shows has
// the step that computed it, with the very number shown, for axial and
// eccentric tension, both arrangements and given compression bars; the
// type's step names the branch taken and why; and recording leaves the
// dialog to behave as before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/tension_dlg.h"
#include "forms/dialog_host.h"
#include "report_steps_support.h"
#include "res/tension_template.h"

namespace {

using namespace res::tension;

// A user's action: type a text, or click (an empty text).
struct Action {
    int id;
    std::string text;
};

void Apply(dialogs::CRectTensionDlg& dialog, const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        const bool done = action.text.empty() ? dialog.UserClick(action.id)
                                              : dialog.UserSetText(action.id, action.text);
        ASSERT_TRUE(done) << action.id << " " << action.text;
    }
}

using tavrin_test::LastOfKey;
using tavrin_test::Notes;

struct Case {
    const char* name;
    std::vector<Action> actions;
    const char* typeNote;  // what the step of the type says
    const char* note;      // a further note of the branch taken
};

TEST(TensionSteps, EveryResultOfEveryModeHasItsStep) {
    const std::vector<Case> cases = {
        {"defaults, asymmetric large eccentricity", {},
         "大偏心受拉：e0 = 0.4231 m ≥ h/2 − as = 0.2500 m", "取A′s,min，由对As取矩重求x"},
        {"symmetric large eccentricity", {{IDC_SYMMETRIC, ""}}, "大偏心受拉", "对称配筋：两侧取较大值"},
        {"asymmetric small eccentricity", {{IDC_MOMENT, "100"}},
         "小偏心受拉：e0 = 0.0378 m < h/2 − as = 0.2500 m", "全截面受拉，x按h列出"},
        {"symmetric small eccentricity", {{IDC_SYMMETRIC, ""}, {IDC_MOMENT, "100"}}, "小偏心受拉",
         "对称配筋"},
        {"axial tension", {{IDC_AXIAL, ""}}, "轴心受拉", "轴心受拉不设受压钢筋"},
        {"given compression bars that suffice, x below 2a's", {{IDC_COMP_BAR_COUNT, "10"}},
         "大偏心受拉", "给定 A′s 不小于需要的 A′s"},
        {"given compression bars, x below zero", {{IDC_COMP_BAR_COUNT, "60"}}, "大偏心受拉",
         "计算的x < 0：取x = 0"},
        {"given compression bars that are short", {{IDC_COMP_BAR_COUNT, "1"}}, "大偏心受拉",
         "受压钢筋不足，需要A's=0.00054 m²"},
        {"given compression bars, symmetric", {{IDC_SYMMETRIC, ""}, {IDC_COMP_BAR_COUNT, "60"}},
         "大偏心受拉", "按给定 A′s 配筋"},
        {"given compression bars, small eccentricity", {{IDC_MOMENT, "100"}, {IDC_COMP_BAR_COUNT, "30"}},
         "小偏心受拉", "As只由对A′s取矩求得"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::RecordingHost host;
        dialogs::CRectTensionDlg dialog{&host};
        dialog.Create();
        Apply(dialog, c.actions);
        const size_t messages = host.messages.size();
        const std::vector<calc::Step> steps = tavrin_test::ExpectStepsMatchResults(dialog);
        EXPECT_EQ(host.messages.size(), messages) << "the host heard the recording";

        const calc::Step* type = LastOfKey(steps, "type");
        ASSERT_NE(type, nullptr);
        EXPECT_NE(type->note.find(c.typeNote), std::string::npos) << type->note;
        EXPECT_NE(Notes(steps).find(c.note), std::string::npos) << Notes(steps);
        EXPECT_NE(LastOfKey(steps, "W"), nullptr)
            << "the crack width depends on the steps of the crack calculation";

        // The dialog goes on as one that recorded nothing.
        forms::RecordingHost twinHost;
        dialogs::CRectTensionDlg twin{&twinHost};
        twin.Create();
        Apply(twin, c.actions);
        ASSERT_TRUE(dialog.UserSetText(IDC_COMP_BAR_COUNT, "7"));
        ASSERT_TRUE(twin.UserSetText(IDC_COMP_BAR_COUNT, "7"));
        EXPECT_EQ(tavrin_test::VisibleState(dialog), tavrin_test::VisibleState(twin));
    }
}

TEST(TensionSteps, AxialTensionCarriesTheNumbersOfItsFormula) {
    forms::RecordingHost host;
    dialogs::CRectTensionDlg dialog{&host};
    dialog.Create();
    ASSERT_TRUE(dialog.UserClick(IDC_AXIAL));
    const std::vector<calc::Step> steps = dialog.RecordSteps();
    const calc::Step* area = LastOfKey(steps, "As");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->formula, "γ_0N_d/(f_{sd}×10^3)");
    EXPECT_EQ(area->substituted, "1×2645/(280×10^3)");
    EXPECT_NEAR(area->value, 2645.0 / 280 / 1000, 1e-12);
    EXPECT_EQ(area->clause, "JTG D62-2004 5.4.1");
    // Axial tension records no eccentricity.
    for (const calc::Step& step : steps) EXPECT_NE(step.symbol, "e_0");
}

TEST(TensionSteps, NoDesignRecordsWhyAndNoResult) {
    forms::RecordingHost host;
    dialogs::CRectTensionDlg dialog{&host};
    dialog.Create();
    ASSERT_TRUE(dialog.UserSetText(IDC_AXIAL_FORCE, "0"));
    const std::vector<calc::Step> steps = tavrin_test::ExpectStepsMatchResults(dialog);
    EXPECT_NE(Notes(steps).find("组合轴力须大于0：无设计结果"), std::string::npos);
    for (const char* key : {"x", "As", "A's", "nt", "nc", "W"}) {
        EXPECT_EQ(LastOfKey(steps, key), nullptr) << key;
    }
}

}  // namespace
