#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_app.h"
#include "dialogs/box_flange_dlg.h"
#include "res/box_flange_template.h"
#include "res/box_rho_curve_template.h"

#include "cli_support.h"

namespace {

using namespace res::box_flange;

class BoxFlangeDialog : public ::testing::Test {
protected:
    void SetUp() override { dialog.Create(); }
    std::string Text(int id) const { return dialog.GetDlgItemText(id); }

    forms::RecordingHost host;
    dialogs::CBoxFlangeDlg dialog{&host};
};

TEST_F(BoxFlangeDialog, OpensWithTheResultsOfItsDefaults) {
    // Simply supported, l = 19.4, b = 2.3: b/l = 0.1186, the texts of a
    // click on "简支梁" (the texts of old, 0.661 and 1.52, matched no input).
    const std::map<int, std::string> initial = {
        {IDC_L, "19.4"},       {IDC_B, "2.3"},     {IDC_L1, "19.40"},  {IDC_L2, ""},
        {IDC_WIDTH_MID, "2.04"}, {IDC_WIDTH_SUPPORT, "1.51"}, {IDC_A, "2.30"}, {IDC_C, ""},
        {IDC_RHO_S, "0.656"},  {IDC_RHO_F, "0.887"}, {IDC_TOTAL, "2.30"}, {IDC_POS, "1.0"},
        {IDC_INTERP, "0.756"}, {IDC_PICTURE, "168"},
    };
    for (const auto& [id, text] : initial) EXPECT_EQ(Text(id), text) << id;
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_SIMPLY_SUPPORTED));
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_END_SPAN));
    for (int id : {IDC_END_SPAN, IDC_MIDDLE_SPAN, IDC_L2_LABEL, IDC_C_LABEL}) {
        EXPECT_FALSE(dialog.IsWindowEnabled(id)) << id;
    }
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_A_LABEL));
    for (int id : {IDC_L1, IDC_L2, IDC_WIDTH_MID, IDC_WIDTH_SUPPORT, IDC_A, IDC_C, IDC_RHO_S,
                   IDC_RHO_F, IDC_INTERP}) {
        EXPECT_FALSE(dialog.UserSetText(id, "1")) << id;  // results cannot be typed
    }
    EXPECT_FALSE(dialog.UserClick(IDC_MIDDLE_SPAN));  // the span radios wait for "连续梁"
    EXPECT_TRUE(host.MessageTexts().empty());
    forms::RecordingHost clickHost;
    dialogs::CBoxFlangeDlg clicked{&clickHost};
    clicked.Create();
    ASSERT_TRUE(clicked.UserClick(IDC_SIMPLY_SUPPORTED));
    for (const auto& [id, text] : initial) EXPECT_EQ(clicked.GetDlgItemText(id), text) << id;
}

TEST_F(BoxFlangeDialog, RegistersItsHintsInOrder) {
    ASSERT_NE(dialog.HintTool(), nullptr);
    EXPECT_TRUE(dialog.HintTool()->IsActive());
    const std::vector<std::pair<int, std::string>> expected = {
        {IDC_TOTAL_LABEL, "变化段总长"},
        {IDC_POS_LABEL, "距ρs端距离"},
        {IDC_L1_LABEL, "简支梁或连续梁、悬臂梁跨中跨径、边支点跨径"},
        {IDC_L2_LABEL, "连续梁或悬臂梁的中支点跨径"},
        {IDC_SHOW_CURVE, "ρs、ρf曲线图"},
    };
    const auto& hints = dialog.HintTool()->Hints();
    ASSERT_EQ(hints.size(), expected.size());
    for (size_t i = 0; i < hints.size(); ++i) {
        EXPECT_EQ(hints[i].controlId, expected[i].first);
        EXPECT_EQ(hints[i].text, expected[i].second);
    }
}

// A user action: a text typed into an edit box, or (no text) a click.
struct Step {
    Step(int controlId) : id(controlId) {}  // NOLINT: a click reads best as the bare id
    Step(int controlId, std::string typed) : id(controlId), text(std::move(typed)) {}
    int id;
    std::optional<std::string> text;
};

struct ModeCase {
    const char* name;
    std::vector<Step> steps;
    std::map<int, std::string> texts;
    std::vector<int> enabled;
    std::vector<int> disabled;
    std::vector<int> checked;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class BoxFlangeModes : public BoxFlangeDialog, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(BoxFlangeModes, ShowResultsPictureAndEnabling) {
    for (const Step& step : GetParam().steps) {
        if (step.text) {
            ASSERT_TRUE(dialog.UserSetText(step.id, *step.text)) << step.id;
        } else {
            ASSERT_TRUE(dialog.UserClick(step.id)) << step.id;
        }
    }
    for (const auto& [id, text] : GetParam().texts) EXPECT_EQ(Text(id), text) << id;
    for (int id : GetParam().enabled) EXPECT_TRUE(dialog.IsWindowEnabled(id)) << id;
    for (int id : GetParam().disabled) EXPECT_FALSE(dialog.IsWindowEnabled(id)) << id;
    for (int id : GetParam().checked) EXPECT_TRUE(dialog.IsDlgButtonChecked(id)) << id;
}

const std::map<int, std::string> kSimplySupported = {
    {IDC_L1, "19.40"},    {IDC_L2, ""},       {IDC_WIDTH_MID, "2.04"}, {IDC_WIDTH_SUPPORT, "1.51"},
    {IDC_RHO_S, "0.656"}, {IDC_RHO_F, "0.887"}, {IDC_A, "2.30"},       {IDC_C, ""},
    {IDC_INTERP, "0.756"}, {IDC_PICTURE, "168"},
};
// End span: l2 = 0.4·l = 7.76 (b/l2 = 0.296, ρs = 0.334), so the support
// width is 0.77; 0.8·l would give 15.52 and 1.32.
const std::map<int, std::string> kEndSpan = {
    {IDC_L1, "15.52"},    {IDC_L2, "7.76"},   {IDC_WIDTH_MID, "1.92"}, {IDC_WIDTH_SUPPORT, "0.77"},
    {IDC_RHO_S, "0.334"}, {IDC_RHO_F, "0.833"}, {IDC_A, "2.30"},       {IDC_C, "1.94"},
    {IDC_PICTURE, "171"},
};
const std::map<int, std::string> kMiddleSpan = {
    {IDC_L1, "11.64"},    {IDC_L2, "7.76"},   {IDC_WIDTH_MID, "1.68"}, {IDC_WIDTH_SUPPORT, "0.77"},
    {IDC_RHO_S, "0.334"}, {IDC_RHO_F, "0.730"}, {IDC_A, ""},           {IDC_C, "1.94"},
    {IDC_PICTURE, "175"},
};
const std::map<int, std::string> kCantilever10 = {
    {IDC_L1, "15.00"},    {IDC_L2, "15.00"},  {IDC_WIDTH_MID, "1.89"}, {IDC_WIDTH_SUPPORT, "1.29"},
    {IDC_RHO_S, "0.562"}, {IDC_RHO_F, "0.823"}, {IDC_A, "2.30"},       {IDC_C, ""},
    {IDC_PICTURE, "176"},
};
const std::vector<int> kSpanControls = {IDC_END_SPAN, IDC_MIDDLE_SPAN, IDC_L2_LABEL, IDC_C_LABEL};

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxFlangeModes,
    ::testing::Values(
        ModeCase{"SimplySupported", {{IDC_SIMPLY_SUPPORTED}}, kSimplySupported, {IDC_A_LABEL},
                 kSpanControls, {IDC_SIMPLY_SUPPORTED}},
        ModeCase{"ContinuousEndSpan", {{IDC_CONTINUOUS}}, kEndSpan,
                 {IDC_END_SPAN, IDC_MIDDLE_SPAN, IDC_L2_LABEL, IDC_C_LABEL, IDC_A_LABEL}, {},
                 {IDC_CONTINUOUS, IDC_END_SPAN}},
        ModeCase{"ContinuousMiddleSpan", {{IDC_CONTINUOUS}, {IDC_MIDDLE_SPAN}}, kMiddleSpan,
                 kSpanControls, {IDC_A_LABEL}, {IDC_MIDDLE_SPAN}},
        ModeCase{"BackToTheEndSpan", {{IDC_CONTINUOUS}, {IDC_MIDDLE_SPAN}, {IDC_END_SPAN}},
                 kEndSpan, {IDC_A_LABEL, IDC_C_LABEL}, {}, {IDC_END_SPAN}},
        ModeCase{"MiddleSpanKeptWhileAnotherSystemIsChosen",
                 {{IDC_CONTINUOUS}, {IDC_MIDDLE_SPAN}, {IDC_SIMPLY_SUPPORTED}, {IDC_CONTINUOUS}},
                 kMiddleSpan, kSpanControls, {IDC_A_LABEL}, {IDC_CONTINUOUS, IDC_MIDDLE_SPAN}},
        ModeCase{"CantileverAfterAMiddleSpan",
                 {{IDC_CONTINUOUS}, {IDC_MIDDLE_SPAN}, {IDC_L, "10"}, {IDC_CANTILEVER}},
                 kCantilever10, {IDC_L2_LABEL, IDC_A_LABEL},
                 {IDC_END_SPAN, IDC_MIDDLE_SPAN, IDC_C_LABEL}, {IDC_CANTILEVER}},
        ModeCase{"SimplySupportedAfterACantilever", {{IDC_CANTILEVER}, {IDC_SIMPLY_SUPPORTED}},
                 kSimplySupported, {IDC_A_LABEL}, kSpanControls, {}},
        ModeCase{"QuarterSpanLimitsA", {{IDC_L, "8"}, {IDC_SIMPLY_SUPPORTED}},
                 {{IDC_A, "2.00"}}, {}, {}, {}},
        ModeCase{"RatioAtTheFirstPoint", {{IDC_L, "20"}, {IDC_B, "1"}, {IDC_SIMPLY_SUPPORTED}},
                 {{IDC_RHO_S, "0.990"}, {IDC_RHO_F, "0.990"}, {IDC_WIDTH_MID, "0.99"}}, {}, {}, {}},
        ModeCase{"RatioBelowTheFirstPoint",
                 {{IDC_L, "20"}, {IDC_B, "0.98"}, {IDC_SIMPLY_SUPPORTED}},
                 {{IDC_RHO_S, "1.000"}, {IDC_RHO_F, "1.000"}, {IDC_WIDTH_MID, "0.98"}}, {}, {}, {}},
        ModeCase{"RatioOfSevenTenthsTakesTheFixedWidths",
                 {{IDC_L, "10"}, {IDC_B, "7"}, {IDC_SIMPLY_SUPPORTED}},
                 {{IDC_WIDTH_MID, "1.73"}, {IDC_WIDTH_SUPPORT, "1.04"}, {IDC_RHO_S, "0.150"},
                  {IDC_RHO_F, "0.247"}},
                 {}, {}, {}},
        ModeCase{"RatioJustBelowSevenTenthsUsesTheCurveEnd",
                 {{IDC_L, "10"}, {IDC_B, "6.9"}, {IDC_SIMPLY_SUPPORTED}},
                 {{IDC_RHO_F, "0.252"}, {IDC_WIDTH_MID, "1.74"}}, {}, {}, {}},
        // A span not typed yet or no number gives no results; the mode
        // switches all the same.
        ModeCase{"EmptySpanGivesNoResults", {{IDC_L, ""}, {IDC_SIMPLY_SUPPORTED}},
                 {{IDC_L1, ""}, {IDC_WIDTH_MID, ""}, {IDC_WIDTH_SUPPORT, ""},
                  {IDC_RHO_S, ""}, {IDC_RHO_F, ""}},
                 {}, {}, {IDC_SIMPLY_SUPPORTED}},
        ModeCase{"TextSpanGivesNoResults", {{IDC_L, "abc"}, {IDC_CONTINUOUS}},
                 {{IDC_L1, ""}, {IDC_L2, ""}, {IDC_WIDTH_SUPPORT, ""},
                  {IDC_RHO_S, ""}, {IDC_C, ""}},
                 {IDC_END_SPAN, IDC_MIDDLE_SPAN}, {}, {IDC_CONTINUOUS}},
        ModeCase{"NoSpanAndNoWidth", {{IDC_L, "0"}, {IDC_B, "0"}, {IDC_SIMPLY_SUPPORTED}},
                 {{IDC_RHO_S, "1.000"}, {IDC_RHO_F, "1.000"}, {IDC_WIDTH_MID, "0.00"},
                  {IDC_WIDTH_SUPPORT, "0.00"}, {IDC_INTERP, "1.000"}},
                 {}, {}, {}},
        ModeCase{"WidthThatIsNotANumber", {{IDC_B, "nan"}, {IDC_SIMPLY_SUPPORTED}},
                 {{IDC_RHO_F, ""}, {IDC_WIDTH_MID, ""}, {IDC_WIDTH_SUPPORT, ""}, {IDC_A, ""}},
                 {}, {}, {}}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST_F(BoxFlangeDialog, SpanAndWidthTakeEffectAsTheyAreTyped) {
    ASSERT_TRUE(dialog.UserSetText(IDC_L, "10"));
    EXPECT_EQ(Text(IDC_L1), "10.00");
    EXPECT_EQ(Text(IDC_WIDTH_SUPPORT), "0.94");
    ASSERT_TRUE(dialog.UserSetText(IDC_B, "7"));
    EXPECT_EQ(Text(IDC_WIDTH_SUPPORT), "1.04");
    // In the system and span chosen: the middle span of a continuous beam.
    ASSERT_TRUE(dialog.UserClick(IDC_CONTINUOUS));
    ASSERT_TRUE(dialog.UserClick(IDC_MIDDLE_SPAN));
    ASSERT_TRUE(dialog.UserSetText(IDC_L, "19.4"));
    EXPECT_EQ(Text(IDC_L1), "11.64");
    EXPECT_EQ(Text(IDC_L2), "7.76");
    EXPECT_EQ(Text(IDC_A), "");
    EXPECT_EQ(Text(IDC_C), "1.94");
    EXPECT_TRUE(host.MessageTexts().empty());
}

TEST_F(BoxFlangeDialog, InterpolationToolRunsFromRhoSToRhoF) {
    // As the dialog opens: the coefficients of its defaults.
    ASSERT_TRUE(dialog.UserSetText(IDC_POS, "0"));
    EXPECT_EQ(Text(IDC_INTERP), "0.656");
    ASSERT_TRUE(dialog.UserSetText(IDC_POS, "2.30"));
    EXPECT_EQ(Text(IDC_INTERP), "0.887");
    // After a calculation: its coefficients, at both ends and between.
    ASSERT_TRUE(dialog.UserClick(IDC_CONTINUOUS));
    ASSERT_TRUE(dialog.UserClick(IDC_MIDDLE_SPAN));
    ASSERT_TRUE(dialog.UserSetText(IDC_POS, "0"));
    EXPECT_EQ(Text(IDC_INTERP), Text(IDC_RHO_S));
    ASSERT_TRUE(dialog.UserSetText(IDC_TOTAL, "5"));
    ASSERT_TRUE(dialog.UserSetText(IDC_POS, "5"));
    EXPECT_EQ(Text(IDC_INTERP), Text(IDC_RHO_F));
    ASSERT_TRUE(dialog.UserSetText(IDC_POS, "2.5"));
    EXPECT_EQ(Text(IDC_INTERP), "0.532");  // (0.334 + 0.730) / 2
    // A segment of no length has no ρ along it.
    for (const char* total : {"0", "-1"}) {
        host.messages.clear();
        ASSERT_TRUE(dialog.UserSetText(IDC_TOTAL, total));
        EXPECT_EQ(Text(IDC_INTERP), "") << total;
        EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"变化段总长须大于0"}) << total;
    }
    // A length not typed yet is quiet: no result, no message.
    host.messages.clear();
    ASSERT_TRUE(dialog.UserSetText(IDC_TOTAL, ""));
    EXPECT_EQ(Text(IDC_INTERP), "");
    EXPECT_TRUE(host.MessageTexts().empty());
}

TEST_F(BoxFlangeDialog, RhoButtonShowsTheChartAndExitOnlyHidesIt) {
    dialogs::CRhoCurveDlg& chart = dialog.CurveDialog();
    EXPECT_FALSE(chart.IsModelessShown());
    ASSERT_TRUE(dialog.UserClick(IDC_SHOW_CURVE));
    EXPECT_TRUE(chart.IsCreated());
    EXPECT_TRUE(chart.IsModelessShown());
    EXPECT_EQ(chart.GetTemplate().caption, "ρs、ρf曲线图");
    const forms::ControlState* curves = chart.State(res::rho_curve::IDC_CHART);
    ASSERT_NE(curves, nullptr);
    EXPECT_EQ(curves->kind(), forms::ControlKind::Custom);
    EXPECT_EQ(curves->text, "rho-chart");
    EXPECT_EQ(chart.GetDlgItemText(res::rho_curve::IDC_EXIT), "退出");

    ASSERT_TRUE(chart.UserClick(res::rho_curve::IDC_EXIT));
    EXPECT_FALSE(chart.IsModelessShown());
    EXPECT_FALSE(chart.IsEnded());
    ASSERT_TRUE(dialog.UserClick(IDC_SHOW_CURVE));  // the same window again
    EXPECT_TRUE(chart.IsModelessShown());
    chart.UserPressEscape();
    EXPECT_FALSE(chart.IsModelessShown());
    chart.UserPressEnter();
    EXPECT_FALSE(chart.IsModelessShown());
    EXPECT_FALSE(dialog.IsEnded());
    EXPECT_TRUE(host.modalRuns.empty());

    // The chart draws the tables of the dialog's own calculation.
    const calc::CBoxFlangeCalc reference;
    EXPECT_EQ(chart.Curves().m_ratioTable, reference.m_ratioTable);
    EXPECT_EQ(chart.Curves().m_rhoFTable, reference.m_rhoFTable);
    EXPECT_EQ(chart.Curves().m_rhoSTable, reference.m_rhoSTable);
}

nlohmann::json RunCli(const std::vector<std::string>& args) {
    return cli_test::RunJson("box", args);
}

std::string CliText(const nlohmann::json& report, int id) {
    return report["controls"][std::to_string(id)]["text"].get<std::string>();
}

TEST(BoxFlangeCli, ShowsTheSimplySupportedAndMiddleSpanResults) {
    const nlohmann::json simple = RunCli({"1021"});
    EXPECT_EQ(simple["caption"], "箱型截面梁腹板翼缘有效宽度");
    const std::map<int, std::string> simpleTexts = {
        {1059, "19.40"}, {1060, "0.656"}, {1061, "0.887"}, {1069, "2.04"},
        {1070, "1.51"},  {1008, "2.30"},  {1068, ""},      {1063, ""},
    };
    for (const auto& [id, text] : simpleTexts) EXPECT_EQ(CliText(simple, id), text) << id;

    const nlohmann::json middle = RunCli({"1022", "1055"});
    EXPECT_EQ(CliText(middle, 1059), "11.64");
    EXPECT_EQ(CliText(middle, 1068), "7.76");
    EXPECT_EQ(CliText(middle, 1063), "1.94");
    EXPECT_EQ(CliText(middle, 1008), "");

    // The l and b of the command line are read at the radio click that follows.
    const nlohmann::json cantilever = RunCli({"l=10", "cantilever"});
    EXPECT_EQ(CliText(cantilever, 1059), "15.00");
    EXPECT_EQ(CliText(cantilever, 1068), "15.00");
}

}  // namespace
