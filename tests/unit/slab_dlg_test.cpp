#include <gtest/gtest.h>

#include <optional>

#include "dialogs/slab_dlg.h"
#include "res/slab_template.h"

namespace {

using namespace res::slab;

// A user's step: a text typed into a box, or a click when there is no text.
struct Step {
    int id;
    std::optional<std::string> text;
};

class SlabDialog : public ::testing::Test {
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
    std::string B() const { return dialog.GetDlgItemText(IDC_B); }
    std::string A() const { return dialog.GetDlgItemText(IDC_A); }

    forms::RecordingHost host;
    dialogs::CSlabWidthDlg dialog{&host};
};

TEST_F(SlabDialog, OpensInTheMiddleOfTheSpanWithDefaultsNotComputed) {
    EXPECT_EQ(dialog.GetTemplate().caption, "整体单向板荷载分布宽度计算");
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_MIDDLE));
    EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_SUPPORT));
    EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_CANTILEVER));
    const std::vector<std::pair<int, std::string>> defaults = {
        {IDC_L, "1.5"}, {IDC_H, "0.2"}, {IDC_T, "0.15"}, {IDC_D, "3.0"},
        {IDC_X, "0.5"}, {IDC_B1, "0.6"}, {IDC_A1, "0.2"}};
    for (const auto& [id, text] : defaults) EXPECT_EQ(dialog.GetDlgItemText(id), text) << id;
    EXPECT_EQ(B(), "1.0");
    EXPECT_EQ(A(), "4.1");
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_B));
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_A));
    EXPECT_EQ(dialog.HintTool(), nullptr);
}

struct SlabCase {
    const char* name;
    std::vector<Step> steps;
    std::string b;
    std::string a;
    size_t messages;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const SlabCase& c, std::ostream* os) { *os << c.name; }

class SlabCases : public SlabDialog, public ::testing::WithParamInterface<SlabCase> {};

TEST_P(SlabCases, ShowsTheWidths) {
    Apply(GetParam().steps);
    EXPECT_EQ(B(), GetParam().b);
    EXPECT_EQ(A(), GetParam().a);
    EXPECT_EQ(host.messages.size(), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlabCases,
    ::testing::Values(
        // Any input typed again as its default computes the defaults.
        SlabCase{"SameSpan", {{IDC_L, "1.5"}}, "1.00", "4.10", 0},
        SlabCase{"SamePavement", {{IDC_H, "0.2"}}, "1.00", "4.10", 0},
        SlabCase{"SameSpacing", {{IDC_D, "3.0"}}, "1.00", "4.10", 0},
        SlabCase{"SameB1", {{IDC_B1, "0.6"}}, "1.00", "4.10", 0},
        SlabCase{"SameA1", {{IDC_A1, "0.2"}}, "1.00", "4.10", 0},
        SlabCase{"ClickingTheCheckedPositionComputes", {{IDC_MIDDLE, {}}}, "1.00", "4.10", 0},
        // Middle of the span.
        SlabCase{"SingleWheel", {{IDC_D, "0"}}, "1.00", "1.10", 0},
        SlabCase{"SpacingOfOneMillimetreIsASingleWheel", {{IDC_D, "0.001"}}, "1.00", "1.10", 0},
        SlabCase{"LongSpanTwoThirdsPlusSpacing", {{IDC_L, "9"}}, "1.00", "9.00", 0},
        SlabCase{"SingleWheelLongSpanTwoThirds", {{IDC_D, "0"}, {IDC_L, "9"}}, "1.00", "6.00", 0},
        SlabCase{"ContactLengthWidensB", {{IDC_B1, "0.8"}}, "1.20", "4.10", 0},
        // At the support.
        SlabCase{"Support", {{IDC_SUPPORT, {}}}, "1.00", "1.75", 0},
        SlabCase{"OnTheSupport", {{IDC_SUPPORT, {}}, {IDC_X, "0"}}, "1.00", "0.75", 0},
        SlabCase{"NearTheSupportBelowTheMiddle", {{IDC_SUPPORT, {}}, {IDC_X, "1.5"}}, "1.00",
                 "3.75", 0},
        // Not wider than the same wheel in the middle of the span (4.75
        // without the bound).
        SlabCase{"FarFromTheSupportTakesTheMiddle", {{IDC_SUPPORT, {}}, {IDC_X, "2.0"}}, "1.00",
                 "4.10", 0},
        // The bound follows the span typed before the box was disabled.
        SlabCase{"BoundUsesTheDisabledSpan", {{IDC_L, "9"}, {IDC_SUPPORT, {}}, {IDC_X, "2.0"}},
                 "1.00", "4.75", 0},
        SlabCase{"BoundOfASingleWheel", {{IDC_D, "0"}, {IDC_SUPPORT, {}}, {IDC_X, "2.0"}}, "1.00",
                 "1.10", 0},
        // On the cantilever.
        SlabCase{"Cantilever", {{IDC_CANTILEVER, {}}}, "1.00", "2.20", 0},
        SlabCase{"CantileverBeyondTwoAndAHalfMetres", {{IDC_CANTILEVER, {}}, {IDC_X, "2.3"}},
                 "1.00", "5.80", 1},
        SlabCase{"EveryRecomputationWarnsAgain",
                 {{IDC_CANTILEVER, {}}, {IDC_X, "2.3"}, {IDC_H, "0.2"}, {IDC_CANTILEVER, {}}},
                 "1.00", "5.80", 3},
        SlabCase{"CantileverAtTheLimitDoesNotWarn",
                 {{IDC_CANTILEVER, {}}, {IDC_A1, "0"}, {IDC_H, "0"}, {IDC_X, "2.5"}}, "0.60",
                 "5.00", 0},
        SlabCase{"WarningStopsOnLeavingTheCantilever",
                 {{IDC_CANTILEVER, {}}, {IDC_X, "2.3"}, {IDC_MIDDLE, {}}}, "1.00", "4.10", 1},
        // Input that is not a number.
        SlabCase{"EmptyPavementGivesNoWidths", {{IDC_H, ""}}, "", "", 0},
        SlabCase{"TextGivesNoWidths", {{IDC_B1, "abc"}}, "", "", 0},
        SlabCase{"HalfTypedNumber", {{IDC_B1, "1."}}, "1.40", "4.10", 0},
        SlabCase{"NegativeSpacingIsASingleWheel", {{IDC_D, "-3"}}, "1.00", "1.10", 0},
        SlabCase{"SpanBeyondADoubleGivesNoWidths", {{IDC_L, "1e400"}}, "", "", 0},
        SlabCase{"NanGivesNoWidths", {{IDC_H, "nan"}}, "", "", 0}),
    [](const ::testing::TestParamInfo<SlabCase>& info) { return std::string(info.param.name); });

TEST_F(SlabDialog, CantileverWarningTextAndItsPlaceBeforeTheResults) {
    // The box appears while the results still show the previous values.
    struct WatchingHost : forms::RecordingHost {
        void ShowMessage(const forms::Message& message) override {
            RecordingHost::ShowMessage(message);
            if (watched != nullptr) aWhileShown = watched->GetDlgItemText(IDC_A);
        }
        const forms::CDialog* watched = nullptr;
        std::string aWhileShown;
    } watching;
    dialogs::CSlabWidthDlg watchedDialog{&watching};
    watchedDialog.Create();
    watching.watched = &watchedDialog;
    watchedDialog.UserClick(IDC_CANTILEVER);
    watchedDialog.UserSetText(IDC_X, "2.3");
    ASSERT_EQ(watching.MessageTexts(), std::vector<std::string>{kMessageCantilever});
    EXPECT_EQ(watching.messages[0].text, "C值已超过2.5m!");
    EXPECT_EQ(watching.messages[0].title, watching.ApplicationName());
    EXPECT_EQ(watching.aWhileShown, "2.20");
    EXPECT_EQ(watchedDialog.GetDlgItemText(IDC_A), "5.80");
}

struct PositionCase {
    int radio;
    bool span;       // l and d with their labels
    bool thickness;  // t with its label
    bool distance;   // x with its label
    const char* xLabel;
};

TEST_F(SlabDialog, EachPositionEnablesItsInputsAndNamesX) {
    const PositionCase cases[] = {
        {IDC_SUPPORT, false, true, true, "距支点距离 x (m)"},
        {IDC_CANTILEVER, false, false, true, "距底板边距 x (m)"},
        {IDC_MIDDLE, true, false, false, "距支点距离 x (m)"},
    };
    auto check = [this](const PositionCase& c) {
        SCOPED_TRACE(c.radio);
        EXPECT_EQ(dialog.IsWindowEnabled(IDC_L), c.span);
        EXPECT_EQ(dialog.IsWindowEnabled(IDC_LABEL_L), c.span);
        EXPECT_EQ(dialog.IsWindowEnabled(IDC_D), c.span);
        EXPECT_EQ(dialog.IsWindowEnabled(IDC_LABEL_D), c.span);
        EXPECT_EQ(dialog.IsWindowEnabled(IDC_T), c.thickness);
        EXPECT_EQ(dialog.IsWindowEnabled(IDC_LABEL_T), c.thickness);
        EXPECT_EQ(dialog.IsWindowEnabled(IDC_X), c.distance);
        EXPECT_EQ(dialog.IsWindowEnabled(IDC_LABEL_X), c.distance);
        EXPECT_EQ(dialog.LabelFor(IDC_X), c.xLabel);
        for (int id : {IDC_H, IDC_LABEL_H, IDC_B1, IDC_A1}) EXPECT_TRUE(dialog.IsWindowEnabled(id));
    };
    check(PositionCase{IDC_MIDDLE, true, false, false, "距支点距离 x (m)"});  // as opened
    for (const PositionCase& c : cases) {
        ASSERT_TRUE(dialog.UserClick(c.radio));
        EXPECT_TRUE(dialog.IsDlgButtonChecked(c.radio));
        check(c);
    }
}

TEST_F(SlabDialog, DisabledBoxesCannotBeTypedAndKeepTheirTexts) {
    Apply({{IDC_L, "9"}, {IDC_D, "0"}, {IDC_SUPPORT, {}}});
    EXPECT_FALSE(dialog.UserSetText(IDC_L, "2"));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_L), "9");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_D), "0");
    Apply({{IDC_X, "0.7"}, {IDC_MIDDLE, {}}});
    EXPECT_EQ(dialog.GetDlgItemText(IDC_X), "0.7");
    EXPECT_EQ(A(), "6.00");  // l = 9, one wheel
}

TEST_F(SlabDialog, ResultBoxesCannotBeTyped) {
    EXPECT_FALSE(dialog.UserSetText(IDC_A, "1"));
    EXPECT_FALSE(dialog.UserSetText(IDC_B, "1"));
    EXPECT_EQ(A(), "4.1");
}

}  // namespace
