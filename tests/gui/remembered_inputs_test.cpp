// A calculator opened from the tool bar reopens with what its user typed,
// from its file in the settings folder; "默认值" gives the defaults back; a
// file that is corrupt or of another version opens the defaults.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "dialogs/registry.h"
#include "gui_test_support.h"
#include "res/neg_moment_template.h"
#include "shell/form_view.h"
#include "shell/settings_store.h"
#include "shell/wx_dialog_host.h"
#include "shell/wx_text.h"

namespace {

namespace fs = std::filesystem;
using res::neg_moment::IDC_REACTION;
using res::neg_moment::IDC_REDUCED_MOMENT;

fs::path StateFile() { return fs::path(shell::SettingsFolder()) / "negmoment.json"; }

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Shown {
    std::string reaction;
    std::string reducedMoment;
};

// Opens the support-moment calculator as the tool bar does, lets the user
// act on its window once it is up, and closes it with Esc; returns what the
// window showed before the user acted.
Shown OpenActAndClose(const std::function<void(shell::FormView&)>& act = {}) {
    Shown shown;
    wxTheApp->CallAfter([&] {
        shell::FormView* view = nullptr;
        gui_test::PumpUntil([&] {
            for (wxWindow* window : wxTopLevelWindows) {
                view = dynamic_cast<shell::FormView*>(window);
                if (view != nullptr && view->IsModal() && view->IsShown()) return true;
            }
            return false;
        }, 3000);
        ASSERT_NE(view, nullptr);
        gui_test::Pump(100);
        auto text = [&](int id) {
            return shell::ToUtf8(dynamic_cast<wxTextCtrl*>(view->Widget(id))->GetValue());
        };
        shown = {text(IDC_REACTION), text(IDC_REDUCED_MOMENT)};
        if (act) act(*view);
        view->Model().UserPressEscape();
        view->EndModal(wxID_CANCEL);
    });
    shell::RunCalculatorModal(res::neg_moment::IDD);
    return shown;
}

// The texts of a fresh calculator.
Shown Defaults() {
    forms::SilentHost host;
    auto dialog = dialogs::FindCalculator("negmoment")->create(&host);
    dialog->Create();
    return {dialog->GetDlgItemText(IDC_REACTION), dialog->GetDlgItemText(IDC_REDUCED_MOMENT)};
}

class RememberedInputs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(shell::SettingsFolder().find("tavrin-gui-config-"), std::string::npos)
            << "the tests must not touch the user's settings";
        std::error_code ignored;
        fs::remove(StateFile(), ignored);
    }
};

TEST_F(RememberedInputs, ReopenShowsWhatWasTypedAndDefaultsGiveTheDefaultsBack) {
    const Shown defaults = Defaults();
    ASSERT_NE(defaults.reaction, "5000");
    EXPECT_EQ(OpenActAndClose([](shell::FormView& view) {
                  dynamic_cast<wxTextCtrl*>(view.Widget(IDC_REACTION))->SetValue("5000");
              }).reaction,
              defaults.reaction);
    ASSERT_TRUE(fs::exists(StateFile()));
    EXPECT_NE(ReadAll(StateFile()).find("\"5000\""), std::string::npos) << ReadAll(StateFile());

    // The file is the only memory: what it holds is what the next opening
    // (in this process or after a restart) shows, with its result.
    const Shown reopened = OpenActAndClose([](shell::FormView& view) {
        wxButton* defaultsButton = view.DefaultsButton();
        ASSERT_NE(defaultsButton, nullptr);
        EXPECT_EQ(shell::ToUtf8(defaultsButton->GetLabel()), "默认值");
        // Clicked as a user clicks it.
        wxUIActionSimulator mouse;
        mouse.MouseMove(defaultsButton->GetScreenRect().GetPosition() + wxPoint(10, 10));
        gui_test::Pump(100);
        mouse.MouseClick();
        gui_test::PumpUntil([&] {
            return view.Model().GetDlgItemText(IDC_REACTION) != "5000";
        });
    });
    EXPECT_EQ(reopened.reaction, "5000");
    EXPECT_EQ(reopened.reducedMoment, "2115");
    const Shown afterDefaults = OpenActAndClose();
    EXPECT_EQ(afterDefaults.reaction, defaults.reaction);
    EXPECT_EQ(afterDefaults.reducedMoment, defaults.reducedMoment);
}

TEST_F(RememberedInputs, ACorruptOrForeignFileOpensTheDefaults) {
    const Shown defaults = Defaults();
    OpenActAndClose([](shell::FormView& view) {
        dynamic_cast<wxTextCtrl*>(view.Widget(IDC_REACTION))->SetValue("5000");
    });
    const std::string good = ReadAll(StateFile());
    std::string otherVersion = good;
    otherVersion.replace(otherVersion.find("\"format\": 2"), 11, "\"format\": 9");
    std::string otherCalculator = good;
    otherCalculator.replace(otherCalculator.find("\"negmoment\""), 11, "\"flexural\"");
    for (const std::string& text : {good.substr(0, good.size() / 2), std::string("\x01garbage"),
                                    otherVersion, otherCalculator}) {
        std::ofstream(StateFile()) << text;
        const Shown shown = OpenActAndClose();
        EXPECT_EQ(shown.reaction, defaults.reaction) << text;
        EXPECT_EQ(shown.reducedMoment, defaults.reducedMoment) << text;
    }
    // Closing writes a good file again.
    EXPECT_NE(ReadAll(StateFile()).find("\"format\": 2"), std::string::npos);
}

}  // namespace
