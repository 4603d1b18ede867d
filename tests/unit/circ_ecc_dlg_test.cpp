#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_app.h"
#include "dialogs/circ_ecc_dlg.h"
#include "forms/hint_tooltip.h"
#include "res/circ_ecc_template.h"

#include "cli_support.h"

namespace {

using namespace res::circ_ecc;

// The six result boxes, in the order the dialog shows them.
constexpr int kResults[] = {IDC_XI, IDC_ZONE_HEIGHT, IDC_RATIO, IDC_AREA, IDC_BAR_COUNT,
                            IDC_CRACK_WIDTH};

class CircEccDialog : public ::testing::Test {
protected:
    void SetUp() override { dialog.Create(); }
    std::string Text(int id) const { return dialog.GetDlgItemText(id); }
    std::map<int, std::string> Results() const {
        std::map<int, std::string> results;
        for (int id : kResults) results[id] = Text(id);
        return results;
    }
    void ExpectDefaultResults() const {
        EXPECT_EQ(Text(IDC_XI), "0.24371");
        EXPECT_EQ(Text(IDC_ZONE_HEIGHT), "0.390");
        EXPECT_EQ(Text(IDC_RATIO), "0.00215");
        EXPECT_EQ(Text(IDC_AREA), "0.00433");
        EXPECT_EQ(Text(IDC_BAR_COUNT), "9");
        // the crack steel stress with the short-term eccentricity Ms/Ns
        EXPECT_EQ(Text(IDC_CRACK_WIDTH), "0.338");
    }

    forms::RecordingHost host;
    dialogs::CCircEccCompDlg dialog{&host};
};

TEST_F(CircEccDialog, OpensWithDefaultsAndComputedResults) {
    EXPECT_EQ(dialog.GetTemplate().caption, "圆形截面偏心受压构件(单位:kN、MPa、m)");
    const std::pair<int, const char*> inputs[] = {
        {IDC_RADIUS, "0.8"},       {IDC_LENGTH, "21.0"},     {IDC_COVER, "0.0725"},
        {IDC_AXIAL_FORCE, "3340"}, {IDC_MOMENT, "2170"},     {IDC_SHORT_MOMENT, "3000"},
        {IDC_LONG_MOMENT, "1600"}, {IDC_SHORT_AXIAL, "3000"}};
    for (const auto& [id, text] : inputs) EXPECT_EQ(Text(id), text) << id;
    EXPECT_EQ(Text(IDC_SAFETY_CLASS), "大中桥、重要小桥");
    EXPECT_EQ(Text(IDC_RESTRAINT), "两铰");
    EXPECT_EQ(Text(IDC_CONCRETE), "C30");
    EXPECT_EQ(Text(IDC_BAR_DIAMETER), "25");
    EXPECT_EQ(dialog.State(IDC_SAFETY_CLASS)->items,
              (std::vector<std::string>{"特大桥、重要大桥", "大中桥、重要小桥", "小桥、涵洞"}));
    EXPECT_EQ(dialog.State(IDC_RESTRAINT)->items,
              (std::vector<std::string>{"两端固定", "一固一铰", "两铰", "一固一自由"}));
    EXPECT_EQ(dialog.GetCount(IDC_CONCRETE), 14);
    EXPECT_EQ(dialog.GetLBText(IDC_CONCRETE, 13), "C80");
    EXPECT_EQ(dialog.GetCount(IDC_BAR_DIAMETER), 14);
    EXPECT_EQ(dialog.GetLBText(IDC_BAR_DIAMETER, 0), "6");
    ExpectDefaultResults();

    // the ratio and the bar count can be typed; the other results not
    for (int id : {IDC_XI, IDC_ZONE_HEIGHT, IDC_AREA, IDC_CRACK_WIDTH}) {
        EXPECT_FALSE(dialog.IsWindowEnabled(id)) << id;
    }
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_RATIO));
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_BAR_COUNT));
    EXPECT_EQ(dialog.LabelFor(IDC_RATIO), "配筋率%");
    EXPECT_EQ(dialog.LabelFor(IDC_BAR_COUNT), "钢筋根数");

    const forms::CHintToolTip* hints = dialog.HintTool();
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE(hints->IsActive());
    ASSERT_EQ(hints->Hints().size(), 1u);
    EXPECT_EQ(hints->Hints()[0].controlId, IDC_COVER_LABEL);
    EXPECT_EQ(hints->Hints()[0].text, "钢筋中心与边缘的距离");
    EXPECT_TRUE(host.MessageTexts().empty());
}

TEST(CircEccCli, DefaultsAsJson) {
    const auto report = cli_test::RunJson("circ-ecc");
    const auto& controls = report["controls"];
    EXPECT_EQ(controls["1193"]["text"], "0.24371");
    EXPECT_EQ(controls["1102"]["text"], "0.390");
    EXPECT_EQ(controls["1178"]["text"], "0.00215");
    EXPECT_EQ(controls["1163"]["text"], "0.00433");
    EXPECT_EQ(controls["1104"]["text"], "9");
    EXPECT_EQ(controls["1106"]["text"], "0.338");
    EXPECT_TRUE(report["messages"].empty());
}

TEST_F(CircEccDialog, TypedRatioLastsOneComputation) {
    ASSERT_TRUE(dialog.UserSetText(IDC_RATIO, "0.01"));
    EXPECT_EQ(Text(IDC_RATIO), "0.01000");
    EXPECT_EQ(Text(IDC_AREA), "0.02011");
    EXPECT_EQ(Text(IDC_BAR_COUNT), "41");
    EXPECT_EQ(Text(IDC_CRACK_WIDTH), "0.117");  // the crack width for ρ = 0.01
    EXPECT_EQ(Text(IDC_XI), "0.24371");         // ξ and x stay
    EXPECT_EQ(Text(IDC_ZONE_HEIGHT), "0.390");
    // any other input designs the section again
    ASSERT_TRUE(dialog.UserSetText(IDC_LONG_MOMENT, "1600"));
    ExpectDefaultResults();
}

TEST_F(CircEccDialog, TypedBarCountLastsOneComputation) {
    ASSERT_TRUE(dialog.UserSetText(IDC_BAR_COUNT, "12"));
    EXPECT_EQ(Text(IDC_BAR_COUNT), "12");
    EXPECT_EQ(Text(IDC_RATIO), "0.00293");
    EXPECT_EQ(Text(IDC_AREA), "0.00589");
    EXPECT_EQ(Text(IDC_CRACK_WIDTH), "0.260");
    EXPECT_EQ(Text(IDC_XI), "0.24371");
    ASSERT_TRUE(dialog.UserSelectText(IDC_CONCRETE, "C30"));
    ExpectDefaultResults();
}

TEST_F(CircEccDialog, TypedValuesEdgeCases) {
    // negative counts stand
    dialog.UserSetText(IDC_RATIO, "-0.01");
    EXPECT_EQ(Text(IDC_BAR_COUNT), "-39");
    EXPECT_EQ(Text(IDC_AREA), "-0.02011");
    dialog.UserSetText(IDC_BAR_COUNT, "-3");
    EXPECT_EQ(Text(IDC_RATIO), "-0.00073");
    // text that is no number is a ratio of 0: no steel, the crack formula divides by ρ
    dialog.UserSetText(IDC_RATIO, "abc");
    EXPECT_EQ(Text(IDC_RATIO), "0.00000");
    EXPECT_EQ(Text(IDC_AREA), "0.00000");
    EXPECT_EQ(Text(IDC_BAR_COUNT), "0");
    EXPECT_EQ(Text(IDC_CRACK_WIDTH), "inf");
    // a count typed back uses the diameter and radius of the last design
    dialog.UserSetText(IDC_RADIUS, "0.8");
    dialog.UserSetText(IDC_BAR_COUNT, "9");
    EXPECT_EQ(Text(IDC_RATIO), "0.00220");
}

TEST_F(CircEccDialog, ColumnAboveThePole) {
    // C passes through zero at ξ = 0.5; the root lies above it
    dialog.UserSetText(IDC_RADIUS, "0.6");
    dialog.UserSetText(IDC_COVER, "0.06");
    dialog.UserSetText(IDC_LENGTH, "7.5");
    dialog.UserSetText(IDC_AXIAL_FORCE, "6450");
    dialog.UserSetText(IDC_MOMENT, "1330.6");
    dialog.UserSelectText(IDC_CONCRETE, "C20");
    EXPECT_EQ(Text(IDC_XI), "0.71617");
    EXPECT_EQ(Text(IDC_ZONE_HEIGHT), "0.859");
    EXPECT_EQ(Text(IDC_RATIO), "0.00240");
    EXPECT_EQ(Text(IDC_AREA), "0.00271");
    EXPECT_EQ(Text(IDC_BAR_COUNT), "6");
}

TEST_F(CircEccDialog, NoRootShowsNoResults) {
    // nearly axial: the compression zone would exceed 1.5 times the diameter
    ASSERT_TRUE(dialog.UserSetText(IDC_MOMENT, "100"));
    for (int id : kResults) EXPECT_EQ(Text(id), "") << id;
    EXPECT_TRUE(host.MessageTexts().empty());

    // a ratio typed back still gives its steel and crack width; ξ and x stay empty
    dialog.UserSetText(IDC_RATIO, "0.01");
    EXPECT_EQ(Text(IDC_XI), "");
    EXPECT_EQ(Text(IDC_ZONE_HEIGHT), "");
    EXPECT_EQ(Text(IDC_AREA), "0.02011");
    EXPECT_EQ(Text(IDC_BAR_COUNT), "41");
    EXPECT_NE(Text(IDC_CRACK_WIDTH), "");

    dialog.UserSetText(IDC_MOMENT, "2170");
    ExpectDefaultResults();
}

TEST_F(CircEccDialog, DegenerateInputsShowNoResults) {
    for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
             {IDC_AXIAL_FORCE, "0"}, {IDC_RADIUS, ""}, {IDC_MOMENT, "-"}}) {
        ASSERT_TRUE(dialog.UserSetText(id, text));
        for (int result : kResults) EXPECT_EQ(Text(result), "") << id << " " << result;
        dialog.UserSetText(IDC_AXIAL_FORCE, "3340");
        dialog.UserSetText(IDC_RADIUS, "0.8");
        dialog.UserSetText(IDC_MOMENT, "2170");
        ExpectDefaultResults();
    }
}

TEST_F(CircEccDialog, ListsFeedTheDesign) {
    // γ0 = 1.1 raises the forces
    dialog.UserSelectText(IDC_SAFETY_CLASS, "特大桥、重要大桥");
    EXPECT_NE(Text(IDC_AREA), "0.00433");
    dialog.UserSelectText(IDC_SAFETY_CLASS, "大中桥、重要小桥");
    ExpectDefaultResults();

    // both ends fixed: l0 = 10.5
    dialog.UserSelectText(IDC_RESTRAINT, "两端固定");
    const std::string fixedXi = Text(IDC_XI);
    EXPECT_NE(fixedXi, "0.24371");
    // typed text that matches no restraint keeps the last code
    dialog.UserSetText(IDC_RESTRAINT, "铰");
    dialog.UserSetText(IDC_SHORT_AXIAL, "3000");
    EXPECT_EQ(Text(IDC_XI), fixedXi);

    // a bar diameter that reads as 0: no bar count, the area stands
    dialog.UserSelectText(IDC_RESTRAINT, "两铰");
    dialog.UserSetText(IDC_BAR_DIAMETER, "x");
    dialog.UserSetText(IDC_SHORT_AXIAL, "3000");
    EXPECT_EQ(Text(IDC_AREA), "0.00433");
    EXPECT_EQ(Text(IDC_BAR_COUNT), "");
}

}  // namespace
