#include "dialogs/tension_dlg.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_app.h"
#include "cli_support.h"
#include "res/tension_template.h"

namespace {

using namespace res::tension;

struct ResultTexts {
    std::string type, x, Asc, nc, As, nt, W;
};

class TensionDialog : public ::testing::Test {
protected:
    void SetUp() override { dialog.Create(); }
    std::string Text(int id) const { return dialog.GetDlgItemText(id); }
    ResultTexts Results() const {
        return {Text(IDC_ECCENTRICITY_TYPE), Text(IDC_ZONE_HEIGHT),  Text(IDC_COMP_AREA),
                Text(IDC_COMP_BAR_COUNT),    Text(IDC_TENSION_AREA), Text(IDC_TENSION_BAR_COUNT),
                Text(IDC_CRACK_WIDTH)};
    }
    void ExpectResults(const ResultTexts& expected) const {
        const ResultTexts shown = Results();
        EXPECT_EQ(shown.type, expected.type);
        EXPECT_EQ(shown.x, expected.x);
        EXPECT_EQ(shown.Asc, expected.Asc);
        EXPECT_EQ(shown.nc, expected.nc);
        EXPECT_EQ(shown.As, expected.As);
        EXPECT_EQ(shown.nt, expected.nt);
        if (!expected.W.empty()) {
            EXPECT_EQ(shown.W, expected.W);
        }
    }
    // The label that carries a text (labels without an id of their own).
    const forms::ControlState* LabelWithText(const std::string& text) const {
        for (const forms::ControlState& state : dialog.Controls()) {
            if (state.kind() == forms::ControlKind::Label && state.text == text) return &state;
        }
        return nullptr;
    }

    // The last message shown, empty for none.
    std::string LastMessage() const {
        const auto texts = host.MessageTexts();
        return texts.empty() ? std::string() : texts.back();
    }

    forms::RecordingHost host;
    dialogs::CRectTensionDlg dialog{&host};
};

// x from the moments about As once A's is at its minimum (0.308 and As
// 0.01605 with x left at ξb·h0).
const ResultTexts kDefaults{"大偏心", "0.145", "0.00054", "3", "0.01285", "41", "0.176"};
const ResultTexts kSymmetric{"大偏心", "0.145", "0.01285", "51", "0.01285", "41", "0.176"};

TEST_F(TensionDialog, OpensWithDefaultsAndComputedResults) {
    EXPECT_EQ(dialog.GetTemplate().caption, "矩形截面偏心受拉构件(单位:kN、MPa、m)");
    const std::pair<int, const char*> inputs[] = {{IDC_WIDTH, "0.4"},
                                                  {IDC_HEIGHT, "0.6"},
                                                  {IDC_LENGTH, "8.4"},
                                                  {IDC_MOMENT, "1119"},
                                                  {IDC_AXIAL_FORCE, "2645"},
                                                  {IDC_SHORT_AXIAL, "2300"},
                                                  {IDC_LONG_AXIAL, "2000"},
                                                  {IDC_SHORT_MOMENT, "800"},
                                                  {IDC_TENSION_COVER, "0.05"},
                                                  {IDC_COMP_COVER, "0.05"},
                                                  {IDC_SAFETY_CLASS, "大中桥、重要小桥"},
                                                  {IDC_RESTRAINT, "一固一铰"},
                                                  {IDC_CONCRETE, "C30"},
                                                  {IDC_TENSION_DIAMETER, "20"},
                                                  {IDC_COMP_DIAMETER, "18"}};
    for (const auto& [id, text] : inputs) EXPECT_EQ(Text(id), text) << id;
    EXPECT_EQ(dialog.GetCount(IDC_CONCRETE), 14);
    EXPECT_EQ(dialog.GetCount(IDC_COMP_DIAMETER), 14);
    EXPECT_EQ(dialog.GetLBText(IDC_TENSION_DIAMETER, 13), "40");
    EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_AXIAL));
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_ECCENTRIC));
    EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_SYMMETRIC));
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_ASYMMETRIC));
    ExpectResults(kDefaults);
    for (int id : {IDC_ZONE_HEIGHT, IDC_ECCENTRICITY_TYPE, IDC_COMP_AREA, IDC_TENSION_AREA,
                   IDC_CRACK_WIDTH}) {
        EXPECT_FALSE(dialog.IsWindowEnabled(id)) << id;
    }
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_COMP_BAR_COUNT));
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_TENSION_BAR_COUNT));
    EXPECT_EQ(dialog.HintTool(), nullptr);
    EXPECT_TRUE(host.MessageTexts().empty());
}

TEST(TensionCli, DefaultsAsJson) {
    const auto controls = cli_test::RunJson("tension")["controls"];
    EXPECT_EQ(controls["1172"]["text"], "大偏心");
    EXPECT_EQ(controls["1102"]["text"], "0.145");
    EXPECT_EQ(controls["1163"]["text"], "0.01285");
    EXPECT_EQ(controls["1165"]["text"], "41");
    EXPECT_EQ(controls["1168"]["text"], "3");
    EXPECT_EQ(controls["1106"]["text"], "0.176");
}

TEST_F(TensionDialog, SymmetricAndBack) {
    ASSERT_TRUE(dialog.UserClick(IDC_SYMMETRIC));
    ExpectResults(kSymmetric);
    ASSERT_TRUE(dialog.UserClick(IDC_ASYMMETRIC));
    ExpectResults(kDefaults);
}

TEST_F(TensionDialog, AxialTensionDisablesTheMomentAndTheAsymmetricChoice) {
    ASSERT_TRUE(dialog.UserClick(IDC_AXIAL));
    ExpectResults({"", "0.000", "0.00000", "0", "0.00945", "31", "0.220"});
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_SYMMETRIC));
    EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_ASYMMETRIC));
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_SYMMETRIC));
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_ASYMMETRIC));
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_MOMENT));
    // the moment's own label goes with it; the axial force's label stays
    EXPECT_EQ(dialog.LabelFor(IDC_MOMENT), "组合弯矩 Md (kN·m)");
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_MOMENT_LABEL));
    ASSERT_NE(LabelWithText("组合轴力 Nd (kN)"), nullptr);
    EXPECT_TRUE(LabelWithText("组合轴力 Nd (kN)")->enabled);
    EXPECT_FALSE(dialog.UserClick(IDC_ASYMMETRIC));
    EXPECT_FALSE(dialog.UserSetText(IDC_MOMENT, "5000"));

    // eccentric again: everything enabled, the arrangement stays symmetric
    ASSERT_TRUE(dialog.UserClick(IDC_ECCENTRIC));
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_ASYMMETRIC));
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_MOMENT));
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_MOMENT_LABEL));
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_SYMMETRIC));
    ExpectResults(kSymmetric);
    ASSERT_TRUE(dialog.UserClick(IDC_ASYMMETRIC));
    ExpectResults(kDefaults);
}

TEST_F(TensionDialog, TypedCompressionBarsDesignAsOnce) {
    // the number already shown changes nothing
    ASSERT_TRUE(dialog.UserSetText(IDC_COMP_BAR_COUNT, "3"));
    ExpectResults(kDefaults);
    // another number gives A's for this one computation
    ASSERT_TRUE(dialog.UserSetText(IDC_COMP_BAR_COUNT, "5"));
    ExpectResults({"大偏心", "0.101", "0.00127", "5", "0.01272", "41", ""});
    // the next change elsewhere designs A's again
    ASSERT_TRUE(dialog.UserSetText(IDC_LONG_AXIAL, "2000"));
    ExpectResults(kDefaults);
    EXPECT_TRUE(host.MessageTexts().empty());
    // fewer bars than the design needs (its minimum): the design, and why
    ASSERT_TRUE(dialog.UserSetText(IDC_COMP_BAR_COUNT, "1"));
    ExpectResults(kDefaults);
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"受压钢筋不足，需要A's=0.00054 m²"});
    ASSERT_TRUE(dialog.UserSetText(IDC_COMP_BAR_COUNT, "abc"));  // reads as 0 bars
    EXPECT_EQ(Text(IDC_COMP_BAR_COUNT), "3");
}

TEST_F(TensionDialog, TypedTensionBarsHaveNoEffect) {
    ASSERT_TRUE(dialog.UserSetText(IDC_TENSION_BAR_COUNT, "99"));
    EXPECT_EQ(Text(IDC_TENSION_BAR_COUNT), "99");
    EXPECT_EQ(Text(IDC_TENSION_AREA), "0.01285");
    ASSERT_TRUE(dialog.UserSetText(IDC_MOMENT, "1119"));
    EXPECT_EQ(Text(IDC_TENSION_BAR_COUNT), "41");
}

TEST_F(TensionDialog, EccentricityCases) {
    // small eccentricity: e0 = 0.113 < h/2 − as
    dialog.UserSetText(IDC_MOMENT, "300");
    ExpectResults({"小偏心", "0.600", "0.00258", "11", "0.00687", "22", ""});
    // large eccentricity with A's above its minimum: the lever e = e0 − h/2 + as
    dialog.UserSetText(IDC_MOMENT, "2000");
    ExpectResults({"大偏心", "0.308", "0.00475", "19", "0.02027", "65", ""});
    dialog.UserClick(IDC_SYMMETRIC);
    ExpectResults({"大偏心", "0.308", "0.02027", "80", "0.02027", "65", ""});
}

TEST_F(TensionDialog, GivenCompressionSteelUsesTheMainEccentricityTest) {
    // h/2 − a's = 0.20 < e0 = 0.22 < h/2 − as = 0.25: small eccentricity,
    // with A's designed and with A's given alike
    dialog.UserSetText(IDC_COMP_COVER, "0.1");
    dialog.UserSetText(IDC_MOMENT, "581.9");
    EXPECT_EQ(Text(IDC_ECCENTRICITY_TYPE), "小偏心");
    dialog.UserSetText(IDC_COMP_BAR_COUNT, "10");
    EXPECT_EQ(Text(IDC_ECCENTRICITY_TYPE), "小偏心");
    EXPECT_EQ(Text(IDC_COMP_BAR_COUNT), "10");
    EXPECT_EQ(Text(IDC_TENSION_AREA), "0.00882");
}

TEST_F(TensionDialog, InputsThatAdmitNoDesignShowAMessageAndNoResult) {
    // no axial force: no design, a message, every result box empty
    dialog.UserSetText(IDC_AXIAL_FORCE, "0");
    ExpectResults({"", "", "", "", "", "", ""});
    EXPECT_EQ(Text(IDC_CRACK_WIDTH), "");
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"组合轴力须大于0"});
    dialog.UserSetText(IDC_AXIAL_FORCE, "2645");
    ExpectResults(kDefaults);
    // a diameter that reads as 0
    dialog.UserSetText(IDC_TENSION_DIAMETER, "?");
    dialog.UserSetText(IDC_WIDTH, "0.4");
    EXPECT_EQ(Text(IDC_TENSION_AREA), "");
    EXPECT_EQ(LastMessage(), "钢筋直径须大于0");
    // one bar against Md = 4000: the bars the design needs, and the message
    dialog.UserSelectText(IDC_TENSION_DIAMETER, "20");
    dialog.UserSetText(IDC_MOMENT, "4000");
    dialog.UserSetText(IDC_COMP_BAR_COUNT, "1");
    ExpectResults({"大偏心", "0.308", "0.01904", "75", "0.03456", "110", "0.065"});
    EXPECT_EQ(LastMessage(), "受压钢筋不足，需要A's=0.01904 m²");
}

TEST_F(TensionDialog, ShortTermForcesThatOpenNoCrack) {
    // A moment without a short-term tensile force is not the case of the
    // eccentric tension formula: no width, the reason, the design stands.
    dialog.UserSetText(IDC_SHORT_AXIAL, "0");
    ExpectResults({"大偏心", "0.145", "0.00054", "3", "0.01285", "41", ""});
    EXPECT_EQ(Text(IDC_CRACK_WIDTH), "");
    EXPECT_EQ(LastMessage(), "短期轴力须大于0，未验算裂缝宽度");
    // No short-term load at all: nothing pulls the steel.
    dialog.UserSetText(IDC_SHORT_MOMENT, "0");
    EXPECT_EQ(Text(IDC_CRACK_WIDTH), "0.000");
    EXPECT_EQ(LastMessage(), "钢筋不受拉，不验算裂缝宽度");
    dialog.UserSetText(IDC_SHORT_MOMENT, "800");
    dialog.UserSetText(IDC_SHORT_AXIAL, "2300");
    ExpectResults(kDefaults);
    // Axial tension without a short-term force: W = 0 and the reason.
    dialog.UserClick(IDC_AXIAL);
    dialog.UserSetText(IDC_SHORT_AXIAL, "0");
    EXPECT_EQ(Text(IDC_CRACK_WIDTH), "0.000");
    EXPECT_EQ(LastMessage(), "钢筋不受拉，不验算裂缝宽度");
}

TEST_F(TensionDialog, BarCountsBeyondAnIntAreEmptiedWithAMessage) {
    dialog.UserSetText(IDC_WIDTH, "1e9");
    EXPECT_EQ(Text(IDC_TENSION_BAR_COUNT), "");
    EXPECT_EQ(Text(IDC_COMP_BAR_COUNT), "");
    EXPECT_NE(Text(IDC_TENSION_AREA), "");
    EXPECT_NE(LastMessage().find("钢筋根数过多，无法计算"), std::string::npos) << LastMessage();
    dialog.UserSetText(IDC_WIDTH, "0.4");
    ExpectResults(kDefaults);
}

TEST(TensionCli, TypedCompressionBarsAreCheckedAgainstTheNeed) {
    // symmetric: 10 bars are short of 0.01285 on each side; both stay equal
    nlohmann::json report = cli_test::RunJson("tension", {"1137", "1168=10"});
    EXPECT_EQ(report["controls"]["1169"]["text"], "0.01285");
    EXPECT_EQ(report["controls"]["1163"]["text"], "0.01285");
    EXPECT_EQ(report["messages"], nlohmann::json::array({"受压钢筋不足，需要A's=0.01285 m²"}));
    // small eccentricity: 2 bars against A's = 2645·0.21219/140000 = 0.00401
    report = cli_test::RunJson("tension", {"1093=100", "1168=2"});
    EXPECT_EQ(report["controls"]["1169"]["text"], "0.00401");
    EXPECT_EQ(report["controls"]["1168"]["text"], "16");
    EXPECT_EQ(report["messages"], nlohmann::json::array({"受压钢筋不足，需要A's=0.00401 m²"}));
    // large eccentricity, Nd = 100, Md = 300: x = 0.070 < 2·a's, As by the
    // moments about A's = 100·3.25/(280000·0.5) = 0.00232 (was 0.00697)
    report = cli_test::RunJson("tension", {"1139=100", "1093=300"});
    EXPECT_EQ(report["controls"]["1102"]["text"], "0.070");
    EXPECT_EQ(report["controls"]["1163"]["text"], "0.00232");
}

}  // namespace
