// Opens one calculator's window by its command-line name and applies
// actions as trelvan-calc does, for looking at it (screenshots, layout work):
//   trelvan_preview [--nm-chart] [--lang en] [--edition 2018] NAME [ACTION ...]
// NAME "described" opens the small test dialog with a table of quantities
// (captions with units, a check of every status), "about" the about box;
// --nm-chart opens the calculator's N–M chart beside it.
#include <wx/app.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "../../unit/described_test_dialog.h"
#include "cli/actions.h"
#include "dialogs/about_dlg.h"
#include "dialogs/registry.h"
#include "i18n/translate.h"
#include "shell/form_view.h"
#include "shell/wx_dialog_host.h"

class PreviewApp : public wxApp {
public:
    bool OnInit() override {
        int first = 1;
        codedata::Edition edition = codedata::kDefaultEdition;
        bool chart = false;
        while (argc > first && argv[first] == "--nm-chart") {
            chart = true;
            ++first;
        }
        while (argc > first + 1 && (argv[first] == "--lang" || argv[first] == "--edition")) {
            const std::string value(argv[first + 1].utf8_str());
            if (argv[first] == "--edition") {
                const std::optional<codedata::Edition> parsed = codedata::ParseEdition(value);
                if (!parsed) {
                    std::fprintf(stderr, "trelvan_preview: --edition: 2004 or 2018\n");
                    return false;
                }
                edition = *parsed;
            } else {
                const auto language = i18n::LanguageOfCode(value);
                std::string failure;
                if (!language || !i18n::SetLanguage(*language, &failure)) {
                    std::fprintf(stderr, "trelvan_preview: --lang: %s\n",
                                 language ? failure.c_str() : "zh or en");
                    return false;
                }
            }
            first += 2;
        }
        if (argc <= first) {
            std::fprintf(stderr,
                         "usage: trelvan_preview [--nm-chart] [--lang en] [--edition 2018] NAME "
                         "[ACTION ...]\n");
            return false;
        }
        const std::string name(argv[first].utf8_str());
        if (name == "about") {
            model_ = std::make_unique<dialogs::CAboutDlg>(&shell::DialogHostInstance());
        } else if (name == "described") {
            model_ = std::make_unique<described_test::DescribedDlg>(&shell::DialogHostInstance());
        } else {
            const dialogs::CalculatorEntry* entry = dialogs::FindCalculator(name);
            if (entry == nullptr) return false;
            model_ = entry->Make(&shell::DialogHostInstance(), edition);
        }
        model_->Create();
        for (int i = first + 1; i < argc; ++i) {
            cli::ApplyAction(*model_, cli::ParseAction(std::string(argv[i].utf8_str())));
        }
        auto* view = new shell::FormView(nullptr, *model_);
        view->Move(10, 10);
        view->Show();
        if (chart) view->ShowDiagramChart();
        return true;
    }
    int OnExit() override {
        model_.reset();
        return 0;
    }

private:
    std::unique_ptr<forms::CDialog> model_;
};

wxIMPLEMENT_APP(PreviewApp);
