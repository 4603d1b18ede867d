// The box girder's chart window: a modeless view that opens from "ρ", hides
// with "退出", draws its curves, and goes with the box dialog.
#include <gtest/gtest.h>

#include "dialogs/box_flange_dlg.h"
#include "gui_test_support.h"
#include "res/box_flange_template.h"
#include "shell/form_view.h"
#include "shell/wx_dialog_host.h"

namespace {

TEST(RhoChartView, OpensFromTheButtonHidesWithExitAndGoesWithItsOwner) {
    shell::WxDialogHost& host = shell::DialogHostInstance();
    auto owner = std::make_unique<dialogs::CBoxFlangeDlg>(&host);
    owner->Create();
    auto* ownerView = new shell::FormView(nullptr, *owner);
    ownerView->Show();
    gui_test::Pump(30);

    const forms::CDialog& chart = owner->CurveDialog();
    wxCommandEvent open(wxEVT_BUTTON, res::box_flange::IDC_SHOW_CURVE);
    ownerView->Widget(res::box_flange::IDC_SHOW_CURVE)->GetEventHandler()->ProcessEvent(open);
    gui_test::Pump(50);
    shell::FormView* chartView = host.ViewOf(chart);
    ASSERT_NE(chartView, nullptr);
    EXPECT_TRUE(chartView->IsShown());
    EXPECT_TRUE(chart.IsModelessShown());
    // The chart control draws without asserting (the test main fails on one).
    chartView->Refresh();
    chartView->Update();
    gui_test::Pump(50);

    // "退出" hides the window; the model and its view stay for the next opening.
    int exitId = 0;
    for (const forms::ControlState& state : chart.Controls()) {
        if (state.kind() == forms::ControlKind::Button) exitId = state.id();
    }
    ASSERT_NE(exitId, 0);
    wxCommandEvent click(wxEVT_BUTTON, shell::ToWxId(exitId));
    chartView->Widget(exitId)->GetEventHandler()->ProcessEvent(click);
    gui_test::Pump(30);
    EXPECT_FALSE(chartView->IsShown());
    EXPECT_FALSE(chart.IsModelessShown());
    EXPECT_EQ(host.ViewOf(chart), chartView);

    ownerView->Destroy();
    gui_test::Pump(10);
    owner.reset();  // the chart view goes with its model
    EXPECT_EQ(host.ViewOf(chart), nullptr);
}

}  // namespace
