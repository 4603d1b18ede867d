// The language of the desktop program: the system's locale (Chinese for a zh
// locale, English for any other) unless the "语言 / Language" menu chose
// one, which is kept and wins over the locale after a restart; the strip's
// hints, the tray menu, the calculators' windows with their buttons, the
// N–M chart and the shell's boxes in that language, wx's and GTK's stock
// texts with them; a calculator open when the language changes opens again
// in the new one. (The real program's restart: launcher_memory_test.cpp.)
#include "shell/interface_language.h"

#include <gtest/gtest.h>
#include <libintl.h>
#include <stdlib.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>  // before the generic box
#include <wx/stattext.h>
#include <wx/stockitem.h>

#include <wx/generic/msgdlgg.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calculator_script.h"
#include "dialogs/registry.h"
#include "gui_test_support.h"
#include "i18n/script.h"
#include "i18n/translate.h"
#include "res/neg_moment_template.h"
#include "res/toolbar_ids.h"
#include "shell/case_commands.h"
#include "shell/combination_table.h"
#include "shell/form_view.h"
#include "shell/hover_button.h"
#include "shell/language_choice.h"
#include "shell/main_bar_dlg.h"
#include "shell/nm_chart_window.h"
#include "shell/report_preview.h"
#include "shell/settings_store.h"
#include "shell/tray_icon.h"
#include "shell/trelvan_app.h"
#include "shell/wx_dialog_host.h"
#include "shell/wx_text.h"

namespace {

namespace fs = std::filesystem;
using calculator_script::Close;
using calculator_script::InWindowIn;
using calculator_script::Script;
using calculator_script::Title;
using calculator_script::Type;
using i18n::Language;
using shell::CMainBarDlg;
using shell::FormView;

fs::path LanguageFile() {
    return fs::path(shell::SettingsFolder()) / shell::kLanguageFileName;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A menu's entries: label and whether checked.
using Entries = std::vector<std::pair<std::string, bool>>;

Entries EntriesOf(const wxMenu& menu) {
    Entries entries;
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        entries.emplace_back(shell::ToUtf8(item->GetItemLabelText()),
                             item->IsCheckable() && item->IsChecked());
    }
    return entries;
}

class InterfaceLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(shell::SettingsFolder().find("tavrin-gui-config-"), std::string::npos)
            << "the tests must not touch the user's settings";
        for (const char* name : kLocaleVariables) {
            const char* value = std::getenv(name);
            saved_.emplace_back(
                name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        Forget();
    }
    void TearDown() override {
        if (strip != nullptr) strip->Destroy();
        gui_test::Pump(30);
        Forget();
        // The other tests see the program in Chinese, as it starts for them,
        // under the environment they started with.
        shell::UseInterfaceLanguage(Language::Chinese);
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }
    static void Forget() {
        std::error_code ignored;
        fs::remove(LanguageFile(), ignored);
        fs::remove(fs::path(shell::SettingsFolder()) / "negmoment.json", ignored);
    }
    // The desktop's locale as POSIX names it for messages.
    static void Locale(const char* lang, const char* all = nullptr) {
        unsetenv("LC_MESSAGES");
        if (all != nullptr) {
            setenv("LC_ALL", all, 1);
        } else {
            unsetenv("LC_ALL");
        }
        setenv("LANG", lang, 1);
    }
    void Open() {
        strip = new CMainBarDlg(CMainBarDlg::TrayMode::Available);
        gui_test::Pump(150);
    }
    // A command of the tray menu, chosen.
    void Choose(int menuId) {
        wxCommandEvent choice(wxEVT_MENU, menuId);
        strip->TrayIcon()->ProcessEvent(choice);
    }
    std::string HintOf(int buttonId) const {
        return shell::ToUtf8(strip->Button(buttonId)->Hint().ToolText());
    }

    static constexpr const char* kLocaleVariables[] = {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
    CMainBarDlg* strip = nullptr;
};

TEST_F(InterfaceLanguage, TheLocaleGivesTheLanguageUntilTheMenuChoosesOne) {
    struct Case {
        const char* lang;
        const char* all;         // LC_ALL; none when null
        const char* remembered;  // the settings file; none when null
        Language expected;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", nullptr, nullptr, Language::Chinese},
        {"zh_TW.UTF-8", nullptr, nullptr, Language::Chinese},
        {"en_US.UTF-8", nullptr, nullptr, Language::English},
        {"de_DE.UTF-8", nullptr, nullptr, Language::English},
        {"C", nullptr, nullptr, Language::English},
        {"en_US.UTF-8", "zh_CN.UTF-8", nullptr, Language::Chinese},  // LC_ALL first
        {"en_US.UTF-8", nullptr, "zh\n", Language::Chinese},
        {"zh_CN.UTF-8", nullptr, "en\n", Language::English},
        {"zh_CN.UTF-8", nullptr, "fr\n", Language::Chinese},  // no language of ours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + (c.all ? std::string(" LC_ALL=") + c.all : "") +
                     (c.remembered ? std::string(" kept ") + c.remembered : ""));
        Forget();
        if (c.remembered != nullptr) {
            fs::create_directories(LanguageFile().parent_path());
            std::ofstream(LanguageFile()) << c.remembered;
        }
        Locale(c.lang, c.all);
        shell::StartInterfaceLanguage();
        EXPECT_EQ(i18n::CurrentLanguage(), c.expected);
    }
}

// Under an English locale, with nothing chosen yet: the strip's hints, the
// tray's menu and a calculator's window, with its buttons, read English.
TEST_F(InterfaceLanguage, UnderAnEnglishLocaleTheStripTheMenuAndACalculatorAreEnglish) {
    Locale("en_US.UTF-8");
    shell::StartInterfaceLanguage();
    ASSERT_EQ(i18n::CurrentLanguage(), Language::English);
    Open();
    EXPECT_EQ(HintOf(1043), "Flexural members: reinforcement design and crack width check");
    for (const res::toolbar::ButtonInfo& info : res::toolbar::kButtons) {
        EXPECT_FALSE(i18n::HasCjk(HintOf(info.id))) << info.id << ": " << HintOf(info.id);
    }
    std::unique_ptr<wxMenu> menu(CMainBarDlg::CreateTrayMenu());
    EXPECT_EQ(EntriesOf(*menu), (Entries{{"Show/Hide", false},
                                         {"Code edition", false},
                                         {"语言 / Language", false},
                                         {"Exit", false}}));
    EXPECT_EQ(EntriesOf(*menu->FindItemByPosition(2)->GetSubMenu()),
              (Entries{{"中文", false}, {"English", true}}));

    std::string title;
    std::vector<std::string> buttons;
    {
        Script user({InWindowIn(Language::English, [&](FormView& view) {
            title = Title(&view);
            for (wxButton* button : {view.ReportButton(), view.SaveCaseButton(),
                                     view.OpenCaseButton(), view.DefaultsButton()}) {
                buttons.push_back(shell::ToUtf8(button->GetLabelText()));
            }
            Close(view);
        })});
        shell::RunCalculatorModal(res::neg_moment::IDD);
        EXPECT_TRUE(user.Done());
    }
    EXPECT_EQ(title, "Reduction of the negative moment at supports — JTG D62-2004");
    EXPECT_EQ(buttons,
              (std::vector<std::string>{"Report", "Save case…", "Open case…", "Defaults"}));
}

// The menu's choice holds at once (the strip's hints) and after a restart,
// whatever the locale says.
TEST_F(InterfaceLanguage, TheMenusChoiceIsKeptAndWinsOverTheLocale) {
    Locale("en_US.UTF-8");
    shell::StartInterfaceLanguage();
    Open();
    ASSERT_EQ(HintOf(1043), "Flexural members: reinforcement design and crack width check");
    Choose(shell::LanguageMenuId(Language::Chinese));
    EXPECT_EQ(i18n::CurrentLanguage(), Language::Chinese);
    EXPECT_EQ(ReadAll(LanguageFile()), "zh\n");
    EXPECT_EQ(HintOf(1043), "受弯构件配筋计算及裂缝验算");
    {
        std::unique_ptr<wxMenu> menu(CMainBarDlg::CreateTrayMenu());
        EXPECT_EQ(EntriesOf(*menu->FindItemByPosition(2)->GetSubMenu()),
                  (Entries{{"中文", true}, {"English", false}}));
    }

    // Started anew, as after a restart, under the same English locale.
    strip->Destroy();
    strip = nullptr;
    gui_test::Pump(30);
    shell::UseInterfaceLanguage(Language::English);
    shell::StartInterfaceLanguage();
    EXPECT_EQ(i18n::CurrentLanguage(), Language::Chinese);
    Open();
    EXPECT_EQ(HintOf(1043), "受弯构件配筋计算及裂缝验算");
    Choose(shell::LanguageMenuId(Language::English));
    EXPECT_EQ(ReadAll(LanguageFile()), "en\n");
    EXPECT_EQ(HintOf(1043), "Flexural members: reinforcement design and crack width check");
}

// The calculator open when the language changes (with the report's preview
// open over it) closes and opens again in the new language, with what was
// typed; and back.
TEST_F(InterfaceLanguage, ChoosingTheOtherLanguageReopensTheOpenCalculator) {
    Locale("zh_CN.UTF-8");
    shell::StartInterfaceLanguage();
    Open();
    using res::neg_moment::IDC_REACTION;
    std::vector<std::string> seen;
    auto record = [&](FormView& view) {
        seen.push_back(Title(&view) + " R=" + view.Model().GetDlgItemText(IDC_REACTION) + " " +
                       shell::ToUtf8(view.DefaultsButton()->GetLabelText()));
    };
    bool previewOpened = false;
    Script user({
        InWindowIn(Language::Chinese,
                   [&](FormView& view) {
                       record(view);
                       Type(view, IDC_REACTION, "4321");
                       wxTheApp->CallAfter([&view] { view.ShowReport(); });  // runs its loop
                   }),
        [&] {
            previewOpened = dynamic_cast<shell::ReportPreview*>(shell::InnermostModalDialog());
            if (previewOpened) Choose(shell::LanguageMenuId(Language::English));
            return previewOpened;
        },
        InWindowIn(Language::English,
                   [&](FormView& view) {
                       record(view);
                       Choose(shell::LanguageMenuId(Language::Chinese));
                   }),
        InWindowIn(Language::Chinese,
                   [&](FormView& view) {
                       record(view);
                       Close(view);
                   }),
    });
    shell::RunCalculatorModal(res::neg_moment::IDD);
    ASSERT_TRUE(user.Done()) << "stopped after step " << user.StepsDone();
    EXPECT_TRUE(previewOpened);
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  "支点处负弯矩折减 — JTG D62-2004 R=1300.0 默认值",
                  "Reduction of the negative moment at supports — JTG D62-2004 R=4321 Defaults",
                  "支点处负弯矩折减 — JTG D62-2004 R=4321 默认值"}));
}

// Every text the shell itself writes, read in English: the N–M chart and its
// table of combinations, the case files' type, the box of a refused start.
TEST_F(InterfaceLanguage, TheShellsOwnTextsReadEnglish) {
    ASSERT_TRUE(shell::UseInterfaceLanguage(Language::English));
    forms::SilentHost host;
    std::unique_ptr<forms::CDialog> model = dialogs::FindCalculator("rect-ecc")->create(&host);
    model->Create();
    auto* view = new FormView(nullptr, *model);
    view->Show();
    view->ShowDiagramChart();
    gui_test::Pump(100);
    shell::NmChartWindow* chart = view->DiagramChart();
    ASSERT_NE(chart, nullptr);
    std::vector<std::string> texts = {shell::ToUtf8(view->DiagramButton()->GetLabelText()),
                                      shell::ToUtf8(chart->GetTitle())};
    std::function<void(wxWindow*)> collect = [&](wxWindow* window) {
        if (auto* label = dynamic_cast<wxStaticText*>(window)) {
            texts.push_back(shell::ToUtf8(label->GetLabelText()));
        }
        if (auto* button = dynamic_cast<wxButton*>(window)) {
            texts.push_back(shell::ToUtf8(button->GetLabelText()));
        }
        for (wxWindow* child : window->GetChildren()) collect(child);
    };
    collect(chart);
    shell::CombinationTable* table = chart->Combinations();
    ASSERT_NE(table, nullptr);
    table->AddCombination();
    gui_test::Pump(20);
    for (int column = 0; column < table->Grid()->GetNumberCols(); ++column) {
        texts.push_back(shell::ToUtf8(table->Grid()->GetColLabelValue(column)));
        for (int row = 0; row < table->RowCount(); ++row)
            texts.push_back(table->CellText(row, column));
    }
    texts.push_back(shell::CaseFileTypes().front().label);
    {
        const std::unique_ptr<wxGenericMessageDialog> refused =
            CTrelvanApp::CreateAlreadyRunningBox();
        texts.push_back(shell::ToUtf8(refused->GetMessage()));
        texts.push_back(shell::ToUtf8(refused->GetOKLabel()));
    }
    for (const std::string& text : texts) EXPECT_FALSE(i18n::HasCjk(text)) << text;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Combination 1"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "The program is already running!"),
              texts.end());
    EXPECT_EQ(shell::ToUtf8(chart->GetTitle()), "N–M interaction diagram — " + model->Caption());
    view->Destroy();
    gui_test::Pump(20);
}

// wx's stock texts come from its catalogue (Debian's wx3.2-i18n), GTK's
// from the C library's gettext: both in the language chosen.
TEST_F(InterfaceLanguage, TheToolkitsStockTextsFollow) {
    ASSERT_TRUE(shell::UseInterfaceLanguage(Language::Chinese));
    EXPECT_EQ(shell::ToUtf8(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS)), "取消");
    EXPECT_EQ(std::string(dgettext("gtk30", "_Cancel")), "取消(_C)");
    ASSERT_TRUE(shell::UseInterfaceLanguage(Language::English));
    EXPECT_EQ(shell::ToUtf8(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS)), "Cancel");
    EXPECT_EQ(std::string(dgettext("gtk30", "_Cancel")), "_Cancel");
}

}  // namespace
