#include <gtest/gtest.h>

#include "dialogs/neg_moment_dlg.h"
#include "res/neg_moment_template.h"

namespace {

using namespace res::neg_moment;

class NegMomentDialog : public ::testing::Test {
protected:
    void SetUp() override { dialog.Create(); }
    std::string Result() const { return dialog.GetDlgItemText(IDC_REDUCED_MOMENT); }

    forms::RecordingHost host;
    dialogs::CNegMomentDlg dialog{&host};
};

TEST_F(NegMomentDialog, OpensWithDefaultsAndTheirResult) {
    EXPECT_EQ(dialog.GetDlgItemText(IDC_MOMENT), "2350");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_SUPPORT_WIDTH), "0.2");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_REACTION), "1300.0");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_AXIS_HEIGHT), "0.3");
    EXPECT_EQ(Result(), "2220");
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_REDUCED_MOMENT));
}

struct EditCase {
    const char* name;
    std::vector<std::pair<int, std::string>> edits;
    std::string expected;
};

void PrintTo(const EditCase& edit, std::ostream* out) { *out << edit.name; }

class NegMomentEdits : public NegMomentDialog, public ::testing::WithParamInterface<EditCase> {};

TEST_P(NegMomentEdits, RecomputesOnEveryEdit) {
    for (const auto& [id, text] : GetParam().edits) ASSERT_TRUE(dialog.UserSetText(id, text));
    EXPECT_EQ(Result(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NegMomentEdits,
    ::testing::Values(
        EditCase{"SameValueRecomputes", {{IDC_MOMENT, "2350"}}, "2220"},
        EditCase{"LargeReactionTakesTheFloor", {{IDC_REACTION, "5000"}}, "2115"},
        EditCase{"ZeroSpreadWidthTakesTheFloor",
                 {{IDC_SUPPORT_WIDTH, "0"}, {IDC_AXIS_HEIGHT, "0"}}, "2115"},
        EditCase{"NoReactionNoReduction", {{IDC_REACTION, "0"}}, "2350"},
        // A moment not typed yet, or no number, gives no result.
        EditCase{"EmptyMomentGivesNoResult", {{IDC_MOMENT, ""}}, ""},
        EditCase{"NegativeMomentTakesTheFloor", {{IDC_MOMENT, "-100"}}, "-90"},
        EditCase{"HalfTypedNumber", {{IDC_MOMENT, "2."}}, "2"},
        EditCase{"LoneMinusSign", {{IDC_MOMENT, "-"}}, ""},
        EditCase{"MomentBeyondADouble", {{IDC_MOMENT, "1e400"}}, ""},
        EditCase{"NanIsNoMoment", {{IDC_MOMENT, "nan"}}, ""}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST_F(NegMomentDialog, EachEditConvertsOnlyItsOwnInput) {
    // Typed text of another box is not re-read: a box changed behind the
    // handler's back keeps the value it was last converted with.
    dialog.UserSetText(IDC_REACTION, "5000");
    EXPECT_EQ(Result(), "2115");
    dialog.UserSetText(IDC_MOMENT, "3000");
    EXPECT_EQ(Result(), "2700");
}

TEST_F(NegMomentDialog, ResultBoxCannotBeTyped) {
    EXPECT_FALSE(dialog.UserSetText(IDC_REDUCED_MOMENT, "1"));
    EXPECT_EQ(Result(), "2220");
}

TEST_F(NegMomentDialog, EnterReadsAllBoxesAndCloses) {
    dialog.UserPressEnter();
    EXPECT_EQ(dialog.EndResult(), forms::IDOK);
    dialogs::CNegMomentDlg reopened{&host};
    reopened.Create();
    EXPECT_EQ(reopened.GetDlgItemText(IDC_MOMENT), "2350");
}

}  // namespace
