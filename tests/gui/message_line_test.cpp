// The calculators' messages show in the dialog, not in modal boxes that take
// the keyboard: keys typed one by one all reach the box being typed in.
#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/registry.h"
#include "dialogs/shear_dlg.h"
#include "gui_test_support.h"
#include "res/neg_moment_template.h"
#include "res/shear_template.h"
#include "shell/form_view.h"
#include "shell/message_area.h"
#include "shell/wx_dialog_host.h"
#include "shell/wx_text.h"

namespace {

using namespace res::shear;

class ShearMessageLine : public ::testing::Test {
protected:
    void SetUp() override {
        model = std::make_unique<dialogs::CShearDlg>(&shell::DialogHostInstance());
        model->Create();
        view = new shell::FormView(nullptr, *model);
        view->Show();
        view->Raise();
        gui_test::Pump(100);
    }
    void TearDown() override {
        view->Destroy();
        gui_test::Pump(10);
    }
    wxTextCtrl* Edit(int id) { return dynamic_cast<wxTextCtrl*>(view->Widget(id)); }

    // Types the keys one by one into the box, its text selected first, as a
    // person replaces a value. The keys come from a timer, so that they keep
    // coming while a modal box, if one opened, runs its loop; boxes are
    // counted and ended after the last key.
    void TypeInto(int id, const std::string& keys) {
        wxTextCtrl* edit = Edit(id);
        edit->SetFocus();
        edit->SelectAll();
        gui_test::Pump(50);
        wxUIActionSimulator input;
        size_t step = 0;
        bool done = false;
        wxTimer typist;
        linesAfterKey.clear();
        typist.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (step > 0 && step <= keys.size()) linesAfterKey.push_back(Lines());
            if (step < keys.size()) {
                input.Char(keys[step]);
            } else if (step < keys.size() + 3) {
                for (wxWindow* window : wxTopLevelWindows) {
                    auto* dialog = dynamic_cast<wxDialog*>(window);
                    if (dialog != nullptr && dialog != view && dialog->IsModal()) {
                        ++modalBoxes;
                        dialog->EndModal(wxID_OK);
                    }
                }
            } else {
                typist.Stop();
                done = true;
            }
            ++step;
        });
        typist.Start(150);
        gui_test::PumpUntil([&] { return done; }, 10000);
        gui_test::Pump(50);
    }

    using Lines_ = std::vector<std::pair<std::string, wxColour>>;
    // The lines of the messages; the checks listed beside them (a rule that
    // holds, a ratio against its minimum) are left out.
    Lines_ Lines() const {
        static const std::vector<std::string> messages = {
            kMsgShareTooLow, kMsgDetailingOnly, kMsgEnlargeSection, kMsgSectionTooSmall};
        Lines_ lines;
        if (view->MessageLine() == nullptr) return lines;
        for (const auto& line : view->MessageLine()->ShownLines()) {
            if (std::find(messages.begin(), messages.end(), line.text) == messages.end()) continue;
            lines.emplace_back(line.text, line.colour);
        }
        return lines;
    }

    std::unique_ptr<dialogs::CShearDlg> model;
    shell::FormView* view = nullptr;
    int modalBoxes = 0;
    std::vector<Lines_> linesAfterKey;  // the message line after each key
};
TEST_F(ShearMessageLine, SeventyTypedKeyByKeyReachesTheShareBox) {
    TypeInto(IDC_SHARE, "70");
    EXPECT_EQ(shell::ToUtf8(Edit(IDC_SHARE)->GetValue()), "70");
    EXPECT_EQ(model->GetDlgItemText(IDC_SHARE), "70");
    EXPECT_EQ(modalBoxes, 0);
    const wxColour error = shell::SeverityColour(forms::MessageSeverity::Error);
    EXPECT_EQ(linesAfterKey, (std::vector<Lines_>{{{"不能小于60", error}}, {}}));
    EXPECT_EQ(shell::ToUtf8(Edit(IDC_SPACING)->GetValue()), "140");  // recomputed with 70 % (191 at 60 %)
}

TEST_F(ShearMessageLine, ShowsTheMessagesOfTheLastKeyInTheirColours) {
    TypeInto(IDC_SHEAR, "1500");
    // Stirrups by detailing: a minimum governs, a warning.
    const wxColour warning = shell::SeverityColour(forms::MessageSeverity::Warning);
    const Lines_ detailingOnly{{"仅需按构造配置箍筋", warning}};
    EXPECT_EQ(linesAfterKey, (std::vector<Lines_>{detailingOnly, detailingOnly, detailingOnly, {}}));
    TypeInto(IDC_WIDTH, "1");  // a web of 1 mm: the section fails
    const wxColour error = shell::SeverityColour(forms::MessageSeverity::Error);
    EXPECT_EQ(linesAfterKey, (std::vector<Lines_>{{{"加大截面尺寸", error},
                                                   {"截面尺寸太小，不能满足规范5.2.9的要求！", error}}}));
    EXPECT_EQ(modalBoxes, 0);
    // Every line shows whole inside the window.
    const shell::MessageArea* area = view->MessageLine();
    ASSERT_NE(area, nullptr);
    EXPECT_LE(area->GetRect().GetBottom(), view->GetClientSize().y);
    for (wxWindow* line : area->GetChildren()) {
        EXPECT_LE(line->GetRect().GetRight(), area->GetClientSize().x);
        EXPECT_LE(line->GetRect().GetBottom(), area->GetClientSize().y);
    }
}

// Only the calculators' windows have a message line, below every control.
TEST(MessageLinePlace, UnderTheControlsOfEveryCalculator) {
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        SCOPED_TRACE(entry.name);
        forms::RecordingHost host;
        std::unique_ptr<forms::CDialog> model = entry.create(&host);
        model->Create();
        auto* view = new shell::FormView(nullptr, *model);
        const shell::MessageArea* area = view->MessageLine();
        ASSERT_NE(area, nullptr);
        const wxRect line = area->GetRect();
        EXPECT_GE(line.height, 2 * view->GetCharHeight());
        EXPECT_LE(line.GetBottom(), view->GetClientSize().y);
        for (const forms::ControlState& state : model->Controls()) {
            wxWindow* widget = view->Widget(state.id());
            if (widget == nullptr || state.id() == forms::IDC_STATIC) continue;
            EXPECT_GE(line.y, widget->GetRect().GetBottom()) << "control " << state.id();
        }
        view->Destroy();
        gui_test::Pump(0);
    }
}

}  // namespace

namespace {

// Messages longer than the window wrap, more than two grow the window, and
// the line is rebuilt only when the messages change.
TEST(MessageLineLayout, LongAndManyMessagesWrapAndGrowTheWindow) {
    forms::RecordingHost host;
    std::unique_ptr<forms::CDialog> model = dialogs::FindCalculator("negmoment")->create(&host);
    model->Create();
    auto* view = new shell::FormView(nullptr, *model);
    view->Show();
    gui_test::Pump(30);
    const shell::MessageArea* area = view->MessageLine();
    ASSERT_NE(area, nullptr);
    const int heightBefore = view->GetClientSize().y;

    std::string longText;
    for (int i = 0; i < 12; ++i) longText += "截面尺寸太小，不能满足规范的要求；";
    model->MessageBox(longText, forms::MessageIcon::Error);
    model->MessageBox("第二条", forms::MessageIcon::Warning);
    model->MessageBox("第三条", forms::MessageIcon::Information);
    view->SyncFromModel();
    gui_test::Pump(30);

    ASSERT_EQ(area->ShownLines().size(), 3u);
    EXPECT_EQ(area->ShownLines()[0].text, longText);
    EXPECT_EQ(area->ShownLines()[1].colour,
              shell::SeverityColour(forms::MessageSeverity::Warning));
    EXPECT_GT(view->GetClientSize().y, heightBefore);
    EXPECT_LE(area->GetRect().GetBottom(), view->GetClientSize().y);
    int previousBottom = -1;
    for (wxWindow* line : area->GetChildren()) {
        const wxRect rect = line->GetRect();
        EXPECT_LE(rect.GetRight(), area->GetClientSize().x);
        EXPECT_LE(rect.GetBottom(), area->GetClientSize().y);
        EXPECT_GT(rect.y, previousBottom);  // each on a line of its own
        previousBottom = rect.GetBottom();
    }
    EXPECT_GT(area->GetChildren().front()->GetSize().y, 2 * view->GetCharHeight());  // wrapped

    // A change of the controls alone leaves the line as it is.
    const std::vector<wxWindow*> before(area->GetChildren().begin(), area->GetChildren().end());
    auto* result = dynamic_cast<wxTextCtrl*>(view->Widget(res::neg_moment::IDC_REDUCED_MOMENT));
    ASSERT_NE(result, nullptr);
    const wxString resultBefore = result->GetValue();
    model->SetDlgItemText(res::neg_moment::IDC_MOMENT, "1000");
    view->SyncFromModel();
    EXPECT_NE(result->GetValue(), resultBefore);  // the controls were synced
    EXPECT_EQ(std::vector<wxWindow*>(area->GetChildren().begin(), area->GetChildren().end()),
              before);
    view->Destroy();
    gui_test::Pump(10);
}

}  // namespace
