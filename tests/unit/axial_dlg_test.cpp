#include <gtest/gtest.h>

#include <sstream>
#include <nlohmann/json.hpp>

#include "cli/cli_app.h"
#include "dialogs/axial_dlg.h"
#include "res/axial_template.h"

#include "cli_support.h"

namespace {

using namespace res::axial;
using Texts = std::vector<std::string>;

// One user action: a text typed into an edit box, an entry picked in a list,
// or (with no text) a click on a radio button.
struct Step {
    int id;
    std::string text;
};

class AxialDialog : public ::testing::Test {
protected:
    void SetUp() override { dialog.Create(); }
    void Do(const Step& step) {
        const forms::ControlState* state = dialog.State(step.id);
        ASSERT_NE(state, nullptr);
        if (state->kind() == forms::ControlKind::Combo) {
            ASSERT_TRUE(dialog.UserSelectText(step.id, step.text)) << step.text;
        } else if (state->kind() == forms::ControlKind::Radio) {
            ASSERT_TRUE(dialog.UserClick(step.id));
        } else {
            ASSERT_TRUE(dialog.UserSetText(step.id, step.text)) << step.id;
        }
    }
    std::string Phi() const { return dialog.GetDlgItemText(IDC_PHI); }
    std::string Bars() const { return dialog.GetDlgItemText(IDC_BAR_COUNT); }

    forms::RecordingHost host;
    dialogs::CAxialCompDlg dialog{&host};
};

TEST_F(AxialDialog, OpensWithDefaultsAndLists) {
    EXPECT_EQ(dialog.GetTemplate().caption, "轴心受压构件配筋计算(单位：MPa、kN、m)");
    const std::vector<std::pair<int, std::string>> texts = {
        {IDC_COVER, "0.05"}, {IDC_SHORT_SIDE, "0.5"}, {IDC_PHI, "0.783"},
        {IDC_LONG_SIDE, "0.9"}, {IDC_LENGTH, "13.5"}, {IDC_FORCE, "6000.0"},
        {IDC_BAR_COUNT, "35"}, {IDC_SPIRAL_PITCH, "0.1"},
    };
    for (const auto& [id, text] : texts) EXPECT_EQ(dialog.GetDlgItemText(id), text) << id;
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_RECT));
    EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_CIRCLE));
    EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_CURVE));
    for (int id : {IDC_PHI, IDC_BAR_COUNT, IDC_COVER, IDC_COVER_LABEL}) {
        EXPECT_FALSE(dialog.IsWindowEnabled(id)) << id;
    }
    EXPECT_EQ(dialog.LabelFor(IDC_COVER), "保护层厚度 c (m)");
    EXPECT_EQ(dialog.LabelFor(IDC_SHORT_SIDE), "短边长度 b (m)");
    EXPECT_EQ(dialog.LabelFor(IDC_LONG_SIDE), "长边长度 h (m)");
    EXPECT_EQ(dialog.LabelFor(IDC_PHI), "稳定系数 φ");
    EXPECT_EQ(dialog.LabelFor(IDC_FORCE), "轴力 Nd (kN)");
    EXPECT_EQ(dialog.LabelFor(IDC_BAR_COUNT), "纵筋根数 n");
    EXPECT_EQ(dialog.LabelFor(IDC_SPIRAL_PITCH), "螺旋筋间距 s (m)");

    const Texts steels = {"R235", "HRB335", "HRB400", "KL400"};
    const Texts diameters = {"6",  "8",  "10", "12", "14", "16", "18",
                             "20", "22", "25", "28", "32", "36", "40"};
    const struct {
        int id;
        std::string label;
        Texts items;
        std::string selected;
    } lists[] = {
        {IDC_SAFETY_CLASS, "安全等级", {"特大桥、重要大桥", "大中桥、重要小桥", "小桥、涵洞"},
         "大中桥、重要小桥"},
        {IDC_RESTRAINT, "约束条件", {"两端固定", "一固一铰", "两铰", "一固一自由"}, "一固一铰"},
        {IDC_CONCRETE, "混凝土标号",
         {"C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60", "C65", "C70",
          "C75", "C80"},
         "C30"},
        {IDC_LONG_STEEL, "纵向筋类型", steels, "HRB335"},
        {IDC_LONG_DIAMETER, "纵向筋直径 d (mm)", diameters, "18"},
        {IDC_SPIRAL_STEEL, "间接筋类型", steels, "R235"},
        {IDC_SPIRAL_DIAMETER, "间接筋直径 ds (mm)", diameters, "8"},
    };
    for (const auto& list : lists) {
        EXPECT_EQ(dialog.LabelFor(list.id), list.label);
        EXPECT_EQ(dialog.State(list.id)->items, list.items) << list.id;
        EXPECT_EQ(dialog.GetLBText(list.id, dialog.GetCurSel(list.id)), list.selected);
        EXPECT_FALSE(dialog.State(list.id)->control->style & forms::kDropList);
    }
    EXPECT_TRUE(host.MessageTexts().empty());
}

struct AxialCase {
    const char* name;
    std::vector<Step> steps;
    std::string phi;
    std::string bars;
    bool noCount = false;  // the empty count comes with its message
};

void PrintTo(const AxialCase& c, std::ostream* os) { *os << c.name; }

class AxialCases : public AxialDialog, public ::testing::WithParamInterface<AxialCase> {};

TEST_P(AxialCases, ShowsPhiAndBarCount) {
    for (const Step& step : GetParam().steps) Do(step);
    EXPECT_EQ(Phi(), GetParam().phi);
    EXPECT_EQ(Bars(), GetParam().bars);
    if (GetParam().noCount) {
        EXPECT_EQ(host.MessageTexts(),
                  std::vector<std::string>{"无法计算钢筋根数：截面尺寸为0、长细比过大或轴力过大"});
    } else {
        EXPECT_TRUE(host.MessageTexts().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AxialCases,
    ::testing::Values(
        // The defaults after any edit: l0/b = 18.9, φ = 0.783, 34.02 bars.
        AxialCase{"ForceRetyped", {{IDC_FORCE, "6000"}}, "0.783", "35"},
        AxialCase{"LengthRetyped", {{IDC_LENGTH, "13.5"}}, "0.783", "35"},
        AxialCase{"SidesRetyped", {{IDC_SHORT_SIDE, "0.5"}, {IDC_LONG_SIDE, "0.9"}}, "0.783", "35"},
        AxialCase{"ListsReselected",
                  {{IDC_SAFETY_CLASS, "大中桥、重要小桥"}, {IDC_RESTRAINT, "一固一铰"},
                   {IDC_CONCRETE, "C30"}, {IDC_LONG_STEEL, "HRB335"}, {IDC_LONG_DIAMETER, "18"}},
                  "0.783", "35"},
        AxialCase{"RectangleClicked", {{IDC_RECT, ""}}, "0.783", "35"},
        // The spiral inputs change neither result.
        AxialCase{"SpiralInputs",
                  {{IDC_SPIRAL_STEEL, "HRB400"}, {IDC_SPIRAL_DIAMETER, "12"},
                   {IDC_SPIRAL_PITCH, "0.05"}},
                  "0.783", "35"},
        // End restraints: l0 = l (l0/b = 27), 0.5·l with l = 12 (l0/b = 12,
        // a table row), 2·l (l0/b = 54, beyond the coded rows).
        AxialCase{"BothHinged", {{IDC_RESTRAINT, "两铰"}}, "0.580", "78"},
        AxialCase{"BothFixed", {{IDC_RESTRAINT, "两端固定"}, {IDC_LENGTH, "12"}}, "0.950", "12"},
        AxialCase{"FixedFree", {{IDC_RESTRAINT, "一固一自由"}}, "0.189", "429"},
        AxialCase{"ImportanceFactor11", {{IDC_SAFETY_CLASS, "特大桥、重要大桥"}}, "0.783", "47"},
        AxialCase{"ImportanceFactor09", {{IDC_SAFETY_CLASS, "小桥、涵洞"}}, "0.783", "22"},
        AxialCase{"ConcreteC40", {{IDC_CONCRETE, "C40"}}, "0.783", "4"},
        AxialCase{"SteelHRB400", {{IDC_LONG_STEEL, "HRB400"}}, "0.783", "29"},
        AxialCase{"Bars25", {{IDC_LONG_DIAMETER, "25"}}, "0.783", "18"},
        AxialCase{"ConcreteAloneSuffices", {{IDC_FORCE, "100"}}, "0.783", "0"},
        // Circle: A = π·r², slenderness l0/2r; edit 1096 is ignored.
        AxialCase{"CircleRadius03", {{IDC_SHORT_SIDE, "0.3"}, {IDC_CIRCLE, ""}}, "0.800", "66"},
        AxialCase{"CircleIgnoresLongSide",
                  {{IDC_LONG_SIDE, "2.0"}, {IDC_SHORT_SIDE, "0.3"}, {IDC_CIRCLE, ""}}, "0.800",
                  "66"},
        AxialCase{"CircleCoverChangesNothing",
                  {{IDC_SHORT_SIDE, "0.3"}, {IDC_CIRCLE, ""}, {IDC_COVER, "0.08"}}, "0.800",
                  "66"},
        AxialCase{"CircleDefaults", {{IDC_CIRCLE, ""}}, "0.966", "0"},
        // Any section: the typed area and l0/i.
        AxialCase{"CurveDefaults", {{IDC_CURVE, ""}}, "1.000", "0"},
        AxialCase{"CurveArea045", {{IDC_CURVE, ""}, {IDC_LONG_SIDE, "0.45"}}, "1.000", "7"},
        AxialCase{"CurveArea040", {{IDC_CURVE, ""}, {IDC_LONG_SIDE, "0.40"}}, "1.000", "17"},
        AxialCase{"CurveGyration025",
                  {{IDC_CURVE, ""}, {IDC_LONG_SIDE, "0.45"}, {IDC_SHORT_SIDE, "0.25"}}, "0.968",
                  "10"},
        // No finite requirement: the count is empty.
        AxialCase{"ZeroShortSide", {{IDC_SHORT_SIDE, "0"}}, "0.000", "", true},
        AxialCase{"SlendernessBeyondTheTable", {{IDC_LENGTH, "1e6"}}, "0.000", "", true},
        // A force that is no number (beyond a double, "nan", not typed yet)
        // gives no results and none of the dialog's messages.
        AxialCase{"ForceBeyondADouble", {{IDC_FORCE, "1e400"}}, "", ""},
        AxialCase{"ForceNotANumber", {{IDC_FORCE, "nan"}}, "", ""},
        AxialCase{"EmptyForce", {{IDC_FORCE, ""}}, "", ""}),
    [](const ::testing::TestParamInfo<AxialCase>& info) { return std::string(info.param.name); });

TEST_F(AxialDialog, SectionKindRelabelsAndEnables) {
    struct Expected {
        int radio;
        std::string longSide;   // label 1016 at edit 1096
        std::string shortSide;  // label 1017 at edit 1145
        bool coverEnabled;
        bool longSideEnabled;
    };
    // Circle leaves label 1016 as it was: "曲面面积" after the curve.
    const Expected sequence[] = {
        {IDC_CIRCLE, "长边长度 h (m)", "半径 r (m)", true, false},
        {IDC_CURVE, "曲面面积 A (m²)", "回旋半径 i (m)", false, true},
        {IDC_CIRCLE, "曲面面积 A (m²)", "半径 r (m)", true, false},
        {IDC_RECT, "长边长度 h (m)", "短边长度 b (m)", false, true},
    };
    for (const Expected& e : sequence) {
        Do({e.radio, ""});
        EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_RECT, IDC_CURVE), e.radio);
        EXPECT_EQ(dialog.GetDlgItemText(IDC_LONG_SIDE_LABEL), e.longSide) << e.radio;
        EXPECT_EQ(dialog.LabelFor(IDC_LONG_SIDE), e.longSide) << e.radio;
        EXPECT_EQ(dialog.GetDlgItemText(IDC_SHORT_SIDE_LABEL), e.shortSide) << e.radio;
        EXPECT_EQ(dialog.LabelFor(IDC_SHORT_SIDE), e.shortSide) << e.radio;
        EXPECT_EQ(dialog.IsWindowEnabled(IDC_COVER), e.coverEnabled) << e.radio;
        EXPECT_EQ(dialog.IsWindowEnabled(IDC_COVER_LABEL), e.coverEnabled) << e.radio;
        EXPECT_EQ(dialog.IsWindowEnabled(IDC_LONG_SIDE), e.longSideEnabled) << e.radio;
        EXPECT_EQ(dialog.IsWindowEnabled(IDC_LONG_SIDE_LABEL), e.longSideEnabled) << e.radio;
        // The typed texts stay: "0.5" was b and is now r or i.
        EXPECT_EQ(dialog.GetDlgItemText(IDC_SHORT_SIDE), "0.5");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_LONG_SIDE), "0.9");
    }
    EXPECT_EQ(Phi(), "0.783");
    EXPECT_EQ(Bars(), "35");
    // A disabled box cannot be typed.
    Do({IDC_CIRCLE, ""});
    EXPECT_FALSE(dialog.UserSetText(IDC_LONG_SIDE, "2"));
    EXPECT_TRUE(dialog.UserSetText(IDC_COVER, "0.06"));
}

TEST_F(AxialDialog, RestraintTextMatchingNoEntryKeepsTheCode) {
    Do({IDC_RESTRAINT, "两铰"});
    ASSERT_EQ(Phi(), "0.580");
    ASSERT_TRUE(dialog.UserSetText(IDC_RESTRAINT, "铰"));  // typing field, no entry selected
    Do({IDC_FORCE, "6000"});
    EXPECT_EQ(Phi(), "0.580");
    EXPECT_EQ(Bars(), "78");
}

TEST_F(AxialDialog, ResultBoxesCannotBeTyped) {
    EXPECT_FALSE(dialog.UserSetText(IDC_PHI, "1"));
    EXPECT_FALSE(dialog.UserSetText(IDC_BAR_COUNT, "1"));
}

TEST(AxialCli, DefaultsAfterAnEdit) {
    const nlohmann::json report = cli_test::RunJson("axial", {"1139=6000.0"});
    EXPECT_EQ(report["controls"]["1138"]["text"], "0.783");
    EXPECT_EQ(report["controls"]["1143"]["text"], "35");
    EXPECT_TRUE(report["messages"].empty());
}

}  // namespace
