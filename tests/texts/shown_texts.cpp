#include "tests/texts/shown_texts.h"

#include <memory>
#include <set>

#include "codedata/edition.h"
#include "dialogs/about_dlg.h"
#include "dialogs/box_flange_dlg.h"
#include "dialogs/registry.h"
#include "forms/check_text.h"
#include "forms/hint_tooltip.h"
#include "report/build.h"
#include "report/render_text.h"

namespace texts {
namespace {

using forms::CDialog;
using forms::ControlKind;
using forms::ControlState;

bool IsCaption(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::GroupBox ||
           kind == ControlKind::Radio || kind == ControlKind::Check ||
           kind == ControlKind::Button;
}

bool Usable(const CDialog& dialog, int id) {
    return dialog.IsWindowEnabled(id) && dialog.IsWindowVisible(id);
}

void ReadCaption(CDialog& dialog, const std::string& place, std::vector<ShownText>& texts) {
    texts.push_back({place + ": caption", dialog.Caption()});
}

void ReadControlCaptions(CDialog& dialog, const std::string& place,
                         std::vector<ShownText>& texts) {
    for (const ControlState& state : dialog.Controls()) {
        if (IsCaption(state.kind()) && !state.text.empty()) {
            texts.push_back({place + ": control " + std::to_string(state.id()), state.text});
        }
    }
}

void ReadListEntries(CDialog& dialog, const std::string& place,
                     std::vector<ShownText>& texts) {
    for (const ControlState& state : dialog.Controls()) {
        for (const std::string& item : state.items) {
            texts.push_back({place + ": entry of list " + std::to_string(state.id()), item});
        }
    }
}

void ReadHints(CDialog& dialog, const std::string& place, std::vector<ShownText>& texts) {
    if (dialog.HintTool() == nullptr) return;
    for (const forms::Hint& hint : dialog.HintTool()->Hints()) {
        texts.push_back({place + ": hint of " + std::to_string(hint.controlId), hint.text});
    }
}

// The lines under the results: each message and check, its status word and
// its quantity against the limit.
void ReadMessages(CDialog& dialog, const std::string& place, std::vector<ShownText>& texts) {
    for (const forms::DialogMessage& line : dialog.Messages()) {
        texts.push_back({place + ": message", line.text});
        if (!line.IsCheck()) continue;
        texts.push_back({place + ": check " + line.check.key, line.check.text});
        texts.push_back({place + ": status of " + line.check.key, calc::StatusText(line.check.status)});
        texts.push_back({place + ": value of " + line.check.key, forms::ValueAgainstLimit(line.check)});
    }
}

// The texts of the boxes: numbers, and the results that are words ("大偏心").
void ReadBoxTexts(CDialog& dialog, const std::string& place, std::vector<ShownText>& texts) {
    for (const ControlState& state : dialog.Controls()) {
        if (state.kind() == ControlKind::Edit && !state.text.empty()) {
            texts.push_back({place + ": box " + std::to_string(state.id()), state.text});
        }
    }
}

// The calculation report of a calculator as it stands, line by line (the
// Markdown form: the same texts as the other forms, without figures).
void ReadReport(CDialog& dialog, const std::string& place, std::vector<ShownText>& texts) {
    const dialogs::CalculatorEntry* calculator =
        dialogs::FindCalculatorByTemplate(dialog.GetTemplate().id);
    if (calculator == nullptr) return;
    const std::string markdown =
        report::RenderMarkdown(report::BuildReport(dialog, calculator->name, report::TitleBlock{}));
    size_t start = 0;
    while (start < markdown.size()) {
        size_t end = markdown.find('\n', start);
        if (end == std::string::npos) end = markdown.size();
        if (end > start) texts.push_back({place + ": report", markdown.substr(start, end - start)});
        start = end + 1;
    }
}

// A dialog the tool bar opens, by the name of its place.
struct Opened {
    std::string name;
    std::unique_ptr<CDialog> (*create)(forms::DialogHost* host);
    bool inEditions;  // a calculator, opened in each edition of the code
};

std::unique_ptr<CDialog> MakeAbout(forms::DialogHost* host) {
    return std::make_unique<dialogs::CAboutDlg>(host);
}

std::vector<Opened> OpenedDialogs() {
    std::vector<Opened> opened;
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        opened.push_back({entry.name, entry.create, true});
    }
    opened.push_back({"about", &MakeAbout, false});
    return opened;
}

// The radio groups of a dialog, each as its buttons in template order.
std::vector<std::vector<int>> RadioGroups(const CDialog& dialog) {
    std::vector<std::vector<int>> groups;
    std::set<int> grouped;
    for (const ControlState& state : dialog.Controls()) {
        if (state.kind() != ControlKind::Radio || grouped.count(state.id()) > 0) continue;
        groups.push_back(dialog.RadioGroupOf(state.id()));
        grouped.insert(groups.back().begin(), groups.back().end());
    }
    return groups;
}

class Walk {
public:
    Walk(const DialogVisitor& visit, const std::function<void(const std::string&)>& placeOpened)
        : visit_(visit), placeOpened_(placeOpened) {}

    void Dialogs() {
        for (const Opened& opened : OpenedDialogs()) {
            if (!opened.inEditions) {
                Modes(opened, opened.name, std::nullopt);
                continue;
            }
            for (codedata::Edition edition : codedata::Editions()) {
                Modes(opened, opened.name + " (" + codedata::EditionName(edition) + ")", edition);
            }
        }
    }

private:
    std::unique_ptr<CDialog> Open(const Opened& opened, const std::string& place,
                                  std::optional<codedata::Edition> edition) {
        if (placeOpened_) placeOpened_(place);
        std::unique_ptr<CDialog> dialog = opened.create(&host_);
        if (edition) dialog->SetEdition(*edition);
        dialog->Create();
        return dialog;
    }

    // Every combination of the radio groups' buttons, from a fresh dialog each.
    void Modes(const Opened& opened, const std::string& name,
               std::optional<codedata::Edition> edition) {
        const std::vector<std::vector<int>> groups = RadioGroups(*Open(opened, name, edition));
        std::vector<size_t> choice(groups.size(), 0);
        for (;;) {
            std::string place = name;
            for (size_t g = 0; g < groups.size(); ++g) {
                place += (g == 0 ? ", radio " : "+") + std::to_string(groups[g][choice[g]]);
            }
            std::unique_ptr<CDialog> dialog = Open(opened, place, edition);
            // A button checked already is reached, also where its mode
            // disables its group (a simply supported beam has no span kind).
            bool reached = true;
            for (size_t g = 0; g < groups.size() && reached; ++g) {
                const int button = groups[g][choice[g]];
                reached = dialog->IsDlgButtonChecked(button) || dialog->UserClick(button);
            }
            if (reached) State(place, *dialog);
            // The next combination, the last group first.
            size_t g = groups.size();
            while (g > 0 && ++choice[g - 1] == groups[g - 1].size()) choice[--g] = 0;
            if (g == 0) break;
        }
    }

    // A mode as it opens, with each check box clicked, and with each entry of
    // each list chosen; the windows the dialog owns.
    void State(const std::string& place, CDialog& dialog) {
        visit_(place, dialog);
        OutOfRangeInputs(place, dialog);
        for (const ControlState& state : dialog.Controls()) {
            const int id = state.id();
            if (state.kind() == ControlKind::Check && Usable(dialog, id)) {
                dialog.UserClick(id);
                visit_(place + ", check " + std::to_string(id), dialog);
                dialog.UserClick(id);
            } else if (state.kind() == ControlKind::Combo && Usable(dialog, id)) {
                const int chosen = dialog.GetCurSel(id);
                for (int k = 0; k < dialog.GetCount(id); ++k) {
                    if (k == chosen || !dialog.UserSelect(id, k)) continue;
                    visit_(place + ", list " + std::to_string(id) + " entry " + std::to_string(k),
                           dialog);
                }
                if (chosen >= 0) dialog.UserSelect(id, chosen);
            }
        }
        if (auto* box = dynamic_cast<dialogs::CBoxFlangeDlg*>(&dialog)) {
            box->CurveDialog().ShowModeless(true);
            visit_(place + ", chart window", box->CurveDialog());
            box->CurveDialog().ShowModeless(false);
        }
    }

    // Each box of the mode with a value that no design takes (a negative, a
    // zero, a huge one, no number), so that the messages that refuse an
    // input are reached; then its own value again.
    void OutOfRangeInputs(const std::string& place, CDialog& dialog) {
        static const char* const kValues[] = {"-1", "0", "1e6", "abc"};
        for (const ControlState& state : dialog.Controls()) {
            const int id = state.id();
            if (state.kind() != ControlKind::Edit || !Usable(dialog, id)) continue;
            const std::string own = state.text;
            for (const char* value : kValues) {
                if (!dialog.UserSetText(id, value)) break;
                visit_(place + ", box " + std::to_string(id) + " = " + value, dialog);
            }
            dialog.UserSetText(id, own);
        }
    }

    const DialogVisitor& visit_;
    const std::function<void(const std::string&)>& placeOpened_;
    forms::SilentHost host_;
};

}  // namespace

const std::vector<TextSource>& DialogTextSources() {
    static const std::vector<TextSource> sources = {
        {"window captions", &ReadCaption},
        {"captions of labels, frames and buttons", &ReadControlCaptions},
        {"list entries", &ReadListEntries},
        {"hints", &ReadHints},
        {"messages and checks", &ReadMessages},
        {"words written into boxes", &ReadBoxTexts},
        {"calculation report", &ReadReport},
    };
    return sources;
}

void VisitDialogStates(const DialogVisitor& visit,
                       const std::function<void(const std::string& place)>& placeOpened) {
    Walk(visit, placeOpened).Dialogs();
}

std::vector<ShownText> ReadShownTexts(const std::vector<TextSource>& sources) {
    std::vector<ShownText> texts;
    std::set<std::string> seen;
    std::vector<ShownText> read;
    VisitDialogStates([&](const std::string& place, CDialog& dialog) {
        for (const TextSource& source : sources) {
            read.clear();
            source.read(dialog, place, read);
            for (ShownText& text : read) {
                if (seen.insert(text.text).second) texts.push_back(std::move(text));
            }
        }
    });
    return texts;
}

}  // namespace texts
