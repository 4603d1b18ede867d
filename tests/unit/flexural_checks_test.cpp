// The checks of the code that the flexural calculator lists under its
// results: ξ ≤ ξb, the crack width against the limit of the environment
// class, and the minimum one-side tension steel ratio.
#include <gtest/gtest.h>

#include "unit/dialog_checks_support.h"

#include <cmath>
#include <string>
#include <vector>

#include "calc/check.h"
#include "calc/crack_flexural.h"
#include "calc/flexural_design.h"
#include "dialogs/flexural_dlg.h"
#include "forms/check_text.h"
#include "res/flexural_template.h"

namespace {

using namespace res::flexural;
using calc::CheckStatus;

class FlexuralChecks : public ::testing::Test {
protected:
    void SetUp() override { dialog.Create(); }
    std::vector<calc::Check> Checks() const { return checks_test::ChecksOf(dialog); }
    std::vector<std::string> Keys() const { return checks_test::KeysOf(dialog); }
    calc::Check Find(const std::string& key) const { return checks_test::FindCheck(dialog, key); }
    void Type(int id, const std::string& text) { ASSERT_TRUE(dialog.UserSetText(id, text)); }
    void Pick(int id, const std::string& text) { ASSERT_TRUE(dialog.UserSelectText(id, text)); }

    forms::RecordingHost host;
    dialogs::CFlexuralDlg dialog{&host};
};

TEST_F(FlexuralChecks, DefaultsHoldTheSectionButNotTheCrackLimit) {
    EXPECT_EQ(Keys(), (std::vector<std::string>{"xi_b", "w_max", "rho_min"}));
    const calc::Check zone = Find("xi_b");
    EXPECT_EQ(zone.status, CheckStatus::Ok);
    EXPECT_EQ(zone.clause, "JTG D62-2004 5.2.1");
    EXPECT_NEAR(zone.value, 0.108 / 0.70, 5e-4);  // ξ = x/h0
    EXPECT_DOUBLE_EQ(zone.limit, 0.56);           // C30, HRB335

    const calc::Check crack = Find("w_max");
    EXPECT_EQ(crack.status, CheckStatus::Fail);
    EXPECT_EQ(crack.clause, "JTG D62-2004 6.4.2");
    EXPECT_NEAR(crack.value, 0.25, 0.005);
    EXPECT_DOUBLE_EQ(crack.limit, 0.20);
    EXPECT_EQ(crack.text, "裂缝宽度超过Ⅰ类环境的限值");

    // ρ = 0.006632 / (0.45·0.70) = 2.11 % against 45·1.39/280 = 0.223 % (> 0.20 %).
    const calc::Check ratio = Find("rho_min");
    EXPECT_EQ(ratio.status, CheckStatus::Ok);
    EXPECT_EQ(ratio.clause, "JTG D62-2004 9.1.12");
    EXPECT_NEAR(ratio.value, 2.105, 0.001);
    EXPECT_NEAR(ratio.limit, 45 * 1.39 / 280, 1e-9);
    EXPECT_EQ(forms::ValueAgainstLimit(ratio), "ρ = 2.11% ≥ 0.22%");
    // New checks are lines, not messages: the host heard nothing.
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Find("w_max").unit, "mm");
}

TEST_F(FlexuralChecks, CrackLimitOfTheEnvironmentClass) {
    EXPECT_EQ(dialog.State(IDC_ENV)->items, (std::vector<std::string>{"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"}));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_ENV), "Ⅰ");
    // A lower short-term moment: W = 0.18 mm, within 0.20 mm of Ⅰ and Ⅱ,
    // beyond 0.15 mm of Ⅲ and Ⅳ.
    Type(IDC_MS, "600");
    ASSERT_EQ(dialog.GetDlgItemText(IDC_W), "0.18");
    const struct {
        const char* environment;
        double limit;
        CheckStatus status;
    } cases[] = {{"Ⅰ", 0.20, CheckStatus::Ok},   {"Ⅱ", 0.20, CheckStatus::Ok},
                 {"Ⅲ", 0.15, CheckStatus::Fail}, {"Ⅳ", 0.15, CheckStatus::Fail}};
    for (const auto& c : cases) {
        Pick(IDC_ENV, c.environment);
        const calc::Check crack = Find("w_max");
        EXPECT_DOUBLE_EQ(crack.limit, c.limit) << c.environment;
        EXPECT_EQ(crack.status, c.status) << c.environment;
        EXPECT_NE(crack.text.find(c.environment), std::string::npos) << crack.text;
        // The class changes the check only.
        EXPECT_EQ(dialog.GetDlgItemText(IDC_W), "0.18");
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST(CrackWidthLimit, OnTheLimitHolds) {
    EXPECT_EQ(calc::CrackWidthCheck(0.20, 1).status, CheckStatus::Ok);
    EXPECT_EQ(calc::CrackWidthCheck(0.2001, 0).status, CheckStatus::Fail);
    EXPECT_EQ(calc::CrackWidthCheck(0.15, 3).status, CheckStatus::Ok);
    EXPECT_EQ(calc::CrackWidthCheck(NAN, 0).status, CheckStatus::Fail);
}

TEST_F(FlexuralChecks, SteelBelowTheMinimumShowsTheMinimumArea) {
    // As,min = 45·1.39/280 % · 0.45 · 0.70 = 0.000704 m².
    Type(IDC_MD, "50");
    const calc::Check designed = Find("rho_min");
    EXPECT_EQ(designed.status, CheckStatus::Fail);
    EXPECT_EQ(designed.text, "受拉钢筋配筋率小于最小配筋率，最小钢筋面积 As,min = 0.000704 m²");
    EXPECT_LT(designed.value, designed.limit);
    // The results stay those of the formula.
    EXPECT_EQ(dialog.GetDlgItemText(IDC_BARS), "1");
    // Typed bars are checked too: 3 Φ20 = 0.000942 m² hold it.
    Type(IDC_BARS, "3");
    EXPECT_EQ(Find("rho_min").status, CheckStatus::Ok);
    Type(IDC_BARS, "2");
    EXPECT_EQ(Find("rho_min").status, CheckStatus::Fail);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(FlexuralChecks, NoTensionSteelChecksNeitherCrackNorRatio) {
    Type(IDC_MD, "0");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"xi_b", "w_max", "rho_min"}));
    EXPECT_EQ(Find("w_max").status, CheckStatus::NotApplicable);
    EXPECT_EQ(Find("w_max").text, "无受拉钢筋，不验算裂缝宽度");
    EXPECT_EQ(Find("rho_min").status, CheckStatus::NotApplicable);
    // The crack notice is the message it always was, the ratio's is not.
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"无受拉钢筋，不验算裂缝宽度"}));
}

TEST_F(FlexuralChecks, ZoneBeyondTheLimitAndNoLimitAtAll) {
    Type(IDC_HF, "0");
    Type(IDC_MD, "1300");  // x 0.433 > ξb·h0 = 0.392
    EXPECT_EQ(Keys(), (std::vector<std::string>{"xi_b"}));
    calc::Check zone = Find("xi_b");
    EXPECT_EQ(zone.status, CheckStatus::Fail);
    EXPECT_EQ(zone.text, "加大截面尺寸！");
    EXPECT_NEAR(zone.value, 0.433 / 0.70, 1e-3);
    // Typed bars: the zone check stays listed, not told again.
    host.messages.clear();
    Type(IDC_BARS, "30");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"xi_b", "w_max", "rho_min"}));
    EXPECT_EQ(Find("xi_b").status, CheckStatus::Fail);
    EXPECT_TRUE(host.messages.empty());

    Type(IDC_MD, "1200");
    Pick(IDC_CONCRETE, "C75");
    zone = Find("xi_b");
    EXPECT_EQ(zone.status, CheckStatus::Fail);
    EXPECT_FALSE(zone.HasLimit());
    EXPECT_EQ(zone.text, "规范未给出此混凝土与钢筋组合的ξb");
}

TEST_F(FlexuralChecks, RefusedInputsAreChecksWithTheirNumbers) {
    Type(IDC_B, "2");
    ASSERT_EQ(Checks().size(), 1u);
    EXPECT_EQ(Checks()[0].key, "web_width");
    EXPECT_EQ(forms::ValueAgainstLimit(Checks()[0]), "b = 2.000 m > 1.250 m");
    Type(IDC_B, "0.45");
    Type(IDC_AS_POS, "0.8");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"steel_position"}));
    EXPECT_EQ(host.MessageTexts(),
              (std::vector<std::string>{"不能大于受压区宽度", "钢筋位置须小于截面总高度"}));
}

TEST(FlexuralDesign, MinimumRatioIsTheLargerOfTheTwo) {
    // 45·ftd/fsd % governs C30/HRB335 (0.223 %); 0.20 % governs C20/HRB400 (45·1.06/330 = 0.145 %).
    EXPECT_NEAR(calc::CFlexuralDesign::MinimumRatio(1.39, 280), 0.0022339, 1e-7);
    EXPECT_DOUBLE_EQ(calc::CFlexuralDesign::MinimumRatio(1.06, 330), 0.002);
}

}  // namespace
