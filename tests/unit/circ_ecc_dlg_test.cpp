#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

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
    EXPECT_EQ(dialog.LabelFor(IDC_RATIO), "配筋率 ρ");
    EXPECT_EQ(dialog.LabelFor(IDC_BAR_COUNT), "钢筋根数 n");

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
    // a ratio or count that is not positive gives no steel: the box keeps the
    // text typed, the other results are empty, and a message says why
    for (const auto& [id, text, message] : std::vector<std::tuple<int, std::string, std::string>>{
             {IDC_RATIO, "-0.01", "配筋率应大于0"},
             {IDC_RATIO, "0", "配筋率应大于0"},
             {IDC_BAR_COUNT, "-3", "钢筋根数应大于0"},
             {IDC_BAR_COUNT, "0", "钢筋根数应大于0"}}) {
        host.messages.clear();
        ASSERT_TRUE(dialog.UserSetText(id, text));
        EXPECT_EQ(Text(id), text);
        for (int result : {IDC_RATIO, IDC_AREA, IDC_BAR_COUNT, IDC_CRACK_WIDTH}) {
            if (result != id) {
                EXPECT_EQ(Text(result), "") << text << " " << result;
            }
        }
        EXPECT_EQ(Text(IDC_XI), "0.24371");  // ξ and x stay
        EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{message}) << text;
    }
    // a ratio so small that the crack formula's d/ρ overflows: no crack width
    host.messages.clear();
    dialog.UserSetText(IDC_RATIO, "1e-320");
    EXPECT_EQ(Text(IDC_BAR_COUNT), "0");
    EXPECT_EQ(Text(IDC_CRACK_WIDTH), "");
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"裂缝宽度无法计算，请检查输入"});
    // a count typed back uses the diameter and radius of the last design
    dialog.UserSetText(IDC_RADIUS, "0.8");
    dialog.UserSetText(IDC_BAR_COUNT, "9");
    EXPECT_EQ(Text(IDC_RATIO), "0.00220");
}

TEST(CircEccCli, EtaAtTheSlendernessLimitAsTyped) {
    // l0/(2r) = 10.15 / 2.32 = 4.375 exactly as typed: η = 1
    const auto report = cli_test::RunJson(
        "circ-ecc", {"1146=两铰", "1147=10.15", "1177=1.16", "1101=0.08", "1139=20000", "1093=14000"});
    EXPECT_EQ(report["controls"]["1163"]["text"], "0.00510");
    EXPECT_EQ(report["controls"]["1178"]["text"], "0.00121");
}

TEST_F(CircEccDialog, NoSteelNeededShowsTheMinimum) {
    // N = 5000, M = 2000: the force equation gives ρ = −0.00011
    dialog.UserSetText(IDC_AXIAL_FORCE, "5000");
    host.messages.clear();
    dialog.UserSetText(IDC_MOMENT, "2000");
    EXPECT_EQ(Text(IDC_XI), "0.29422");
    EXPECT_EQ(Text(IDC_RATIO), "0.00500");
    EXPECT_EQ(Text(IDC_AREA), "0.01005");
    EXPECT_EQ(Text(IDC_BAR_COUNT), "21");
    EXPECT_EQ(Text(IDC_CRACK_WIDTH), "0.176");  // with the minimum steel
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"按构造配筋"});

    // a small column: six bars at the least
    for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
             {IDC_RADIUS, "0.3"}, {IDC_COVER, "0.04"}, {IDC_LENGTH, "3"},
             {IDC_AXIAL_FORCE, "800"}, {IDC_MOMENT, "50"}}) {
        dialog.UserSetText(id, text);
    }
    dialog.UserSelectText(IDC_BAR_DIAMETER, "32");
    EXPECT_EQ(Text(IDC_AREA), "0.00141");
    EXPECT_EQ(Text(IDC_BAR_COUNT), "6");
    ASSERT_FALSE(host.MessageTexts().empty());
    EXPECT_EQ(host.MessageTexts().back(), "按构造配筋");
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
    EXPECT_EQ(host.MessageTexts(),
              std::vector<std::string>{"受压高度系数在0.2～1.5之间无解，请检查内力与截面尺寸"});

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

TEST_F(CircEccDialog, DegenerateInputsShowNoResultsAndSayWhy) {
    for (const auto& [id, text, message] : std::vector<std::tuple<int, std::string, std::string>>{
             {IDC_AXIAL_FORCE, "0", "组合轴力应大于0"},
             {IDC_AXIAL_FORCE, "-3340", "组合轴力应大于0"},
             {IDC_RADIUS, "0.07", "钢筋位置应大于0且小于截面半径"},
             {IDC_COVER, "0", "钢筋位置应大于0且小于截面半径"},
             {IDC_MOMENT, "-1", "组合弯矩不能为负"},
             {IDC_LENGTH, "-21", "构件长度不能为负"}}) {
        host.messages.clear();
        ASSERT_TRUE(dialog.UserSetText(id, text));
        for (int result : kResults) EXPECT_EQ(Text(result), "") << text << " " << result;
        EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{message}) << text;
        for (const auto& [input, value] : std::vector<std::pair<int, std::string>>{
                 {IDC_AXIAL_FORCE, "3340"}, {IDC_RADIUS, "0.8"}, {IDC_COVER, "0.0725"},
                 {IDC_MOMENT, "2170"}, {IDC_LENGTH, "21.0"}}) {
            dialog.UserSetText(input, value);
        }
        ExpectDefaultResults();
    }
    // the crack check alone cannot be made: the design stands
    host.messages.clear();
    dialog.UserSetText(IDC_SHORT_AXIAL, "0");
    EXPECT_EQ(Text(IDC_AREA), "0.00433");
    EXPECT_EQ(Text(IDC_CRACK_WIDTH), "");
    EXPECT_EQ(host.MessageTexts(),
              std::vector<std::string>{"裂缝短期轴力和短期弯矩应大于0，长期弯矩不能为负"});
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

    // a safety class or a concrete typed that matches no entry keeps the last
    dialog.UserSelectText(IDC_RESTRAINT, "两铰");
    dialog.UserSetText(IDC_SAFETY_CLASS, "x");
    dialog.UserSetText(IDC_CONCRETE, "C3");
    dialog.UserSetText(IDC_SHORT_AXIAL, "3000");
    ExpectDefaultResults();

    // a bar diameter that reads as 0: no bar count, the area stands
    host.messages.clear();
    dialog.UserSetText(IDC_BAR_DIAMETER, "x");
    dialog.UserSetText(IDC_SHORT_AXIAL, "3000");
    EXPECT_EQ(Text(IDC_AREA), "0.00433");
    EXPECT_EQ(Text(IDC_BAR_COUNT), "");
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"钢筋直径应大于0"});
}

}  // namespace
