// The checks of the code that the shear calculator lists under its results:
// the section's upper and lower limits, the least share of concrete and
// stirrups, the least stirrup ratio and the widest stirrup spacing.
#include <gtest/gtest.h>

#include "unit/dialog_checks_support.h"

#include <cmath>
#include <string>
#include <vector>

#include "calc/check.h"
#include "dialogs/shear_dlg.h"
#include "forms/check_text.h"
#include "res/shear_template.h"

namespace {

using namespace res::shear;
using calc::CheckStatus;
using Keys_ = std::vector<std::string>;

class ShearChecks : public ::testing::Test {
protected:
    void SetUp() override { dialog.Create(); }
    std::vector<calc::Check> Checks() const { return checks_test::ChecksOf(dialog); }
    Keys_ Keys() const { return checks_test::KeysOf(dialog); }
    calc::Check Find(const std::string& key) const { return checks_test::FindCheck(dialog, key); }
    void Type(int id, const std::string& text) { ASSERT_TRUE(dialog.UserSetText(id, text)); }
    void Pick(int id, const std::string& text) { ASSERT_TRUE(dialog.UserSelectText(id, text)); }

    forms::RecordingHost host;
    dialogs::CShearDlg dialog{&host};
};

const Keys_ kDesignChecks = {"section_upper", "section_lower", "share_min", "rho_sv_min", "sv_max"};

TEST_F(ShearChecks, DefaultsFailTheLeastStirrupRatio) {
    // The dialog opens with the checks of its defaults, results unchanged.
    EXPECT_EQ(Keys(), kDesignChecks);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_SPACING), "191");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_BENT_BARS), "12");
    EXPECT_TRUE(host.messages.empty());

    // 2 legs Φ8 at 190.65 mm on b = 500: ρsv = 100.53/(190.65·500) = 0.105 % < 0.18 %.
    const calc::Check ratio = Find("rho_sv_min");
    EXPECT_EQ(ratio.status, CheckStatus::Fail);
    EXPECT_EQ(ratio.clause, "JTG D62-2004 9.3.13");
    EXPECT_NEAR(ratio.value, 0.1055, 5e-4);
    EXPECT_DOUBLE_EQ(ratio.limit, 0.18);
    EXPECT_EQ(forms::ValueAgainstLimit(ratio), "ρsv = 0.105% < 0.180%");
    // The spacing the minimum needs: 100.53/(500·0.0018) = 112 mm.
    EXPECT_EQ(ratio.text, "箍筋配筋率小于最小配筋率，最小配筋率时箍筋间距 sv = 112 mm");

    const calc::Check upper = Find("section_upper");
    EXPECT_EQ(upper.status, CheckStatus::Ok);
    EXPECT_EQ(upper.clause, "JTG D62-2004 5.2.9");
    EXPECT_DOUBLE_EQ(upper.value, 1100);
    EXPECT_NEAR(upper.limit, 0.00051 * std::sqrt(30.0) * 500 * 1750, 1e-9);
    const calc::Check lower = Find("section_lower");
    EXPECT_EQ(lower.status, CheckStatus::NotApplicable);
    EXPECT_EQ(lower.clause, "JTG D62-2004 5.2.10");
    EXPECT_NEAR(lower.limit, 0.0005 * 1.39 * 500 * 1750, 1e-9);
    EXPECT_EQ(Find("share_min").status, CheckStatus::Ok);
    const calc::Check spacing = Find("sv_max");
    EXPECT_EQ(spacing.status, CheckStatus::Ok);
    EXPECT_DOUBLE_EQ(spacing.limit, 400);  // h/2 = 900
}

struct RatioCase {
    const char* stirrups;
    const char* spacing;
    double limit;
    CheckStatus status;
};

TEST_F(ShearChecks, LeastRatioOfTheStirrupSteel) {
    // Mode 2 (spacing given); 0.18 % for R235, 0.12 % for the ribbed grades.
    const RatioCase cases[] = {
        {"R235", "112", 0.18, CheckStatus::Fail},   // 0.1795 %, just under
        {"R235", "100", 0.18, CheckStatus::Ok},     // 0.201 %
        {"HRB335", "191", 0.12, CheckStatus::Fail}, // 0.105 %
        {"HRB335", "150", 0.12, CheckStatus::Ok},   // 0.134 %
        {"HRB400", "150", 0.12, CheckStatus::Ok},
    };
    for (const RatioCase& c : cases) {
        Pick(IDC_STIRRUP_STEEL, c.stirrups);
        Type(IDC_SPACING, c.spacing);
        const calc::Check ratio = Find("rho_sv_min");
        const double rho = 100.0 * 2 * 50.26548245743669 / (std::stod(c.spacing) * 500);
        EXPECT_NEAR(ratio.value, rho, 1e-9) << c.stirrups << " " << c.spacing;
        EXPECT_DOUBLE_EQ(ratio.limit, c.limit) << c.stirrups;
        EXPECT_EQ(ratio.status, rho >= c.limit ? CheckStatus::Ok : CheckStatus::Fail) << c.spacing;
    }
}

TEST_F(ShearChecks, WidestSpacingIsHalfTheHeightUpTo400) {
    Type(IDC_SPACING, "450");  // beyond 400 mm; the share falls below 60 % too
    EXPECT_EQ(Keys(), kDesignChecks);
    EXPECT_EQ(Find("share_min").status, CheckStatus::Fail);
    EXPECT_EQ(Find("sv_max").status, CheckStatus::Fail);
    EXPECT_EQ(forms::ValueAgainstLimit(Find("sv_max")), "sv = 450 mm > 400 mm");
    EXPECT_EQ(host.MessageTexts(), Keys_{"不能小于60"});
    // A section 500 mm high (and a shear it carries): at most 250 mm.
    Type(IDC_SHEAR, "400");
    Type(IDC_HEIGHT, "500");
    Type(IDC_SPACING, "250");
    EXPECT_DOUBLE_EQ(Find("sv_max").limit, 250);
    EXPECT_EQ(Find("sv_max").status, CheckStatus::Ok);
    Type(IDC_SPACING, "260");
    EXPECT_EQ(Find("sv_max").status, CheckStatus::Fail);
}

TEST_F(ShearChecks, DetailingAloneSetsTheSpacingByTheMinimum) {
    Type(IDC_SHEAR, "600");
    EXPECT_EQ(Keys(), (Keys_{"section_lower", "rho_sv_min", "sv_max"}));
    const calc::Check lower = Find("section_lower");
    EXPECT_EQ(lower.status, CheckStatus::Detailing);
    EXPECT_EQ(lower.text, "仅需按构造配置箍筋");
    EXPECT_EQ(Find("rho_sv_min").status, CheckStatus::Detailing);
    EXPECT_NEAR(Find("rho_sv_min").value, 0.18, 1e-9);
    EXPECT_EQ(host.MessageTexts(), Keys_{"仅需按构造配置箍筋"});
    // A typed spacing under detailing is checked as typed.
    Type(IDC_SPACING, "150");
    EXPECT_EQ(Find("rho_sv_min").status, CheckStatus::Fail);
}

TEST_F(ShearChecks, SectionTooSmallAndRefusedInputsKeepTheirMessages) {
    Type(IDC_SHEAR, "2500");
    EXPECT_EQ(Keys(), (Keys_{"section_upper", "section_upper"}));
    EXPECT_EQ(Find("section_upper").status, CheckStatus::Fail);
    EXPECT_EQ(forms::ValueAgainstLimit(Find("section_upper")), "γ0·Vd = 2500.0 kN > 2444.2 kN");
    Type(IDC_SHEAR, "1100");
    Type(IDC_SHARE, "50");
    EXPECT_EQ(Keys(), Keys_{"share_min"});
    Type(IDC_SHARE, "60");
    Type(IDC_BEND_ANGLE, "0");
    EXPECT_EQ(Keys(), (Keys_{"section_upper", "section_lower", "share_min", "bend_angle",
                             "rho_sv_min", "sv_max"}));
    Type(IDC_SPACING, "0");
    EXPECT_EQ(Keys(), Keys_{"sv_positive"});
    EXPECT_EQ(host.MessageTexts(),
              (Keys_{"加大截面尺寸", "截面尺寸太小，不能满足规范5.2.9的要求！", "不能小于60",
                     "弯起角度须大于0且不大于90", "箍筋间距须大于0"}));
}

}  // namespace
