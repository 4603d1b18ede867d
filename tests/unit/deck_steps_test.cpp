// The recorded steps of the deck and girder calculators (support moment,
// slab width, T-beam and box-girder flange widths): the numbers the boxes
// show, in every mode, and the notes naming the branch each case takes.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dialogs/box_flange_dlg.h"
#include "dialogs/neg_moment_dlg.h"
#include "dialogs/slab_dlg.h"
#include "dialogs/tbeam_dlg.h"
#include "report_steps_support.h"
#include "res/box_flange_template.h"
#include "res/neg_moment_template.h"
#include "res/slab_template.h"
#include "res/tbeam_template.h"

namespace {

// What a user does: types a text, or clicks when there is none.
struct Action {
    int id;
    const char* text = nullptr;
};

struct StepsCase {
    const char* name;
    std::vector<Action> actions;
    std::vector<std::string> notes;  // each is part of some step's note
};

void PrintTo(const StepsCase& steps, std::ostream* out) {
    *out << steps.name;
}

std::string CaseName(const ::testing::TestParamInfo<StepsCase>& info) {
    return info.param.name;
}

void Apply(forms::CDialog& dialog, const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        if (action.text) {
            ASSERT_TRUE(dialog.UserSetText(action.id, action.text)) << action.id;
        } else {
            ASSERT_TRUE(dialog.UserClick(action.id)) << action.id;
        }
    }
}

std::string AllNotes(const std::vector<calc::Step>& steps) {
    std::string notes;
    for (const calc::Step& step : steps) notes += step.note + "\n";
    return notes;
}

const calc::Step* StepOf(const std::vector<calc::Step>& steps, const std::string& key) {
    const calc::Step* last = nullptr;
    for (const calc::Step& step : steps) {
        if (step.key == key && step.HasValue()) last = &step;
    }
    return last;
}

// The steps match the boxes, name the branches expected, put numbers into
// every formula, and come out the same when recorded again.
void ExpectSteps(forms::CDialog& dialog, const StepsCase& steps) {
    Apply(dialog, steps.actions);
    const std::vector<calc::Step> recorded = tavrin_test::ExpectStepsMatchResults(dialog);
    ASSERT_FALSE(recorded.empty());
    const std::string notes = AllNotes(recorded);
    for (const std::string& note : steps.notes) {
        EXPECT_NE(notes.find(note), std::string::npos) << "no note names: " << note << "\n"
                                                       << notes;
    }
    std::map<std::string, int> resultSteps;  // the steps that give each result shown: one
    for (const calc::Step& step : recorded) {
        if (!step.key.empty() && step.HasValue()) {
            EXPECT_EQ(++resultSteps[step.key], 1) << step.key;
        }
        EXPECT_FALSE(step.clause.empty()) << step.symbol;
        if (!step.formula.empty()) {
            EXPECT_FALSE(step.substituted.empty()) << step.symbol;
        }
        if (!step.HasValue() && step.formula.empty()) {
            EXPECT_FALSE(step.note.empty()) << "a step without value, formula or note";
        }
    }
    const std::vector<calc::Step> again = dialog.RecordSteps();
    ASSERT_EQ(again.size(), recorded.size());
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].substituted, recorded[i].substituted);
        EXPECT_EQ(again[i].note, recorded[i].note);
    }
}

// --- the support moment -------------------------------------------------------

class NegMomentSteps : public ::testing::TestWithParam<StepsCase> {
protected:
    void SetUp() override { dialog.Create(); }
    forms::RecordingHost host;
    dialogs::CNegMomentDlg dialog{&host};
};

TEST_P(NegMomentSteps, MatchTheResultAndNameTheFloor) {
    ExpectSteps(dialog, GetParam());
}

using namespace res::neg_moment;
INSTANTIATE_TEST_SUITE_P(
    Cases, NegMomentSteps,
    ::testing::Values(
        StepsCase{"Defaults", {}, {"M − M′ = 2220.0 ≥ 0.9M = 2115.0：取 Me = M − M′"}},
        StepsCase{"LargeReactionTakesTheFloor",
                  {{IDC_REACTION, "5000"}},
                  {"M − M′ = 1850.0 < 0.9M = 2115.0", "取 Me = 0.9M"}},
        StepsCase{"NoSpreadWidthTakesTheFloor",
                  {{IDC_SUPPORT_WIDTH, "0"}, {IDC_AXIS_HEIGHT, "0"}},
                  {"a = 0，M − M′ 无定值：取 Me = 0.9M"}}),
    CaseName);

TEST(NegMomentStepsText, PutTheDefaultsIntoTheFormulas) {
    forms::RecordingHost host;
    dialogs::CNegMomentDlg dialog{&host};
    dialog.Create();
    const std::vector<calc::Step> steps = dialog.RecordSteps();
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].substituted, "0.2 + 2 × 0.3");
    EXPECT_EQ(steps[1].substituted, "1300/0.8");
    EXPECT_EQ(steps[2].symbol, "M′");
    EXPECT_EQ(steps[2].substituted, "1625 × 0.8^2/8");
    EXPECT_DOUBLE_EQ(steps[2].value, 130);
    EXPECT_EQ(steps[3].key, "Me");
    EXPECT_EQ(steps[3].substituted, "2350 − 130");
    EXPECT_EQ(steps[3].clause, "JTG D62-2004 4.2");
}

// --- the slab ---------------------------------------------------------------

class SlabSteps : public ::testing::TestWithParam<StepsCase> {
protected:
    void SetUp() override { dialog.Create(); }
    forms::RecordingHost host;
    dialogs::CSlabWidthDlg dialog{&host};
};

TEST_P(SlabSteps, MatchTheResultsAndNameThePositionCase) {
    ExpectSteps(dialog, GetParam());
}

namespace slab = res::slab;
INSTANTIATE_TEST_SUITE_P(
    Cases, SlabSteps,
    ::testing::Values(
        // the dialog opens with texts it did not compute: the first click computes them
        StepsCase{"MiddleSeveralWheels",
                  {{slab::IDC_MIDDLE}},
                  {"跨径中部", "按多个车轮计", "不小于 2l/3 + d = 4.00 m：取此值"}},
        StepsCase{"MiddleSingleWheel", {{slab::IDC_D, "0.001"}}, {"≤ 0.001 m：按单个车轮计"}},
        StepsCase{"MiddleLongSpanTakesTheFloor",
                  {{slab::IDC_L, "9"}},
                  {"a_1 + 2h + l/3 + d = 6.60 m < 2l/3 + d：取下限 2l/3 + d"}},
        StepsCase{"NearTheSupport",
                  {{slab::IDC_SUPPORT}},
                  {"车轮靠近板的支承处", "不大于跨中分布宽度 4.10 m：取此值"}},
        StepsCase{
            "OnTheSupport", {{slab::IDC_SUPPORT}, {slab::IDC_X, "0"}}, {"车轮作用在板的支承处"}},
        StepsCase{"NearTheSupportTakesTheMiddle",
                  {{slab::IDC_SUPPORT}, {slab::IDC_X, "2.0"}},
                  {"a1 + 2h + t + 2x = 4.75 m > 跨中分布宽度：取跨中分布宽度"}},
        StepsCase{
            "Cantilever", {{slab::IDC_CANTILEVER}}, {"悬臂处", "c = 0.80 m ≤ 2.5 m：本条适用"}},
        StepsCase{"CantileverBeyondTheRule",
                  {{slab::IDC_CANTILEVER}, {slab::IDC_X, "2.3"}},
                  {"c = 2.60 m > 2.5 m：超出本条分布宽度的适用范围"}}),
    CaseName);

TEST(SlabStepsText, AtOpeningGiveTheNumbersOfTheDefaultTexts) {
    // "1.0" and "4.1" stand in the boxes uncomputed; the steps compute them.
    forms::RecordingHost host;
    dialogs::CSlabWidthDlg dialog{&host};
    dialog.Create();
    const std::vector<calc::Step> steps = dialog.RecordSteps();
    ASSERT_NE(StepOf(steps, "b"), nullptr);
    ASSERT_NE(StepOf(steps, "a"), nullptr);
    EXPECT_DOUBLE_EQ(StepOf(steps, "b")->value, 1.0);
    EXPECT_EQ(StepOf(steps, "b")->substituted, "0.6 + 2 × 0.2");
    EXPECT_DOUBLE_EQ(StepOf(steps, "a")->value, 4.1);
    EXPECT_EQ(StepOf(steps, "a")->substituted, "0.2 + 2 × 0.2 + 1.5/3 + 3");
    EXPECT_EQ(dialog.GetDlgItemText(slab::IDC_A), "4.1");
}

// --- the T-beam ---------------------------------------------------------------

class TBeamSteps : public ::testing::TestWithParam<StepsCase> {
protected:
    void SetUp() override { dialog.Create(); }
    forms::RecordingHost host;
    dialogs::CTBeamFlangeDlg dialog{&host};
};

TEST_P(TBeamSteps, MatchTheResultsAndNameTheGoverningCandidate) {
    ExpectSteps(dialog, GetParam());
}

namespace tbeam = res::tbeam;
INSTANTIATE_TEST_SUITE_P(
    Cases, TBeamSteps,
    ::testing::Values(
        StepsCase{"Defaults", {}, {"简支梁：取计算跨径的1/3", "由梁间距控制"}},
        StepsCase{"ContinuousInnerSpan", {{tbeam::IDC_CONTINUOUS}}, {"中间跨正弯矩区段"}},
        StepsCase{"ContinuousEndSpan",
                  {{tbeam::IDC_CONTINUOUS}, {tbeam::IDC_END_SPAN}},
                  {"边跨正弯矩区段"}},
        StepsCase{"OverASupport",
                  {{tbeam::IDC_CONTINUOUS}, {tbeam::IDC_OVER_SUPPORT}},
                  {"负弯矩区段", "由跨径控制"}},
        StepsCase{"SlabGoverns", {{tbeam::IDC_D, "3.5"}}, {"由承托与板厚控制"}},
        StepsCase{"OuterCantileverGoverns",
                  {{tbeam::IDC_OUTER}},
                  {"外梁翼缘", "内梁翼缘有效宽度", "由悬臂宽度控制"}},
        StepsCase{
            "OuterThicknessGoverns", {{tbeam::IDC_OUTER}, {tbeam::IDC_W, "5"}}, {"由悬臂板厚控制"}},
        StepsCase{"OuterUnlimitedCantilever",
                  {{tbeam::IDC_OUTER}, {tbeam::IDC_W, "10000"}},
                  {"悬臂宽度不控制"}}),
    CaseName);

TEST(TBeamStepsText, NameTheInnerCandidatesOfAnOuterGirderApart) {
    forms::RecordingHost host;
    dialogs::CTBeamFlangeDlg dialog{&host};
    dialog.Create();
    ASSERT_TRUE(dialog.UserClick(tbeam::IDC_OUTER));
    const std::vector<calc::Step> steps = dialog.RecordSteps();
    // the inner width is an input of the outer one, not a result shown
    for (const calc::Step& step : steps) {
        if (step.symbol.find("内") != std::string::npos) {
            EXPECT_TRUE(step.key.empty()) << step.symbol;
        }
    }
    ASSERT_NE(StepOf(steps, "r1"), nullptr);
    EXPECT_EQ(StepOf(steps, "r1")->substituted, "(2.8 + 0.25)/2 + 3 × (0.35 + 0.15)");
    EXPECT_EQ(StepOf(steps, "r3"), nullptr);  // an outer girder has no third candidate
}

// --- the box girder -----------------------------------------------------------

class BoxSteps : public ::testing::TestWithParam<StepsCase> {
protected:
    void SetUp() override { dialog.Create(); }
    forms::RecordingHost host;
    dialogs::CBoxFlangeDlg dialog{&host};
};

TEST_P(BoxSteps, MatchTheResultsAndNameTheChartReading) {
    ExpectSteps(dialog, GetParam());
}

namespace box = res::box_flange;
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxSteps,
    ::testing::Values(
        StepsCase{"Defaults",
                  {},
                  {"简支梁",
                   "bi/lf = 0.11856：在 ρf 曲线的 A(0.100, 0.920)、B(0.125, 0.875) 两点间线性内插",
                   "bi ≤ 0.25l = 4.85 m：边支点过渡段取 bi", "仅用于连续梁", "过渡段内 ρ"}},
        StepsCase{"ContinuousEndSpan", {{box::IDC_CONTINUOUS}}, {"连续梁边跨", "中间支点"}},
        StepsCase{"ContinuousMiddleSpan",
                  {{box::IDC_CONTINUOUS}, {box::IDC_MIDDLE_SPAN}},
                  {"连续梁中跨", "中跨无边支点"}},
        StepsCase{"Cantilever", {{box::IDC_CANTILEVER}, {box::IDC_L, "10"}}, {"悬臂梁"}},
        StepsCase{"NarrowFlangeIsNotReduced", {{box::IDC_L, "100"}}, {"< 0.05：不折减"}},
        StepsCase{
            "FirstPointOfTheCurve", {{box::IDC_L, "46"}}, {"bi/lf = 0.05000：取 ρf 曲线的首点"}},
        StepsCase{"WideFlangeTakesTheFixedWidths",
                  {{box::IDC_L, "3"}},
                  {"超出 ρf 曲线", "跨中有效宽度取 0.173lf", "支点有效宽度取 0.104ls",
                   "m > 0.25l：边支点过渡段取 0.25l"}},
        StepsCase{"InterpolationAtTheEnd", {{box::IDC_POS, "2.3"}}, {"s 自 ρs 端量起"}},
        StepsCase{"NoTransitionLength", {{box::IDC_TOTAL, "0"}}, {"跨中有效宽度"}}),
    CaseName);

TEST(BoxStepsText, InterpolateWithTheNumbersOfTheTool) {
    forms::RecordingHost host;
    dialogs::CBoxFlangeDlg dialog{&host};
    dialog.Create();
    std::vector<calc::Step> steps = dialog.RecordSteps();
    ASSERT_NE(StepOf(steps, "rho"), nullptr);
    EXPECT_EQ(StepOf(steps, "rho")->substituted, "0.655619 + 1/2.3 × (0.886598 − 0.655619)");
    ASSERT_TRUE(dialog.UserSetText(box::IDC_TOTAL, "0"));
    steps = dialog.RecordSteps();
    EXPECT_EQ(StepOf(steps, "rho"), nullptr);  // no segment, no interpolation
}

}  // namespace
