// The box girder's chart window while the box-girder dialog runs modally, as
// the tool bar runs it: real clicks and keys reach the chart, it hides and
// opens again, and the box dialog closes cleanly with the chart open or
// hidden (the sanitizer build runs this too).
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <string>

#include "gui_test_support.h"
#include "res/box_flange_template.h"
#include "res/box_rho_curve_template.h"
#include "shell/form_view.h"
#include "shell/wx_dialog_host.h"
#include "shell/wx_text.h"

namespace {

shell::FormView* ShownViewWithTemplate(int templateId) {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* view = dynamic_cast<shell::FormView*>(window);
        if (view != nullptr && view->IsShown() && view->Model().GetTemplate().id == templateId) {
            return view;
        }
    }
    return nullptr;
}

int FormViewCount() {
    int count = 0;
    for (wxWindow* window : wxTopLevelWindows) {
        if (dynamic_cast<shell::FormView*>(window) != nullptr) ++count;
    }
    return count;
}

// A real pointer click in the middle of a widget.
void ClickOn(wxWindow* widget) {
    wxUIActionSimulator input;
    input.MouseMove(widget->GetScreenRect().GetPosition() + widget->GetSize() / 2);
    gui_test::Pump(60);
    input.MouseClick();
    gui_test::Pump(60);
}

void PressKeyIn(wxWindow* widget, int keyCode) {
    widget->GetParent()->Raise();
    widget->SetFocus();
    gui_test::Pump(60);
    wxUIActionSimulator input;
    input.Char(keyCode);
    gui_test::Pump(60);
}

enum class CloseChart { ExitButton, Escape, Enter, CloseBox };
enum class CloseOwner { Escape, CloseBox };

struct Case {
    const char* name;
    bool chartOpenAtTheEnd;
    CloseOwner closeOwner;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class BoxChartModal : public ::testing::TestWithParam<Case> {};

TEST_P(BoxChartModal, ChartClosesAndReopensAndGoesWithTheBoxDialog) {
    const Case& c = GetParam();
    std::vector<std::string> failures;
    bool finished = false;
    bool timedOut = false;
    wxTimer watchdog;
    watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        timedOut = true;
        if (shell::FormView* box = ShownViewWithTemplate(res::box_flange::IDD)) {
            box->EndModal(wxID_CANCEL);
        }
    });
    watchdog.StartOnce(20000);

    wxTheApp->CallAfter([&] {
        shell::FormView* box = nullptr;
        gui_test::PumpUntil([&] {
            box = ShownViewWithTemplate(res::box_flange::IDD);
            return box != nullptr && box->IsModal();
        });
        if (box == nullptr) {
            failures.push_back("the box-girder dialog did not open");
            return;
        }
        gui_test::Pump(100);
        wxWindow* rhoButton = box->Widget(res::box_flange::IDC_SHOW_CURVE);
        auto open = [&]() -> shell::FormView* {
            ClickOn(rhoButton);
            shell::FormView* chart = nullptr;
            gui_test::PumpUntil([&] {
                chart = ShownViewWithTemplate(res::rho_curve::IDD);
                return chart != nullptr;
            }, 2000);
            if (chart == nullptr) failures.push_back("\"ρ\" did not show the chart");
            gui_test::Pump(60);
            return chart;
        };
        auto closeBy = [&](CloseChart how, const char* what) {
            shell::FormView* chart = open();
            if (chart == nullptr) return;
            wxWindow* exitButton = chart->Widget(res::rho_curve::IDC_EXIT);
            switch (how) {
                case CloseChart::ExitButton: ClickOn(exitButton); break;
                case CloseChart::Escape: PressKeyIn(exitButton, WXK_ESCAPE); break;
                case CloseChart::Enter: PressKeyIn(exitButton, WXK_RETURN); break;
                case CloseChart::CloseBox: chart->Close(); break;
            }
            if (!gui_test::PumpUntil([&] { return !chart->IsShown(); }, 2000)) {
                failures.push_back(std::string(what) + " did not hide the chart");
                chart->Hide();
            }
        };
        closeBy(CloseChart::ExitButton, "\"退出\"");
        closeBy(CloseChart::Escape, "Esc");
        closeBy(CloseChart::Enter, "Enter");
        closeBy(CloseChart::CloseBox, "the close box");
        if (c.chartOpenAtTheEnd) open();

        // The box dialog still answers: its Esc or close box ends it.
        if (c.closeOwner == CloseOwner::Escape) {
            PressKeyIn(box->Widget(res::box_flange::IDC_L), WXK_ESCAPE);
        } else {
            box->Close();
        }
        finished = true;
    });
    const int result = shell::RunCalculatorModal(res::box_flange::IDD);
    watchdog.Stop();
    gui_test::Pump(100);

    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(result, forms::IDCANCEL);
    EXPECT_EQ(FormViewCount(), 0) << "a window outlived its dialog";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxChartModal,
    ::testing::Values(Case{"ChartOpenEscape", true, CloseOwner::Escape},
                      Case{"ChartOpenCloseBox", true, CloseOwner::CloseBox},
                      Case{"ChartHiddenEscape", false, CloseOwner::Escape},
                      Case{"ChartHiddenCloseBox", false, CloseOwner::CloseBox}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
