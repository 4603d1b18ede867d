#pragma once
// The wx host of dialog models: modal runs as FormView dialogs, modeless
// children as modeless FormViews that live as long as their model and no
// longer than the window they were opened over. Messages are the dialogs'
// own: their views show them in the message line.

#include <map>
#include <string>
#include <vector>

#include "forms/dialog_host.h"

namespace shell {

class FormView;

class WxDialogHost : public forms::DialogHost {
public:
    WxDialogHost();
    ~WxDialogHost() override;

    std::string ApplicationName() const override;
    void ShowMessage(const forms::Message& message) override;
    int RunModal(forms::CDialog& dialog) override;
    void ModelessVisibilityChanged(forms::CDialog& dialog, bool visible) override;
    void DialogDestroyed(forms::CDialog& dialog) override;

    // The view of a model this host shows; nullptr when it has none.
    FormView* ViewOf(const forms::CDialog& dialog) const;

private:
    std::vector<FormView*> modalStack_;
    std::map<const forms::CDialog*, FormView*> modeless_;
};

// The one host of the program's dialogs.
WxDialogHost& DialogHostInstance();

// Opens the calculator of a dialog template modally with no parent, as the
// tool bar's buttons do, with the state it was last closed with (and keeps
// the state it is closed with); returns the id that closed it, or 0 when
// there is no calculator with that template.
int RunCalculatorModal(int templateId);

}  // namespace shell
