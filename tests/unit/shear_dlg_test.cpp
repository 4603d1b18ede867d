#include <gtest/gtest.h>

#include <sstream>
#include <nlohmann/json.hpp>

#include "cli/cli_app.h"
#include "dialogs/shear_dlg.h"
#include "forms/hint_tooltip.h"
#include "res/shear_template.h"

#include "cli_support.h"

namespace {

using namespace res::shear;
using Texts = std::vector<std::string>;

const std::string kSectionCheck = "加大截面尺寸";
const std::string kSectionTooSmall = "截面尺寸太小，不能满足规范5.2.9的要求！";
const std::string kDetailingOnly = "仅需按构造配置箍筋";
const std::string kShareTooLow = "不能小于60";
const std::string kAngleOutOfRange = "弯起角度须大于0且不大于90";
const std::string kSpacingNotPositive = "箍筋间距须大于0";

// One user action: a text typed into an edit box, an entry picked in a list,
// or (with no text) a click on a check box.
struct Step {
    int id;
    std::string text;
};

class ShearDialog : public ::testing::Test {
protected:
    void SetUp() override { dialog.Create(); }
    void Do(const Step& step) {
        const forms::ControlState* state = dialog.State(step.id);
        ASSERT_NE(state, nullptr);
        if (state->kind() == forms::ControlKind::Combo) {
            ASSERT_TRUE(dialog.UserSelectText(step.id, step.text)) << step.text;
        } else if (state->kind() == forms::ControlKind::Check) {
            ASSERT_TRUE(dialog.UserClick(step.id));
        } else {
            ASSERT_TRUE(dialog.UserSetText(step.id, step.text));
        }
    }
    std::string Text(int id) const { return dialog.GetDlgItemText(id); }

    forms::RecordingHost host;
    dialogs::CShearDlg dialog{&host};
};

TEST_F(ShearDialog, OpensWithDefaultsListsAndHints) {
    EXPECT_EQ(dialog.GetTemplate().caption, "受弯构件斜截面抗剪计算(kN、MPa、mm)");
    const std::vector<std::pair<int, std::string>> texts = {
        {IDC_SHEAR, "1100"},       {IDC_SHARE, "60"},     {IDC_LEGS, "2"},
        {IDC_BEND_ANGLE, "45"},    {IDC_SPACING, "191"},  {IDC_WIDTH, "500"},
        {IDC_HEIGHT, "1800"},      {IDC_STEEL_DEPTH, "50"}, {IDC_LONG_BARS, "5"},
        {IDC_BENT_BARS, "12"},
    };
    for (const auto& [id, text] : texts) EXPECT_EQ(Text(id), text) << id;
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_BENT_BARS));
    EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_RECTANGULAR));
    EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_AT_SUPPORT));

    const Texts steels = {"R235", "HRB335", "HRB400", "KL400"};
    const Texts diameters = {"6",  "8",  "10", "12", "14", "16", "18",
                             "20", "22", "25", "28", "32", "36", "40"};
    const Texts grades = {"C15", "C20", "C25", "C30", "C35", "C40", "C45",
                          "C50", "C55", "C60", "C65", "C70", "C75", "C80"};
    const struct {
        int id;
        Texts items;
        std::string selected;
    } lists[] = {
        {IDC_SAFETY_CLASS, {"特大桥、重要大桥", "大中桥、重要小桥", "小桥、涵洞"}, "大中桥、重要小桥"},
        {IDC_CONCRETE, grades, "C30"},
        {IDC_STIRRUP_STEEL, steels, "R235"},
        {IDC_MAIN_STEEL, steels, "HRB335"},
        {IDC_STIRRUP_DIAMETER, diameters, "8"},
        {IDC_MAIN_DIAMETER, diameters, "18"},
    };
    for (const auto& list : lists) {
        EXPECT_EQ(dialog.State(list.id)->items, list.items) << list.id;
        EXPECT_EQ(dialog.GetLBText(list.id, dialog.GetCurSel(list.id)), list.selected);
    }

    ASSERT_NE(dialog.HintTool(), nullptr);
    EXPECT_TRUE(dialog.HintTool()->IsActive());
    const std::vector<std::pair<int, std::string>> hints = {
        {IDC_SHARE_LABEL, "箍筋和混凝土共同的承载力占总的比率"},
        {IDC_WIDTH_LABEL, "矩形截面宽度或T型I型截面腹板宽度"},
        {IDC_LONG_BARS_LABEL, "通过计算截面的纵向钢筋面积"},
        {IDC_RECTANGULAR, "受压翼缘的影响系数a3"},
        {IDC_AT_SUPPORT, "异号弯矩影响系数a1"},
    };
    const auto& registered = dialog.HintTool()->Hints();
    ASSERT_EQ(registered.size(), hints.size());
    for (size_t i = 0; i < hints.size(); ++i) {
        EXPECT_EQ(registered[i].controlId, hints[i].first);
        EXPECT_EQ(registered[i].text, hints[i].second);
    }
    // Labels that carry a hint receive the mouse.
    for (int label : {IDC_SHARE_LABEL, IDC_WIDTH_LABEL, IDC_LONG_BARS_LABEL}) {
        EXPECT_TRUE(dialog.State(label)->control->style & forms::kNotify);
    }
    EXPECT_EQ(dialog.LabelFor(IDC_SHARE), "箍筋承载比例 ξs (%)");
    EXPECT_EQ(dialog.LabelFor(IDC_BENT_BARS), "弯起钢筋根数 nb");
    EXPECT_TRUE(host.MessageTexts().empty());
}

struct ShearCase {
    const char* name;
    std::vector<Step> steps;
    std::string spacing;   // 1124
    std::string share;     // 1109
    std::string bentBars;  // 1125
    Texts messages;
};

void PrintTo(const ShearCase& c, std::ostream* os) { *os << c.name; }

class ShearCases : public ShearDialog, public ::testing::WithParamInterface<ShearCase> {};

TEST_P(ShearCases, ShowsTheResultsOfTheFullComputation) {
    for (const Step& step : GetParam().steps) Do(step);
    EXPECT_EQ(Text(IDC_SPACING), GetParam().spacing);
    EXPECT_EQ(Text(IDC_SHARE), GetParam().share);
    EXPECT_EQ(Text(IDC_BENT_BARS), GetParam().bentBars);
    EXPECT_EQ(host.MessageTexts(), GetParam().messages);
}

const char* const kClass1 = "特大桥、重要大桥";  // γ0 = 1.1

INSTANTIATE_TEST_SUITE_P(
    Cases, ShearCases,
    ::testing::Values(
        // The defaults after any edit: sv = 190.65 (√fcu,k; √fcd gave 129).
        ShearCase{"ShearRetyped", {{IDC_SHEAR, "1100"}}, "191", "60", "12", {}},
        ShearCase{"ConcreteReselected", {{IDC_CONCRETE, "C30"}}, "191", "60", "12", {}},
        ShearCase{"DiameterReselected", {{IDC_STIRRUP_DIAMETER, "8"}}, "191", "60", "12", {}},
        ShearCase{"LegsRetyped", {{IDC_LEGS, "2"}}, "191", "60", "12", {}},
        ShearCase{"AngleRetyped", {{IDC_BEND_ANGLE, "45"}}, "191", "60", "12", {}},
        ShearCase{"ShareRetyped", {{IDC_SHARE, "60"}}, "191", "60", "12", {}},
        // α3 = 1.0 and α1 = 0.9 scale the spacing by 1/1.21 and 0.81.
        ShearCase{"RectangularSection", {{IDC_RECTANGULAR, ""}}, "158", "60", "12", {}},
        ShearCase{"AtIntermediateSupport", {{IDC_AT_SUPPORT, ""}}, "154", "60", "12", {}},
        ShearCase{"CheckBoxTwiceIsDefaults", {{IDC_RECTANGULAR, ""}, {IDC_RECTANGULAR, ""}},
                  "191", "60", "12", {}},
        // γ0 = 1.1: the spacing falls by γ0², the bent bars carry γ0·Vsb
        // (12 bars without γ0).
        ShearCase{"ImportanceFactorModeOne", {{IDC_SAFETY_CLASS, kClass1}}, "158", "60", "13", {}},
        // Mode 2: ξs = Vcs/(γ0·Vd), Vsb = Vd − Vcs/γ0: the spacing of
        // γ0 = 1.0 leaves 55 %, below the minimum share (60 % without γ0).
        ShearCase{"ImportanceFactorModeTwo",
                  {{IDC_SAFETY_CLASS, kClass1}, {IDC_SPACING, "191"}}, "191", "55", "",
                  {kShareTooLow}},
        ShearCase{"ImportanceFactorModeTwoCloserStirrups",
                  {{IDC_SAFETY_CLASS, kClass1}, {IDC_SPACING, "150"}}, "150", "62", "13", {}},
        // The minimum share holds for a share computed from the spacing too.
        ShearCase{"WideSpacingBelowTheMinimumShare", {{IDC_SPACING, "400"}}, "400", "42", "",
                  {kShareTooLow}},
        // Vcs of mode 2 with √fcu,k: 60.3 % (√fcd gave 49.7 %).
        ShearCase{"SpacingGivenDefaults", {{IDC_SPACING, "191"}}, "191", "60", "12", {}},
        ShearCase{"SpacingOfTheOldPlaceholder", {{IDC_SPACING, "129"}}, "129", "73", "8", {}},
        // 100·As/(b·h0) = 3.68 is taken as 2.5 (uncapped: 384 and 97 %).
        ShearCase{"SteelPercentageCappedModeOne",
                  {{IDC_LONG_BARS, "40"}, {IDC_MAIN_DIAMETER, "32"}}, "320", "60", "4", {}},
        ShearCase{"SteelPercentageCappedModeTwo",
                  {{IDC_LONG_BARS, "40"}, {IDC_MAIN_DIAMETER, "32"}, {IDC_SPACING, "150"}},
                  "150", "88", "2", {}},
        ShearCase{"RightAngleBends", {{IDC_BEND_ANGLE, "90"}}, "191", "60", "9", {}},
        ShearCase{"ZeroAngleHasNoCount", {{IDC_BEND_ANGLE, "0"}}, "191", "60", "",
                  {kAngleOutOfRange}},
        ShearCase{"AngleAboveNinetyHasNoCount", {{IDC_BEND_ANGLE, "120"}}, "191", "60", "",
                  {kAngleOutOfRange}},
        // Concrete and stirrups carry more than the shear: no bent-up bars,
        // whatever the angle.
        ShearCase{"ShareAbove100NeedsNoBentBars", {{IDC_SHARE, "120"}}, "48", "120", "0", {}},
        ShearCase{"CloseSpacingNeedsNoBentBars", {{IDC_BEND_ANGLE, "0"}, {IDC_SPACING, "20"}},
                  "20", "186", "0", {kAngleOutOfRange}},
        ShearCase{"ZeroSpacingInModeTwo", {{IDC_SPACING, "0"}}, "0", "", "",
                  {kSpacingNotPositive}},
        // A refused share stays, and the next computation refuses it too.
        ShearCase{"RefusedShareRefusedByTheNextEdit", {{IDC_SHARE, "55"}, {IDC_SHEAR, "1100"}},
                  "", "55", "", {kShareTooLow, kShareTooLow}},
        // 0.0005·1.39·500·1750 = 608.1 > 600: spacing from 0.18 % (0.12 %
        // for ribbed stirrups), no bent bars.
        // Detailing alone designs no share: its box is empty, whichever
        // computation filled it before.
        ShearCase{"DetailingOnlyR235", {{IDC_SHEAR, "600"}}, "112", "", "0", {kDetailingOnly}},
        ShearCase{"DetailingOnlyRibbedStirrups",
                  {{IDC_STIRRUP_STEEL, "HRB335"}, {IDC_SHEAR, "600"}}, "168", "", "0",
                  {kDetailingOnly}},
        ShearCase{"DetailingOnlyInModeTwoKeepsTheTypedSpacing",
                  {{IDC_SHEAR, "300"}, {IDC_SPACING, "150"}}, "150", "", "0",
                  {kDetailingOnly, kDetailingOnly}},
        ShearCase{"DetailingOnlyAfterModeTwo", {{IDC_SPACING, "150"}, {IDC_SHEAR, "300"}}, "112",
                  "", "0", {kDetailingOnly}},
        // The share given before detailing stands again once stirrups are
        // designed.
        ShearCase{"ShareBackAfterDetailing",
                  {{IDC_SHARE, "70"}, {IDC_SHEAR, "300"}, {IDC_SHEAR, "1100"}}, "140", "70", "9",
                  {kDetailingOnly}},
        // 0.00051·√30·500·1750 = 2444 < 2500 (the limit with fcd, 6158,
        // would pass it): no spacing and no bars.
        ShearCase{"SectionTooSmallEmptiesTheResults", {{IDC_SHEAR, "2500"}}, "", "60", "",
                  {kSectionCheck, kSectionTooSmall}},
        ShearCase{"SectionTooSmallInModeTwo",
                  {{IDC_SPACING, "150"}, {IDC_SHEAR, "2500"}, {IDC_SPACING, "191"}}, "191", "",
                  "", {kSectionCheck, kSectionTooSmall, kSectionCheck, kSectionTooSmall}},
        ShearCase{"SectionFitsAgainAfterModeTwo",
                  {{IDC_SPACING, "150"}, {IDC_SHEAR, "2500"}, {IDC_SPACING, "191"},
                   {IDC_SHEAR, "1100"}},
                  "148", "68", "10",
                  {kSectionCheck, kSectionTooSmall, kSectionCheck, kSectionTooSmall}},
        ShearCase{"ZeroWidthFailsTheSectionCheck", {{IDC_WIDTH, "0"}}, "", "60", "",
                  {kSectionCheck, kSectionTooSmall}}),
    [](const ::testing::TestParamInfo<ShearCase>& info) { return std::string(info.param.name); });

TEST_F(ShearDialog, ShareBelowSixtyIsRefused) {
    Do({IDC_SAFETY_CLASS, kClass1});  // results 158 and 13
    // An empty box or one that is no number is no share at all: the model
    // empties the results without the dialog's message (InputNotANumber).
    for (const char* refused : {"59.9", "-60"}) {
        host.messages.clear();
        Do({IDC_SHARE, refused});
        EXPECT_EQ(host.MessageTexts(), Texts{kShareTooLow}) << refused;
        const auto focus = dialog.LastFocusRequest();
        ASSERT_TRUE(focus.has_value());
        EXPECT_EQ(focus->controlId, IDC_SHARE);
        EXPECT_FALSE(focus->selectAll);  // the user types on there
        // No design for it: the refused text stays, the results empty.
        EXPECT_EQ(Text(IDC_SPACING), "");
        EXPECT_EQ(Text(IDC_BENT_BARS), "");
        EXPECT_EQ(Text(IDC_SHARE), refused);
    }
    host.messages.clear();
    Do({IDC_SHARE, "60"});  // the limit itself is accepted
    EXPECT_TRUE(host.MessageTexts().empty());
    EXPECT_EQ(Text(IDC_SPACING), "158");
}

TEST_F(ShearDialog, MessagesCarryTheirSeverity) {
    Do({IDC_SHARE, "50"});
    Do({IDC_SHARE, "60"});
    Do({IDC_SHEAR, "600"});
    Do({IDC_SHEAR, "3000"});
    Do({IDC_BEND_ANGLE, "0"});
    Do({IDC_SPACING, "0"});
    ASSERT_EQ(host.messages.size(), 8u);
    // Refused inputs and a section too small are errors; detailing only (a
    // minimum governs) is a warning.
    for (const forms::Message& message : host.messages) {
        const forms::MessageIcon expected = message.text == "仅需按构造配置箍筋"
                                                ? forms::MessageIcon::Warning
                                                : forms::MessageIcon::Error;
        EXPECT_EQ(message.icon, expected) << message.text;
        EXPECT_EQ(message.title, host.ApplicationName());
    }
}

TEST_F(ShearDialog, ListTextMatchingNoEntryReadsAsEmpty) {
    // The typing field of a list is not read: with no selection the safety
    // class is the empty text, γ0 = 0, and stirrups by detailing suffice.
    ASSERT_TRUE(dialog.UserSetText(IDC_SAFETY_CLASS, "特大桥"));
    EXPECT_TRUE(host.MessageTexts().empty());
    Do({IDC_SHEAR, "1100"});
    EXPECT_EQ(host.MessageTexts(), Texts{kDetailingOnly});
    EXPECT_EQ(Text(IDC_SPACING), "112");
    EXPECT_EQ(Text(IDC_BENT_BARS), "0");
}

TEST_F(ShearDialog, ResultBoxCannotBeTyped) {
    EXPECT_FALSE(dialog.UserSetText(IDC_BENT_BARS, "3"));
    EXPECT_EQ(Text(IDC_BENT_BARS), "12");
}

TEST(ShearCli, DefaultsAfterAnEdit) {
    const nlohmann::json report = cli_test::RunJson("shear", {"1108=1100"});
    EXPECT_EQ(report["controls"]["1124"]["text"], "191");
    EXPECT_EQ(report["controls"]["1125"]["text"], "12");
    EXPECT_TRUE(report["messages"].empty());
}

TEST(ShearCli, SectionTooSmallByKey) {
    const nlohmann::json report = cli_test::RunJson("shear", {"Vd=2500"});
    EXPECT_EQ(report["messages"], nlohmann::json(Texts{kSectionCheck, kSectionTooSmall}));
    EXPECT_EQ(report["controls"]["1124"]["text"], "");
    EXPECT_EQ(report["controls"]["1125"]["text"], "");
}

TEST(ShearCli, ShareOfTheSpacingCheckedAndEmptiedByDetailing) {
    const nlohmann::json wide = cli_test::RunJson("shear", {"1124=400"});
    EXPECT_EQ(wide["messages"], nlohmann::json(Texts{kShareTooLow}));
    EXPECT_EQ(wide["controls"]["1125"]["text"], "");
    for (const Texts& actions : {Texts{"1108=300", "1124=150"}, Texts{"1124=150", "1108=300"}}) {
        const nlohmann::json report = cli_test::RunJson("shear", actions);
        EXPECT_EQ(report["controls"]["1109"]["text"], "") << actions[0];
        EXPECT_EQ(report["controls"]["1125"]["text"], "0") << actions[0];
    }
}

}  // namespace
