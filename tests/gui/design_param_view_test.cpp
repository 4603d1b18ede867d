// The design-parameter query in its wx view: the radio group shows one mode
// and a click on another mode reaches the model.
#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <memory>

#include "dialogs/design_param_dlg.h"
#include "gui_test_support.h"
#include "res/design_param_template.h"
#include "shell/form_view.h"
#include "shell/wx_text.h"

namespace {

using namespace res::design_param;

class DesignParamView : public ::testing::Test {
protected:
    void SetUp() override {
        model = std::make_unique<dialogs::CDesignParamDlg>(&host);
        model->Create();
        view = new shell::FormView(nullptr, *model);
        view->Show();
        view->Raise();
        gui_test::Pump(150);
    }
    void TearDown() override {
        view->Destroy();
        gui_test::Pump(10);
    }
    wxRadioButton* Radio(int id) { return dynamic_cast<wxRadioButton*>(view->Widget(id)); }
    std::string Text(int id) {
        return shell::ToUtf8(dynamic_cast<wxTextCtrl*>(view->Widget(id))->GetValue());
    }
    void ClickOn(wxWindow* widget) {
        const wxRect r = widget->GetScreenRect();
        const wxPoint at(r.x + 8, r.y + r.height / 2);
        mouse.MouseMove(at);
        gui_test::PumpUntil([&] { return wxGetMousePosition() == at; }, 1000);
        gui_test::Pump(50);
        mouse.MouseClick();
        gui_test::Pump(100);
    }

    forms::RecordingHost host;
    std::unique_ptr<forms::CDialog> model;
    shell::FormView* view = nullptr;
    wxUIActionSimulator mouse;
};

TEST_F(DesignParamView, OneModeCheckedAndAClickChangesIt) {
    ASSERT_NE(Radio(IDC_RADIO_CONCRETE), nullptr);
    EXPECT_TRUE(Radio(IDC_RADIO_CONCRETE)->GetValue());
    EXPECT_FALSE(Radio(IDC_RADIO_STEEL)->GetValue());
    EXPECT_FALSE(Radio(IDC_RADIO_XIB)->GetValue());
    EXPECT_EQ(Text(IDC_COMPRESS_STD), "10.0");
    EXPECT_FALSE(view->Widget(IDC_STRENGTH)->IsShown());

    ClickOn(Radio(IDC_RADIO_STEEL));
    ASSERT_TRUE(gui_test::PumpUntil([&] { return model->IsDlgButtonChecked(IDC_RADIO_STEEL); }));
    EXPECT_FALSE(Radio(IDC_RADIO_CONCRETE)->GetValue());
    EXPECT_TRUE(Radio(IDC_RADIO_STEEL)->GetValue());
    EXPECT_EQ(Text(IDC_TENSILE_STD), "235");
    EXPECT_TRUE(view->Widget(IDC_STEEL)->IsEnabled());
    EXPECT_FALSE(view->Widget(IDC_CONCRETE)->IsEnabled());

    // A prestressing steel puts the strength list over edit 1085.
    auto* steel = dynamic_cast<wxComboBox*>(view->Widget(IDC_STEEL));
    steel->SetSelection(5);  // 钢绞线
    wxCommandEvent selected(wxEVT_COMBOBOX, IDC_STEEL);
    selected.SetEventObject(steel);
    steel->ProcessWindowEvent(selected);
    gui_test::Pump(50);
    EXPECT_TRUE(view->Widget(IDC_STRENGTH)->IsShown());
    EXPECT_FALSE(view->Widget(IDC_TENSILE_STD)->IsShown());
    EXPECT_EQ(view->Widget(IDC_STRENGTH)->GetPosition(),
              view->Widget(IDC_TENSILE_STD)->GetPosition());
    EXPECT_EQ(Text(IDC_TENSILE_DESIGN), "1000");

    ClickOn(Radio(IDC_RADIO_XIB));
    ASSERT_TRUE(gui_test::PumpUntil([&] { return model->IsDlgButtonChecked(IDC_RADIO_XIB); }));
    EXPECT_FALSE(Radio(IDC_RADIO_STEEL)->GetValue());
    EXPECT_EQ(shell::ToUtf8(view->Widget(IDC_LABEL_COMPRESS_STD)->GetLabel()), "受压区高度");
    EXPECT_EQ(Text(IDC_COMPRESS_STD), "0.40");  // C15 with 钢绞线
}

}  // namespace
