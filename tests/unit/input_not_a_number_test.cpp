// A box whose text is no number: the model empties the results, names the
// box in a failed check, and recomputes once the box is a number again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/neg_moment_dlg.h"
#include "dialogs/registry.h"
#include "forms/description.h"
#include "forms/dialog.h"
#include "forms/dialog_host.h"
#include "res/neg_moment_template.h"

namespace {

using forms::InputState;
using namespace res::neg_moment;

class NegMomentInput : public ::testing::Test {
protected:
    void SetUp() override { dialog.Create(); }
    std::string Result() const { return dialog.GetDlgItemText(IDC_REDUCED_MOMENT); }

    forms::RecordingHost host;
    dialogs::CNegMomentDlg dialog{&host};
};

TEST_F(NegMomentInput, InvalidReactionEmptiesTheResultAndIsNamedUntilItIsANumber) {
    ASSERT_TRUE(dialog.UserSetText(IDC_REACTION, "abc"));
    EXPECT_EQ(Result(), "");
    EXPECT_EQ(dialog.InputStateOf(IDC_REACTION), InputState::Invalid);
    EXPECT_EQ(dialog.InputStateOf(IDC_MOMENT), InputState::Number);
    EXPECT_EQ(dialog.InputStateOf(IDC_REDUCED_MOMENT), InputState::NotInput);
    ASSERT_EQ(dialog.Messages().size(), 1u);
    const forms::DialogMessage& line = dialog.Messages()[0];
    ASSERT_TRUE(line.IsCheck());
    EXPECT_EQ(line.check.key, "input_R");
    EXPECT_EQ(line.check.status, calc::CheckStatus::Fail);
    EXPECT_EQ(line.check.clause, "");
    EXPECT_EQ(line.text, "「支反力」不是数字");
    EXPECT_EQ(line.severity, forms::MessageSeverity::Error);
    EXPECT_TRUE(host.messages.empty());  // a line of the dialog, not a message

    // Another box typed meanwhile is read all the same: the result that
    // comes back is that of both boxes as typed.
    ASSERT_TRUE(dialog.UserSetText(IDC_MOMENT, "3000"));
    EXPECT_EQ(Result(), "");
    EXPECT_EQ(dialog.Messages().size(), 1u);
    ASSERT_TRUE(dialog.UserSetText(IDC_REACTION, "5000"));
    EXPECT_EQ(Result(), "2700");
    EXPECT_TRUE(dialog.Messages().empty());
    EXPECT_EQ(dialog.InputStateOf(IDC_REACTION), InputState::Number);
}

TEST_F(NegMomentInput, NumberBeingTypedIsQuiet) {
    for (const char* partial : {"", "-", "+", ".", "1e"}) {
        ASSERT_TRUE(dialog.UserSetText(IDC_MOMENT, partial));
        EXPECT_EQ(dialog.InputStateOf(IDC_MOMENT), InputState::Partial) << partial;
        EXPECT_EQ(Result(), "") << partial;
        EXPECT_TRUE(dialog.Messages().empty()) << partial;
    }
    ASSERT_TRUE(dialog.UserSetText(IDC_MOMENT, "1e3"));
    EXPECT_EQ(Result(), "900");
    // A partial box beside an invalid one: only the invalid one is named.
    ASSERT_TRUE(dialog.UserSetText(IDC_MOMENT, "-"));
    ASSERT_TRUE(dialog.UserSetText(IDC_AXIS_HEIGHT, "1,5"));
    ASSERT_EQ(dialog.Messages().size(), 1u);
    EXPECT_EQ(dialog.Messages()[0].check.key, "input_h");
    EXPECT_EQ(dialog.Messages()[0].text, "「中心轴处高度」不是数字");
}

// Every calculator, in every mode it opens into by one click: a box typed
// "abc" empties every result box and is named; its text typed back gives
// back every control's text and the lines as they were.
TEST(InputNotANumber, EveryCalculatorEmptiesItsResultsAndRestoresThem) {
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        forms::RecordingHost probeHost;
        std::unique_ptr<forms::CDialog> probe = entry.create(&probeHost);
        probe->Create();
        std::vector<int> modes = {0};
        for (const forms::ControlState& state : probe->Controls()) {
            if (state.kind() == forms::ControlKind::Radio) modes.push_back(state.id());
        }
        for (int mode : modes) {
            forms::RecordingHost host;
            std::unique_ptr<forms::CDialog> dialog = entry.create(&host);
            dialog->Create();
            if (mode != 0) dialog->UserClick(mode);
            for (const forms::ControlState& input : dialog->Controls()) {
                if (dialog->InputStateOf(input.id()) != InputState::Number) continue;
                const std::string where = entry.name + " mode " + std::to_string(mode) +
                                          " box " + std::to_string(input.id());
                const std::string typed = input.text;
                // The state of the box's own text computed (some dialogs
                // open with their defaults parsed, not computed).
                ASSERT_TRUE(dialog->UserSetText(input.id(), typed)) << where;
                std::vector<std::string> before;
                for (const forms::ControlState& state : dialog->Controls()) {
                    before.push_back(state.text);
                }
                const std::vector<forms::DialogMessage> linesBefore = dialog->Messages();

                ASSERT_TRUE(dialog->UserSetText(input.id(), "abc")) << where;
                if (dialog->GetDlgItemText(input.id()) != "abc") {
                    // A count box whose dialog writes back the count it read
                    // ("0"): the box shows the number the dialog goes on with.
                    ASSERT_TRUE(dialog->UserSetText(input.id(), typed)) << where;
                    continue;
                }
                EXPECT_EQ(dialog->InputStateOf(input.id()), InputState::Invalid) << where;
                for (const forms::ControlState& state : dialog->Controls()) {
                    // An input that a mode disables keeps its text.
                    const forms::Quantity* quantity =
                        dialog->GetDescription() != nullptr
                            ? dialog->GetDescription()->Find(state.control->key)
                            : nullptr;
                    const bool describedInput =
                        quantity != nullptr && quantity->role == forms::QuantityRole::Input;
                    if (state.kind() == forms::ControlKind::Edit && !describedInput &&
                        (state.control->style & (forms::kDisabled | forms::kReadOnly)) &&
                        dialog->InputStateOf(state.id()) == InputState::NotInput) {
                        EXPECT_EQ(state.text, "") << where << ": result " << state.id();
                    }
                }
                ASSERT_EQ(dialog->Messages().size(), 1u) << where;
                EXPECT_EQ(dialog->Messages()[0].check.key, "input_" + input.control->key)
                    << where;

                ASSERT_TRUE(dialog->UserSetText(input.id(), typed)) << where;
                for (size_t i = 0; i < before.size(); ++i) {
                    EXPECT_EQ(dialog->Controls()[i].text, before[i])
                        << where << ": control " << dialog->Controls()[i].id();
                }
                EXPECT_EQ(dialog->Messages(), linesBefore) << where;
            }
        }
    }
}

// A dialog with a description: only its Input and Both boxes are judged,
// a box of free text never, and a described input keeps its text while
// its mode disables it.
TEST(InputNotANumber, TheDescriptionSaysWhichBoxesAreNumberInputs) {
    using namespace forms;
    const DialogTemplate dialogTemplate{
        900, "t", 100, 100,
        {
            Label("跨径", {0, 0, 10, 10}),
            Edit(11, {0, 0, 10, 10}, kNoStyle, "l"),
            Label("备注", {0, 0, 10, 10}),
            Edit(12, {0, 0, 10, 10}, kNoStyle, "note"),
            Edit(13, {0, 0, 10, 10}, kDisabled, "b"),
            Edit(14, {0, 0, 10, 10}, kNoStyle, "x"),
            Edit(15, {0, 0, 10, 10}, kDisabled, "w"),
            Edit(16, {0, 0, 10, 10}, kNumber, "n"),
        }};
    Description description{{
        {"l", QuantityRole::Input, "l", "计算跨径", "m", "", "", ""},
        {"note", QuantityRole::Input, "", "备注", "", "", "", "", true},
        {"b", QuantityRole::Input, "b", "宽度", "m", "", "", ""},
        {"x", QuantityRole::Result, "x", "受压区高度", "m", "", "%0.3f", ""},
        {"w", QuantityRole::Both, "s", "间距", "mm", "", "%0.0f", ""},
        {"n", QuantityRole::Both, "n", "根数", "", "根数", "%d", ""},
    }};
    RecordingHost host;
    CDialog dialog(dialogTemplate, &host, &description);
    dialog.Create();
    dialog.SetDlgItemText(13, "1.2");
    dialog.SetDlgItemText(14, "0.120");
    dialog.SetDlgItemText(15, "150");
    EXPECT_EQ(dialog.InputStateOf(14), InputState::NotInput);  // a Result, though enabled

    ASSERT_TRUE(dialog.UserSetText(12, "见图纸"));
    EXPECT_EQ(dialog.InputStateOf(12), InputState::NotInput);
    EXPECT_TRUE(dialog.Messages().empty());
    ASSERT_TRUE(dialog.UserSetText(16, "2.5"));  // a count is read whole as an integer
    EXPECT_EQ(dialog.InputStateOf(16), InputState::Invalid);
    ASSERT_TRUE(dialog.UserSetText(11, "12abc"));
    ASSERT_EQ(dialog.Messages().size(), 2u);
    EXPECT_EQ(dialog.Messages()[0].text, "「计算跨径」不是数字");  // the label of the table
    EXPECT_EQ(dialog.Messages()[0].check.symbol, "l");
    EXPECT_EQ(dialog.Messages()[1].check.key, "input_n");
    EXPECT_EQ(dialog.GetDlgItemText(13), "1.2");  // an input, disabled in this mode
    EXPECT_EQ(dialog.GetDlgItemText(14), "");
    EXPECT_EQ(dialog.GetDlgItemText(15), "");
    EXPECT_EQ(dialog.GetDlgItemText(12), "见图纸");
}

}  // namespace
