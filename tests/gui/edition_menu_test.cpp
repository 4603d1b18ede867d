// The "规范版本" menu of the tool bar and the tray: the calculators open in
// the edition chosen, titled with it; a calculator open when the other
// edition is chosen opens again in it, with the inputs of that edition; a
// case of the other edition opens in its own; the choice is kept in the
// settings folder (the real program's restart: launcher_memory_test.cpp).
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calculator_script.h"
#include "dialogs/registry.h"
#include "gui_test_support.h"
#include "report/case_file.h"
#include "res/neg_moment_template.h"
#include "res/toolbar_ids.h"
#include "shell/edition_choice.h"
#include "shell/form_view.h"
#include "shell/main_bar_dlg.h"
#include "shell/report_preview.h"
#include "shell/settings_store.h"
#include "shell/tray_icon.h"
#include "shell/wx_dialog_host.h"
#include "shell/wx_text.h"

namespace {

namespace fs = std::filesystem;
using calculator_script::Close;
using calculator_script::InWindowOf;
using calculator_script::Script;
using calculator_script::Title;
using calculator_script::Type;
using codedata::Edition;
using res::neg_moment::IDC_REACTION;
using shell::CMainBarDlg;
using shell::FormView;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path Settings(const std::string& name) { return fs::path(shell::SettingsFolder()) / name; }

class EditionMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(shell::SettingsFolder().find("tavrin-gui-config-"), std::string::npos)
            << "the tests must not touch the user's settings";
        Forget();
    }
    void TearDown() override {
        if (strip != nullptr) strip->Destroy();
        gui_test::Pump(30);
        Forget();
    }
    static void Forget() {
        std::error_code ignored;
        for (const char* name : {shell::kEditionFileName, "negmoment.json", "negmoment-2018.json"}) {
            fs::remove(Settings(name), ignored);
        }
    }
    void Open() {
        strip = new CMainBarDlg(CMainBarDlg::TrayMode::Available);
        gui_test::Pump(150);
    }
    // The tray menu's entry of the edition, chosen.
    void Choose(Edition edition) {
        wxCommandEvent choice(wxEVT_MENU, shell::EditionMenuId(edition));
        strip->TrayIcon()->ProcessEvent(choice);
    }
    // The editions' entries of the menu as the strip builds it now.
    static std::vector<std::pair<std::string, bool>> EditionEntries() {
        std::unique_ptr<wxMenu> menu(CMainBarDlg::CreateTrayMenu());
        const wxMenuItem* item = menu->FindItemByPosition(1);
        std::vector<std::pair<std::string, bool>> entries;
        if (item == nullptr || item->GetSubMenu() == nullptr) return entries;
        EXPECT_EQ(shell::ToUtf8(item->GetItemLabelText()), "规范版本");
        for (const wxMenuItem* entry : item->GetSubMenu()->GetMenuItems()) {
            EXPECT_EQ(entry->GetKind(), wxITEM_RADIO);
            entries.emplace_back(shell::ToUtf8(entry->GetItemLabelText()), entry->IsChecked());
        }
        return entries;
    }
    void RunNegMoment() { shell::RunCalculatorModal(res::neg_moment::IDD); }

    CMainBarDlg* strip = nullptr;
};

using Entries = std::vector<std::pair<std::string, bool>>;

TEST_F(EditionMenu, TheChoiceTitlesTheCalculatorsAndIsKept) {
    Open();
    EXPECT_EQ(EditionEntries(), (Entries{{"JTG D62-2004", true}, {"JTG 3362-2018", false}}));
    Choose(Edition::jtg2018);
    EXPECT_EQ(shell::ChosenEdition(), Edition::jtg2018);
    EXPECT_EQ(ReadAll(Settings(shell::kEditionFileName)), "2018\n");
    EXPECT_EQ(EditionEntries(), (Entries{{"JTG D62-2004", false}, {"JTG 3362-2018", true}}));

    std::string title;
    {
        Script user({InWindowOf(Edition::jtg2018, [&](FormView& view) {
            title = Title(&view);
            Close(view);
        })});
        RunNegMoment();
        EXPECT_TRUE(user.Done());
    }
    EXPECT_EQ(title, "支点处负弯矩折减 — JTG 3362-2018");

    // The tool bar started anew (as after a restart) reads the kept choice;
    // a file that holds no edition gives the 2004 edition.
    strip->Destroy();
    gui_test::Pump(30);
    Open();
    EXPECT_EQ(EditionEntries(), (Entries{{"JTG D62-2004", false}, {"JTG 3362-2018", true}}));
    std::ofstream(Settings(shell::kEditionFileName)) << "2019\n";
    EXPECT_EQ(shell::ChosenEdition(), Edition::jtg2004);
}

// The calculator open when the other edition is chosen opens again in it,
// with the inputs last left in that edition; the 2004 inputs stay in the
// file they always had. A box open over the calculator (its report's
// preview) closes first.
TEST_F(EditionMenu, ChoosingTheOtherEditionReopensTheOpenCalculator) {
    Open();
    std::vector<std::string> titles;
    std::vector<std::string> reactions;
    auto record = [&](FormView& view) {
        titles.push_back(Title(&view));
        reactions.push_back(view.Model().GetDlgItemText(IDC_REACTION));
    };
    bool previewOpened = false;
    Script user({
        InWindowOf(Edition::jtg2004,
                   [&](FormView& view) {
                       record(view);
                       Type(view, IDC_REACTION, "5000");
                       wxTheApp->CallAfter([&view] { view.ShowReport(); });  // runs its loop
                   }),
        [&] {
            previewOpened = dynamic_cast<shell::ReportPreview*>(shell::InnermostModalDialog());
            if (previewOpened) Choose(Edition::jtg2018);
            return previewOpened;
        },
        InWindowOf(Edition::jtg2018,
                   [&](FormView& view) {
                       record(view);
                       Type(view, IDC_REACTION, "6000");
                       Choose(Edition::jtg2004);
                   }),
        InWindowOf(Edition::jtg2004,
                   [&](FormView& view) {
                       record(view);
                       Close(view);
                   }),
    });
    RunNegMoment();
    ASSERT_TRUE(user.Done()) << "stopped after step " << user.StepsDone();
    EXPECT_TRUE(previewOpened);
    EXPECT_EQ(titles, (std::vector<std::string>{"支点处负弯矩折减 — JTG D62-2004",
                                                "支点处负弯矩折减 — JTG 3362-2018",
                                                "支点处负弯矩折减 — JTG D62-2004"}));
    ASSERT_EQ(reactions.size(), 3u);
    EXPECT_NE(reactions[1], "5000");  // the 2018 calculator's own inputs
    EXPECT_EQ(reactions[2], "5000");
    EXPECT_NE(ReadAll(Settings("negmoment.json")).find("\"5000\""), std::string::npos);
    EXPECT_NE(ReadAll(Settings("negmoment-2018.json")).find("\"6000\""), std::string::npos);
    EXPECT_EQ(shell::ChosenEdition(), Edition::jtg2004);
}

// "打开算例…" with a case of 2018 in a calculator of 2004: the window opens
// again in 2018 with the case; the tool bar's choice stays 2004. A window
// nobody opens again refuses the case, naming both editions.
TEST_F(EditionMenu, ACaseOfTheOtherEditionOpensInItsOwn) {
    const std::string path = ::testing::TempDir() + "EditionMenu.pier-2018.tavrin";
    {
        forms::SilentHost host;
        std::unique_ptr<forms::CDialog> dialog =
            dialogs::FindCalculator("negmoment")->Make(&host, Edition::jtg2018);
        dialog->Create();
        dialog->UserSetText(IDC_REACTION, "7000");
        ASSERT_FALSE(report::SaveCase(path, report::CaptureCase(*dialog, "negmoment", {})));
    }
    Open();
    std::optional<std::string> opened = std::string("not tried");
    std::string reopened;
    Script user({
        InWindowOf(Edition::jtg2004, [&](FormView& view) { opened = view.OpenCase(path); }),
        InWindowOf(Edition::jtg2018,
                   [&](FormView& view) {
                       reopened = Title(&view) + " R=" + view.Model().GetDlgItemText(IDC_REACTION);
                       Close(view);
                   }),
    });
    RunNegMoment();
    ASSERT_TRUE(user.Done()) << "stopped after step " << user.StepsDone();
    EXPECT_EQ(opened, std::nullopt);
    EXPECT_EQ(reopened, "支点处负弯矩折减 — JTG 3362-2018 R=7000");
    EXPECT_EQ(shell::ChosenEdition(), Edition::jtg2004);
    EXPECT_NE(ReadAll(Settings("negmoment-2018.json")).find("\"7000\""), std::string::npos);

    forms::RecordingHost host;
    std::unique_ptr<forms::CDialog> model = dialogs::FindCalculator("negmoment")->create(&host);
    model->Create();
    auto* view = new FormView(nullptr, *model);
    EXPECT_EQ(view->OpenCase(path),
              std::optional<std::string>("该算例按 JTG 3362-2018 计算，而此计算器按 JTG D62-2004 计算"));
    view->Destroy();
    gui_test::Pump(10);
    fs::remove(path);
}

}  // namespace
