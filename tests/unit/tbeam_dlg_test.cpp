#include <gtest/gtest.h>

#include <optional>

#include "dialogs/tbeam_dlg.h"
#include "forms/hint_tooltip.h"
#include "res/tbeam_template.h"

namespace {

using namespace res::tbeam;
using Texts = std::vector<std::string>;

// A user's step: a text typed into a box, or a click when there is no text.
struct Step {
    int id;
    std::optional<std::string> text;
};

class TBeamDialog : public ::testing::Test {
protected:
    void SetUp() override { dialog.Create(); }
    void Apply(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (step.text) {
                ASSERT_TRUE(dialog.UserSetText(step.id, *step.text)) << step.id;
            } else {
                ASSERT_TRUE(dialog.UserClick(step.id)) << step.id;
            }
        }
    }
    Texts Results() const {
        return {dialog.GetDlgItemText(IDC_RESULT1), dialog.GetDlgItemText(IDC_RESULT2),
                dialog.GetDlgItemText(IDC_RESULT3), dialog.GetDlgItemText(IDC_FINAL)};
    }

    forms::RecordingHost host;
    dialogs::CTBeamFlangeDlg dialog{&host};
};

TEST_F(TBeamDialog, OpensWithDefaultsAndTheirResults) {
    EXPECT_EQ(dialog.GetTemplate().caption, "T型截面梁的翼缘有效宽度计算");
    const std::vector<std::pair<int, std::string>> defaults = {
        {IDC_L, "16.0"}, {IDC_D, "2.8"},  {IDC_B, "0.25"}, {IDC_BH, "0.45"},
        {IDC_HF, "0.15"}, {IDC_HH, "0.35"}, {IDC_W, "1.25"}};
    for (const auto& [id, text] : defaults) EXPECT_EQ(dialog.GetDlgItemText(id), text) << id;
    EXPECT_EQ(Results(), (Texts{"5.33", "2.80", "2.95", "2.80"}));
    for (int id : {IDC_INNER, IDC_SIMPLE, IDC_INNER_SPAN}) EXPECT_TRUE(dialog.IsDlgButtonChecked(id));
    for (int id : {IDC_OUTER, IDC_CONTINUOUS, IDC_END_SPAN, IDC_OVER_SUPPORT}) {
        EXPECT_FALSE(dialog.IsDlgButtonChecked(id));
    }
    for (int id : {IDC_INNER_SPAN, IDC_END_SPAN, IDC_OVER_SUPPORT, IDC_W, IDC_LABEL_W}) {
        EXPECT_FALSE(dialog.IsWindowEnabled(id)) << id;
    }
    for (int id : {IDC_RESULT1, IDC_RESULT2, IDC_RESULT3, IDC_FINAL}) {
        EXPECT_FALSE(dialog.IsWindowEnabled(id)) << id;
    }
}

TEST_F(TBeamDialog, SpanLabelCarriesItsHint) {
    ASSERT_NE(dialog.HintTool(), nullptr);
    EXPECT_TRUE(dialog.HintTool()->IsActive());
    ASSERT_EQ(dialog.HintTool()->Hints().size(), 1u);
    const std::string* hint = dialog.HintTool()->HintFor(IDC_LABEL_L);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(*hint, "单跨为计算跨径，支点时填跨径和的一半");
    EXPECT_TRUE(dialog.State(IDC_LABEL_L)->control->style & forms::kNotify);
}

TEST_F(TBeamDialog, InputBoxesDoNotScroll) {
    for (int id : {IDC_L, IDC_D, IDC_B, IDC_BH, IDC_HF, IDC_HH, IDC_W}) {
        EXPECT_TRUE(dialog.State(id)->control->style & forms::kNoAutoScroll) << id;
    }
}

struct TBeamCase {
    const char* name;
    std::vector<Step> steps;
    Texts results;  // 1048, 1049, 1050, 1051
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const TBeamCase& c, std::ostream* os) { *os << c.name; }

class TBeamCases : public TBeamDialog, public ::testing::WithParamInterface<TBeamCase> {};

TEST_P(TBeamCases, ShowsTheCandidatesAndTheWidth) {
    Apply(GetParam().steps);
    EXPECT_EQ(Results(), GetParam().results);
}

const Texts kDefaults = {"5.33", "2.80", "2.95", "2.80"};

INSTANTIATE_TEST_SUITE_P(
    Cases, TBeamCases,
    ::testing::Values(
        // Any input typed again as its default computes the defaults.
        TBeamCase{"SameSpan", {{IDC_L, "16.0"}}, kDefaults},
        TBeamCase{"SameSpacing", {{IDC_D, "2.8"}}, kDefaults},
        TBeamCase{"SameWeb", {{IDC_B, "0.25"}}, kDefaults},
        TBeamCase{"SameHaunch", {{IDC_BH, "0.45"}}, kDefaults},
        TBeamCase{"SameEndThickness", {{IDC_HF, "0.15"}}, kDefaults},
        TBeamCase{"SameRootThickness", {{IDC_HH, "0.35"}}, kDefaults},
        TBeamCase{"SameCantileverWidth", {{IDC_OUTER, {}}, {IDC_W, "1.25"}, {IDC_INNER, {}}},
                  kDefaults},
        // Inner girder by support and region.
        TBeamCase{"ContinuousInnerSpan", {{IDC_CONTINUOUS, {}}}, {"3.20", "2.80", "2.95", "2.80"}},
        TBeamCase{"ContinuousEndSpan", {{IDC_CONTINUOUS, {}}, {IDC_END_SPAN, {}}},
                  {"4.32", "2.80", "2.95", "2.80"}},
        TBeamCase{"ContinuousOverASupport", {{IDC_CONTINUOUS, {}}, {IDC_OVER_SUPPORT, {}}},
                  {"2.24", "2.80", "2.95", "2.24"}},
        TBeamCase{"SlabCandidateGoverns", {{IDC_D, "3.5"}}, {"5.33", "3.50", "2.95", "2.95"}},
        TBeamCase{"SpanCandidateGovernsShortSpan", {{IDC_L, "6"}}, {"2.00", "2.80", "2.95", "2.00"}},
        // Outer girder: half the inner width and web (1.525) plus the
        // smaller of 6 x mean cantilever thickness (1.5) and w (1.25); the
        // whole width compared with w alone would give 1.25.
        TBeamCase{"Outer", {{IDC_OUTER, {}}}, {"3.02", "2.77", "", "2.77"}},
        TBeamCase{"OuterThicknessGoverns", {{IDC_B, "0.3"}, {IDC_OUTER, {}}, {IDC_W, "5"}},
                  {"3.05", "6.55", "", "3.05"}},
        TBeamCase{"OuterNarrowCantilever", {{IDC_OUTER, {}}, {IDC_W, "0.5"}},
                  {"3.02", "2.02", "", "2.02"}},
        TBeamCase{"OuterOverASupport",
                  {{IDC_OUTER, {}}, {IDC_CONTINUOUS, {}}, {IDC_OVER_SUPPORT, {}}},
                  {"2.75", "2.50", "", "2.50"}},
        TBeamCase{"OuterWideCantileverDoesNotLimit",
                  {{IDC_OUTER, {}}, {IDC_HH, "5000"}, {IDC_W, "10000"}},
                  {"15001.97", "10001.52", "", "15001.97"}},
        TBeamCase{"InnerAgainShowsTheThirdCandidate", {{IDC_OUTER, {}}, {IDC_INNER, {}}},
                  kDefaults},
        // Input that is not a number.
        // A text that is no number, or not yet one, gives no widths.
        TBeamCase{"EmptySpanGivesNoWidths", {{IDC_L, ""}}, {"", "", "", ""}},
        TBeamCase{"TextGivesNoWidths", {{IDC_HF, "x"}}, {"", "", "", ""}},
        TBeamCase{"NegativeSpacing", {{IDC_D, "-1"}}, {"5.33", "-1.00", "2.95", "-1.00"}},
        TBeamCase{"SpacingBeyondADouble", {{IDC_D, "1e400"}}, {"", "", "", ""}},
        TBeamCase{"NanSpan", {{IDC_L, "nan"}}, {"", "", "", ""}}),
    [](const ::testing::TestParamInfo<TBeamCase>& info) { return std::string(info.param.name); });

TEST_F(TBeamDialog, RegionsOnlyForAContinuousGirderAndTheChoiceIsKept) {
    EXPECT_FALSE(dialog.UserClick(IDC_OVER_SUPPORT));
    EXPECT_EQ(Results()[0], "5.33");
    Apply({{IDC_CONTINUOUS, {}}});
    for (int id : {IDC_INNER_SPAN, IDC_END_SPAN, IDC_OVER_SUPPORT}) {
        EXPECT_TRUE(dialog.IsWindowEnabled(id)) << id;
    }
    Apply({{IDC_OVER_SUPPORT, {}}, {IDC_SIMPLE, {}}});
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_OVER_SUPPORT));
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_OVER_SUPPORT));
    EXPECT_EQ(Results(), kDefaults);
    Apply({{IDC_CONTINUOUS, {}}});
    EXPECT_EQ(Results(), (Texts{"2.24", "2.80", "2.95", "2.24"}));
}

TEST_F(TBeamDialog, CantileverWidthOnlyForAnOuterGirder) {
    EXPECT_FALSE(dialog.UserSetText(IDC_W, "2"));
    Apply({{IDC_OUTER, {}}});
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_W));
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_LABEL_W));
    Apply({{IDC_W, "0.8"}, {IDC_INNER, {}}});
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_W));
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_LABEL_W));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_W), "0.8");
    // The width typed before counts again with the outer girder.
    Apply({{IDC_OUTER, {}}});
    EXPECT_EQ(Results(), (Texts{"3.02", "2.33", "", "2.33"}));
}

TEST_F(TBeamDialog, EachEditConvertsOnlyItsOwnInput) {
    // A box whose text changed without its own notification keeps the value
    // it was last converted with when another box is edited.
    dialog.MutableState(IDC_D)->text = "3.5";
    Apply({{IDC_L, "16.0"}});
    EXPECT_EQ(Results(), kDefaults);
    Apply({{IDC_D, "3.5"}});
    EXPECT_EQ(Results(), (Texts{"5.33", "3.50", "2.95", "2.95"}));
}

}  // namespace
