// The check list under a calculator's results and the captions with units,
// as the user sees them: each check on a line of its own with its mark,
// text, value against limit and clause, coloured by its status; captions
// longer than the template foresees move the columns apart instead of
// running into their boxes.
#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "../unit/described_test_dialog.h"
#include "gui_test_support.h"
#include "shell/form_view.h"
#include "shell/message_area.h"
#include "shell/wx_text.h"

namespace {

using namespace described_test;

struct ShownDescribed {
    explicit ShownDescribed(bool described = true)
        : model(std::make_unique<DescribedDlg>(&host, described)) {
        model->Create();
        view = new shell::FormView(nullptr, *model);
        view->Move(20, 20);
        view->Show();
        gui_test::Pump(60);
    }
    ~ShownDescribed() {
        view->Destroy();
        gui_test::Pump(10);
    }
    ShownDescribed(const ShownDescribed&) = delete;
    ShownDescribed& operator=(const ShownDescribed&) = delete;

    wxRect RectOf(int id) const { return view->Widget(id)->GetRect(); }
    // The caption's widget of a box.
    wxWindow* CaptionOf(int id) const {
        const auto& controls = model->Controls();
        for (size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].id() == id) {
                const int caption = model->CaptionIndexOf(i);
                return caption < 0 ? nullptr : view->WidgetAt(static_cast<size_t>(caption));
            }
        }
        return nullptr;
    }
    void Type(int id, const std::string& text) {
        static_cast<wxTextCtrl*>(view->Widget(id))->SetValue(shell::FromUtf8(text));
        gui_test::Pump(20);
    }

    forms::RecordingHost host;
    std::unique_ptr<DescribedDlg> model;
    shell::FormView* view = nullptr;
};

TEST(UnitCaptions, LongerCaptionsMoveTheColumnsApart) {
    ShownDescribed dialog;
    const int boxes[] = {IDC_SPAN, IDC_MOMENT, IDC_AREA, IDC_BARS, IDC_EXTRA_CHECKS};
    for (int id : boxes) {
        SCOPED_TRACE(id);
        auto* caption = dynamic_cast<wxStaticText*>(dialog.CaptionOf(id));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(shell::ToUtf8(caption->GetLabelText()), dialog.model->LabelFor(id));
        EXPECT_GE(caption->GetSize().x, caption->GetBestSize().x);  // shows whole
        EXPECT_LT(caption->GetRect().GetRight(), dialog.RectOf(id).x);  // clear of its box
    }
    // A column stays a column: its boxes keep one left edge, and the frame
    // about both columns holds the moved one.
    EXPECT_EQ(dialog.RectOf(IDC_SPAN).x, dialog.RectOf(IDC_MOMENT).x);
    EXPECT_EQ(dialog.RectOf(IDC_AREA).x, dialog.RectOf(IDC_BARS).x);
    EXPECT_GT(dialog.RectOf(IDC_AREA).x, dialog.RectOf(IDC_MOMENT).GetRight());
    EXPECT_LT(dialog.CaptionOf(IDC_MOMENT)->GetRect().GetRight(), dialog.CaptionOf(IDC_AREA)->GetRect().x);
    const wxWindow* frame = dialog.view->WidgetAt(0);
    EXPECT_GE(frame->GetRect().GetRight(), dialog.RectOf(IDC_AREA).GetRight());
    EXPECT_LE(dialog.RectOf(IDC_AREA).GetRight(), dialog.view->GetClientSize().x);
}

TEST(UnitCaptions, ADialogWithoutATableKeepsItsTemplatePlaces) {
    ShownDescribed dialog(false);
    EXPECT_EQ(shell::ToUtf8(static_cast<wxStaticText*>(dialog.CaptionOf(IDC_SPAN))->GetLabelText()),
              "跨径");
    for (const forms::ControlTemplate& control : Template().controls) {
        if (control.kind != forms::ControlKind::Edit) continue;
        const wxPoint place =
            dialog.view->ConvertDialogToPixels(wxPoint(control.rect.x, control.rect.y));
        EXPECT_EQ(dialog.RectOf(control.id).GetPosition(), place) << control.id;
    }
    EXPECT_EQ(dialog.view->MessageLine(), nullptr);  // and it is no calculator
}

TEST(CheckList, EachCheckShowsItsMarkTextValueAndClauseInItsColour) {
    ShownDescribed dialog;
    dialog.Type(IDC_MOMENT, "150");
    const shell::MessageArea* list = dialog.view->MessageLine();
    ASSERT_NE(list, nullptr);
    const auto lines = list->ShownLines();
    ASSERT_EQ(lines.size(), 5u);
    const struct {
        const char* shown;
        wxColour colour;
    } expected[] = {
        {"✔ 满足  受压区高度满足要求  ξ = 0.300 ≤ 0.560  JTG D62-2004 5.2.1",
         shell::StatusColour(calc::CheckStatus::Ok)},
        {"✘ 不满足  纵向钢筋配筋率  ρ = 0.15% < 0.20%  JTG D62-2004 9.1.12",
         shell::StatusColour(calc::CheckStatus::Fail)},
        {"◆ 按构造  按构造配置箍筋  JTG D62-2004 9.3.13",
         shell::StatusColour(calc::CheckStatus::Detailing)},
        {"– 不适用  非悬臂构件，不验算", shell::StatusColour(calc::CheckStatus::NotApplicable)},
        {"请核对输入", shell::SeverityColour(forms::MessageSeverity::Info)},  // a plain message
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].shown, expected[i].shown) << i;
        EXPECT_EQ(lines[i].colour, expected[i].colour) << i;
    }
    EXPECT_EQ(lines[1].text, "纵向钢筋配筋率");  // the check's own text
    // The four statuses read apart: a failed check stands out in red.
    EXPECT_EQ(shell::StatusColour(calc::CheckStatus::Fail),
              shell::SeverityColour(forms::MessageSeverity::Error));
    EXPECT_NE(lines[0].colour, lines[3].colour);
    EXPECT_NE(lines[2].colour, lines[3].colour);

    // The next key brings the list of the new state.
    dialog.Type(IDC_MOMENT, "15");
    EXPECT_EQ(dialog.view->MessageLine()->ShownLines()[1].shown,
              "✔ 满足  纵向钢筋配筋率  ρ = 0.25% ≥ 0.20%  JTG D62-2004 9.1.12");
}

// Every line shows whole: the list grows with its lines to about a dozen,
// and scrolls beyond, inside the window.
TEST(CheckList, GrowsForTenLinesAndScrollsBeyond) {
    ShownDescribed dialog;
    const shell::MessageArea* list = dialog.view->MessageLine();
    ASSERT_NE(list, nullptr);
    const int lineHeight = dialog.view->GetCharHeight();

    dialog.Type(IDC_EXTRA_CHECKS, "5");  // ten lines
    ASSERT_EQ(list->ShownLines().size(), 10u);
    // The window grows as the X server answers, which takes a while on a
    // loaded machine.
    auto listInside = [&] { return list->GetRect().GetBottom() <= dialog.view->GetClientSize().y; };
    EXPECT_TRUE(gui_test::PumpUntil(listInside))
        << list->GetRect().GetBottom() << " > " << dialog.view->GetClientSize().y;
    int previousBottom = -1;
    for (const wxWindow* line : list->GetChildren()) {
        const wxRect rect = line->GetRect();
        EXPECT_GT(rect.y, previousBottom);
        EXPECT_LE(rect.GetRight(), list->GetClientSize().x);
        EXPECT_LE(rect.GetBottom(), list->GetClientSize().y);  // no scrolling needed
        previousBottom = rect.GetBottom();
    }
    EXPECT_FALSE(list->HasScrollbar(wxVERTICAL) && list->GetScrollThumb(wxVERTICAL) <
                                                       list->GetScrollRange(wxVERTICAL));

    dialog.Type(IDC_EXTRA_CHECKS, "30");  // more than the window grows for
    ASSERT_EQ(list->ShownLines().size(), 35u);
    EXPECT_LE(list->GetSize().y, shell::MessageArea::kMostVisibleLines * lineHeight);
    EXPECT_TRUE(gui_test::PumpUntil(listInside))
        << list->GetRect().GetBottom() << " > " << dialog.view->GetClientSize().y;
    EXPECT_GT(list->GetVirtualSize().y, list->GetClientSize().y);
    for (const wxWindow* line : list->GetChildren()) {
        EXPECT_LE(line->GetRect().GetRight(), list->GetClientSize().x);  // beside the scroll bar
    }
}

}  // namespace
