// The N–M chart of an eccentric member's calculator as the user reaches it:
// "N–M图" in the calculator's button row (only where the dialog has a
// diagram), the chart opened while the calculator runs modally as the tool
// bar runs it, the forces of the point under the real pointer, the chart
// following an input typed into the calculator, closed by "关闭", Esc and
// its close box and opened again, and the calculator closed with the chart
// open or hidden, leaving no window behind (the sanitizer build runs this
// too). The dialogs of the calculators get their diagrams elsewhere; here a
// rect-ecc dialog is given one over a curve worked out by the test.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../unit/nm_sample_diagram.h"
#include "dialogs/rect_ecc_dlg.h"
#include "dialogs/registry.h"
#include "forms/dialog_host.h"
#include "gui_test_support.h"
#include "report/nm_diagram_drawing.h"
#include "res/rect_ecc_template.h"
#include "shell/form_view.h"
#include "shell/nm_chart_window.h"
#include "shell/wx_dialog_host.h"
#include "shell/wx_text.h"

namespace {

namespace ids = res::rect_ecc;

// The rect-ecc dialog with the test's diagram in place of its own: a known curve, and the design point
// of the calculator's own N and M boxes (none while they are no numbers).
class DiagramRectEccDlg : public dialogs::CRectEccCompDlg {
public:
    using CRectEccCompDlg::CRectEccCompDlg;

    std::optional<dialogs::InteractionDiagram> Diagram() const override {
        char* end = nullptr;
        const std::string nText = GetDlgItemText(ids::IDC_N);
        const std::string mText = GetDlgItemText(ids::IDC_M);
        const double N = std::strtod(nText.c_str(), &end);
        if (nText.empty() || *end != '\0') return std::nullopt;
        const double M = std::strtod(mText.c_str(), &end);
        if (mText.empty() || *end != '\0') return std::nullopt;
        dialogs::InteractionDiagram diagram = nm_sample::OneLoad();
        const bool holds = M < 1000;
        diagram.designPoints = {nm_sample::Point("设计荷载", N, M, M / 1100,
                                                 holds ? calc::CheckStatus::Ok : calc::CheckStatus::Fail,
                                                 true)};
        return diagram;
    }
};

shell::FormView* ShownCalculator() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* view = dynamic_cast<shell::FormView*>(window);
        if (view != nullptr && view->IsShown() && view->Model().GetTemplate().id == ids::IDD) return view;
    }
    return nullptr;
}

int WindowsLeft() {
    int count = 0;
    for (wxWindow* window : wxTopLevelWindows) {
        if (dynamic_cast<shell::FormView*>(window) != nullptr ||
            dynamic_cast<shell::NmChartWindow*>(window) != nullptr) {
            ++count;
        }
    }
    return count;
}

void MovePointerTo(const wxPoint& screen) {
    wxUIActionSimulator input;
    input.MouseMove(screen);
    gui_test::Pump(80);
}

// A real pointer click in the middle of a widget.
void ClickOn(wxWindow* widget) {
    MovePointerTo(widget->GetScreenRect().GetPosition() + widget->GetSize() / 2);
    wxUIActionSimulator input;
    input.MouseClick();
    gui_test::Pump(80);
}

void PressKeyIn(wxWindow* widget, int keyCode) {
    wxGetTopLevelParent(widget)->Raise();
    widget->SetFocus();
    gui_test::Pump(60);
    wxUIActionSimulator input;
    input.Char(keyCode);
    gui_test::Pump(80);
}

// Types into a calculator's box as the user does (the box raises its change).
void Type(shell::FormView& view, int id, const std::string& text) {
    static_cast<wxTextCtrl*>(view.Widget(id))->SetValue(shell::FromUtf8(text));
    gui_test::Pump(30);
}

// The pointer over a force of the chart, until the chart shows what is there.
std::string HoverOver(shell::NmChartWindow& chart, double M, double N,
                      const std::string& expectedStart) {
    const std::optional<wxPoint> at = chart.AreaPointOf(M, N);
    if (!at) return "(not drawn)";
    MovePointerTo(chart.ChartArea()->ClientToScreen(*at));
    gui_test::PumpUntil([&] { return chart.HoverText().rfind(expectedStart, 0) == 0; }, 2000);
    return chart.HoverText();
}

TEST(NmChartButton, OnlyACalculatorWithADiagramHasOneAndTheRowStaysTidy) {
    forms::RecordingHost host;
    for (bool withDiagram : {true, false}) {
        SCOPED_TRACE(withDiagram ? "with a diagram" : "a flexural member, which has none");
        std::unique_ptr<forms::CDialog> model =
            withDiagram ? std::make_unique<DiagramRectEccDlg>(&host)
                        : dialogs::FindCalculator("flexural")->create(&host);
        model->Create();
        auto* view = new shell::FormView(nullptr, *model);
        view->Show();
        gui_test::Pump(100);
        wxButton* diagram = view->DiagramButton();
        EXPECT_EQ(diagram != nullptr, withDiagram);
        std::vector<wxButton*> row{view->ReportButton(), view->SaveCaseButton(), view->OpenCaseButton(),
                                   view->DefaultsButton()};
        if (diagram != nullptr) {
            EXPECT_EQ(shell::ToUtf8(diagram->GetLabel()), "N–M图");
            row.insert(row.begin() + 1, diagram);
        }
        // One row, left to right, as wide as each other, none over another,
        // all inside the window with their labels whole.
        const wxRect client(wxPoint(0, 0), view->GetClientSize());
        for (size_t i = 0; i < row.size(); ++i) {
            const wxRect rect = row[i]->GetRect();
            EXPECT_TRUE(client.Contains(rect)) << shell::ToUtf8(row[i]->GetLabel());
            EXPECT_GE(rect.width, row[i]->GetBestSize().x);
            EXPECT_EQ(rect.y, row[0]->GetRect().y);
            EXPECT_EQ(rect.GetSize(), row[0]->GetSize());
            if (i > 0) {
                EXPECT_GT(rect.x, row[i - 1]->GetRect().GetRight());
            }
        }
        view->Destroy();
        gui_test::Pump(50);
    }
}

enum class CloseCalculator { Escape, CloseBox };

struct Case {
    const char* name;
    bool chartOpenAtTheEnd;
    CloseCalculator close;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class NmChartModal : public ::testing::TestWithParam<Case> {};

TEST_P(NmChartModal, HoversFollowsClosesEachWayAndGoesWithTheCalculator) {
    const Case& c = GetParam();
    std::vector<std::string> failures;
    auto expect = [&](bool holds, const std::string& what) {
        if (!holds) failures.push_back(what);
    };
    bool finished = false;
    bool timedOut = false;
    wxTimer watchdog;
    watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        timedOut = true;
        if (shell::FormView* view = ShownCalculator()) view->EndModal(wxID_CANCEL);
    });
    watchdog.StartOnce(30000);

    shell::WxDialogHost& host = shell::DialogHostInstance();
    DiagramRectEccDlg model(&host);
    wxTheApp->CallAfter([&] {
        shell::FormView* view = nullptr;
        gui_test::PumpUntil([&] {
            view = ShownCalculator();
            return view != nullptr && view->IsModal();
        });
        if (view == nullptr || view->DiagramButton() == nullptr) {
            failures.push_back("the calculator or its \"N–M图\" did not show");
            return;
        }
        Type(*view, ids::IDC_N, "2500");
        Type(*view, ids::IDC_M, "900");
        gui_test::Pump(100);

        shell::NmChartWindow* chart = nullptr;
        auto open = [&]() -> bool {
            ClickOn(view->DiagramButton());
            const bool shown = gui_test::PumpUntil([&] {
                chart = view->DiagramChart();
                return chart != nullptr && chart->IsShown() && chart->AreaPointOf(0, 0).has_value();
            }, 3000);
            expect(shown, "\"N–M图\" did not show the chart drawn");
            return shown;
        };
        if (!open()) return;
        shell::NmChartWindow* const firstChart = chart;

        // The pointer over the balanced point, the design point, the curve.
        const calc::InteractionCurve curve = nm_sample::Curve();
        const std::string balanced = HoverOver(*chart, curve.balanced.Mu, curve.balanced.Nu, "界限破坏");
        expect(balanced == "界限破坏（ξ = ξb）\nN = " + report::ForceText(curve.balanced.Nu) +
                               " kN\nM = " + report::ForceText(curve.balanced.Mu) + " kN·m",
               "over the balanced point: " + balanced);
        const std::string design = HoverOver(*chart, 900, 2500, "设计荷载");
        expect(design == "设计荷载\nN = 2500.0 kN\nM = 900.0 kN·m\n比值 0.82，满足",
               "over the design point: " + design);
        const calc::CapacityPoint& a = curve.points[14];
        const std::string onCurve = HoverOver(*chart, a.Mu, a.Nu, "承载力曲线");
        expect(onCurve.rfind("承载力曲线\nN = ", 0) == 0, "over the curve: " + onCurve);
        MovePointerTo(chart->ChartArea()->ClientToScreen(*chart->AreaPointOf(0.8 * 1500, 7800)));
        expect(gui_test::PumpUntil([&] { return chart->HoverText().empty(); }, 1000),
               "away from everything the chart still shows " + chart->HoverText());

        // An input typed into the calculator moves the design point, and a
        // box that is no number takes the diagram away.
        Type(*view, ids::IDC_M, "1200");
        expect(chart->Diagram() && chart->Diagram()->designPoints.at(0).M == 1200 &&
                   chart->Diagram()->designPoints.at(0).status == calc::CheckStatus::Fail,
               "the chart did not follow M = 1200");
        Type(*view, ids::IDC_M, "12x");
        expect(!chart->Diagram(), "a moment of \"12x\" still draws a diagram");
        Type(*view, ids::IDC_M, "900");
        expect(chart->Diagram().has_value(), "the diagram did not come back");

        // Closed each way, opened again: the same window.
        auto closed = [&](const char* how) {
            expect(gui_test::PumpUntil([&] { return !chart->IsShown(); }, 2000),
                   std::string(how) + " did not close the chart");
            expect(view->IsModal(), std::string(how) + " in the chart reached the calculator");
        };
        ClickOn(chart->CloseButton());
        closed("\"关闭\"");
        if (!open()) return;
        PressKeyIn(chart->CloseButton(), WXK_ESCAPE);
        closed("Esc");
        if (!open()) return;
        PressKeyIn(chart->CloseButton(), WXK_RETURN);  // on "关闭": presses it
        closed("Enter on \"关闭\"");
        if (!open()) return;
        chart->Close();  // as its close box does
        closed("the close box");
        if (c.chartOpenAtTheEnd && !open()) return;
        expect(chart == firstChart, "the chart was made anew");

        if (c.close == CloseCalculator::Escape) {
            PressKeyIn(view->Widget(ids::IDC_N), WXK_ESCAPE);
        } else {
            view->Close();
        }
        finished = true;
    });
    const int result = host.RunModal(model);
    watchdog.Stop();
    gui_test::Pump(100);

    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(result, forms::IDCANCEL);
    EXPECT_EQ(WindowsLeft(), 0) << "a window outlived the calculator";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NmChartModal,
    ::testing::Values(Case{"ChartOpenEscape", true, CloseCalculator::Escape},
                      Case{"ChartOpenCloseBox", true, CloseCalculator::CloseBox},
                      Case{"ChartHiddenEscape", false, CloseCalculator::Escape},
                      Case{"ChartHiddenCloseBox", false, CloseCalculator::CloseBox}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(NmChartWindow, GoesWithAViewDestroyedWhileItIsOpen) {
    // A view taken down by wx (not by the end of a modal run) with its chart shown.
    forms::RecordingHost host;
    DiagramRectEccDlg model(&host);
    model.Create();
    auto* view = new shell::FormView(nullptr, model);
    view->Show();
    gui_test::Pump(100);
    view->ShowDiagramChart();
    ASSERT_TRUE(gui_test::PumpUntil([&] { return view->DiagramChart() != nullptr &&
                                                 view->DiagramChart()->AreaPointOf(0, 0).has_value(); }));
    view->Destroy();
    gui_test::Pump(100);
    EXPECT_EQ(WindowsLeft(), 0);
}

}  // namespace
