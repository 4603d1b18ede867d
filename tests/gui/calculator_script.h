#pragma once
// What a GUI test does as a user of a calculator's window while its modal
// loop runs (the window opened as the tool bar opens it, RunCalculatorModal):
// steps on a timer, each waiting for the window it acts on.

#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "codedata/edition.h"
#include "i18n/language.h"
#include "shell/form_view.h"
#include "shell/main_bar_dlg.h"
#include "shell/wx_text.h"

namespace calculator_script {

// The calculator's window that runs modally now; nullptr when none.
inline shell::FormView* OpenCalculator() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* view = dynamic_cast<shell::FormView*>(window);
        if (view != nullptr && view->IsModal() && view->IsShown()) return view;
    }
    return nullptr;
}

inline std::string Title(const shell::FormView* view) {
    return shell::ToUtf8(view->GetTitle());
}

// The steps of a user who acts while a calculator's loop runs: each step
// runs on a timer tick and returns at once (a loop ends only once the code
// it runs returns), and the next one waits until the step says it is done.
// A watchdog ends the loops of a script that hangs.
class Script {
public:
    using Step = std::function<bool()>;
    explicit Script(std::vector<Step> steps) : steps_(std::move(steps)) {
        ticks_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (next_ < steps_.size() && steps_[next_]()) ++next_;
            if (next_ == steps_.size()) ticks_.Stop();
        });
        watchdog_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            timedOut_ = true;
            ticks_.Stop();
            while (shell::EndInnermostModalDialog()) {
            }
        });
        ticks_.Start(40);
        watchdog_.StartOnce(20000);
    }
    ~Script() {
        ticks_.Stop();
        watchdog_.Stop();
    }
    // The steps done, without the watchdog's help.
    bool Done() const { return next_ == steps_.size() && !timedOut_; }
    size_t StepsDone() const { return next_; }

private:
    std::vector<Step> steps_;
    size_t next_ = 0;
    bool timedOut_ = false;
    wxTimer ticks_;
    wxTimer watchdog_;
};

// A step that waits for the calculator's window of the edition, then acts on it.
inline Script::Step InWindowOf(codedata::Edition edition,
                               const std::function<void(shell::FormView&)>& act) {
    return [edition, act] {
        shell::FormView* view = OpenCalculator();
        if (view == nullptr || view->Model().GetEdition() != edition) return false;
        act(*view);
        return true;
    };
}

// A step that waits for the calculator's window shown in the language.
inline Script::Step InWindowIn(i18n::Language language,
                               const std::function<void(shell::FormView&)>& act) {
    return [language, act] {
        shell::FormView* view = OpenCalculator();
        if (view == nullptr || view->ShownLanguage() != language) return false;
        act(*view);
        return true;
    };
}

inline void Type(shell::FormView& view, int id, const std::string& text) {
    dynamic_cast<wxTextCtrl*>(view.Widget(id))->SetValue(shell::FromUtf8(text));
}

inline void Close(shell::FormView& view) {
    view.Model().UserPressEscape();
    view.EndModal(wxID_CANCEL);
}

}  // namespace calculator_script
