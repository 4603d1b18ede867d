// The checks of the tension member calculator as its dialog lists them.
#include <gtest/gtest.h>

#include "unit/dialog_checks_support.h"

#include "calc/check.h"
#include "cli_support.h"
#include "dialogs/tension_dlg.h"
#include "forms/check_text.h"
#include "forms/description.h"
#include "res/tension_template.h"

namespace {

using calc::CheckStatus;
using namespace res::tension;

class TensionChecks : public ::testing::Test {
protected:
    void SetUp() override { dialog.Create(); }
    std::vector<calc::Check> Checks() const { return checks_test::ChecksOf(dialog); }
    calc::Check Find(const std::string& key) const { return checks_test::FindCheck(dialog, key); }
    std::vector<std::string> Keys() const { return checks_test::KeysOf(dialog); }

    forms::RecordingHost host;
    dialogs::CRectTensionDlg dialog{&host};
};

TEST_F(TensionChecks, DefaultsListTheMinimumsAndTheCrackWidth) {
    EXPECT_EQ(Keys(), (std::vector<std::string>{"rho_min_comp", "rho_min", "w_max"}));
    // A's is set by the minimum 45·ftd/fsd = 0.223 % of b·h (above the
    // 0.20 % the code asks of a compression steel)
    const calc::Check comp = Find("rho_min_comp");
    EXPECT_EQ(comp.status, CheckStatus::Detailing);
    EXPECT_EQ(comp.clause, "JTG D62-2004 9.1.12");
    EXPECT_EQ(forms::ValueAgainstLimit(comp), "ρ' = 0.223% ≥ 0.200%");
    // As / (b·h0) = 0.012846 / 0.22 against max(0.20 %, 45·1.39/280 %)
    const calc::Check tension = Find("rho_min");
    EXPECT_EQ(tension.status, CheckStatus::Ok);
    EXPECT_EQ(forms::ValueAgainstLimit(tension), "ρ = 5.839% ≥ 0.223%");
    const calc::Check crack = Find("w_max");
    EXPECT_EQ(crack.status, CheckStatus::Ok);
    EXPECT_EQ(crack.clause, "JTG D62-2004 6.4.2");
    EXPECT_EQ(forms::ValueAgainstLimit(crack), "Wfk = 0.176 mm ≤ 0.200 mm");
    EXPECT_TRUE(host.MessageTexts().empty());
}

TEST_F(TensionChecks, CrackLimitFollowsTheEnvironmentClass) {
    EXPECT_EQ(dialog.GetDlgItemText(IDC_ENVIRONMENT), "Ⅰ");
    const std::pair<const char*, CheckStatus> cases[] = {{"Ⅱ", CheckStatus::Ok},
                                                         {"Ⅲ", CheckStatus::Fail},
                                                         {"Ⅳ", CheckStatus::Fail},
                                                         {"Ⅰ", CheckStatus::Ok}};
    for (const auto& [environment, status] : cases) {
        ASSERT_TRUE(dialog.UserSelectText(IDC_ENVIRONMENT, environment));
        const calc::Check crack = Find("w_max");
        EXPECT_EQ(crack.status, status) << environment;
        EXPECT_DOUBLE_EQ(crack.limit, status == CheckStatus::Ok ? 0.20 : 0.15) << environment;
    }
    // the results do not change with the class
    EXPECT_EQ(dialog.GetDlgItemText(IDC_CRACK_WIDTH), "0.176");
    // a larger short-term moment opens the crack beyond 0.20 mm
    ASSERT_TRUE(dialog.UserSetText(IDC_SHORT_MOMENT, "1100"));
    EXPECT_EQ(Find("w_max").status, CheckStatus::Fail);
    EXPECT_EQ(Find("w_max").text, "裂缝宽度超过限值");
}

TEST_F(TensionChecks, AxialSteelBelowTheMinimumFailsAndNamesTheMinimumArea) {
    ASSERT_TRUE(dialog.UserClick(IDC_AXIAL));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"rho_min", "w_max"}));
    EXPECT_EQ(Find("rho_min").status, CheckStatus::Ok);
    // As = 100/280 = 0.00036 m² for both sides; each side needs 0.223 % of b·h
    ASSERT_TRUE(dialog.UserSetText(IDC_AXIAL_FORCE, "100"));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_TENSION_AREA), "0.00036");  // the result stands
    const calc::Check tension = Find("rho_min");
    EXPECT_EQ(tension.status, CheckStatus::Fail);
    EXPECT_EQ(tension.text, "受拉钢筋配筋率小于最小配筋率，最小面积0.00107 m²，计算面积0.00036 m²");
}

TEST_F(TensionChecks, NoticesAreOneMessageAndOneLineEach) {
    // A's short of the need and no short-term force: the two notices are
    // said as one message, as before, and listed as two checks
    ASSERT_TRUE(dialog.UserSetText(IDC_SHORT_AXIAL, "0"));
    host.messages.clear();
    ASSERT_TRUE(dialog.UserSetText(IDC_COMP_BAR_COUNT, "1"));
    EXPECT_EQ(host.MessageTexts(),
              std::vector<std::string>{
                  "受压钢筋不足，需要A's=0.00054 m²；短期轴力须大于0，未验算裂缝宽度"});
    EXPECT_EQ(Keys(), (std::vector<std::string>{"rho_min_comp", "rho_min", "asc_given", "w_max"}));
    EXPECT_EQ(Find("asc_given").text, "受压钢筋不足，需要A's=0.00054 m²");
    EXPECT_EQ(Find("asc_given").status, CheckStatus::Fail);
    EXPECT_EQ(Find("w_max").text, "短期轴力须大于0，未验算裂缝宽度");
    EXPECT_EQ(Find("w_max").status, CheckStatus::Fail);
}

TEST_F(TensionChecks, NoDesignListsOnlyWhy) {
    ASSERT_TRUE(dialog.UserSetText(IDC_AXIAL_FORCE, "0"));
    ASSERT_EQ(Checks().size(), 1u);
    EXPECT_EQ(Checks()[0].key, "input");
    EXPECT_EQ(Checks()[0].status, CheckStatus::Fail);
    EXPECT_EQ(Checks()[0].text, "组合轴力须大于0");
}

TEST_F(TensionChecks, ResultsReadTheirFormatsFromTheDescription) {
    const forms::Description* description = dialog.GetDescription();
    ASSERT_NE(description, nullptr);
    for (const forms::ControlTemplate& control : dialog.GetTemplate().controls) {
        if (control.key.empty() || control.kind == forms::ControlKind::Radio) continue;
        const forms::Quantity* quantity = description->Find(control.key);
        ASSERT_NE(quantity, nullptr) << control.key;
        EXPECT_TRUE(!quantity->unit.empty() || !quantity->unitNote.empty()) << control.key;
    }
    EXPECT_EQ(description->Find("As")->unit, "m²");
    EXPECT_EQ(description->Find("As")->format, "%0.5f");
}

}  // namespace
