#include "shell/wx_dialog_host.h"

#include <wx/app.h>

#include "dialogs/registry.h"
#include "shell/calculator_memory.h"
#include "shell/form_view.h"
#include "shell/wx_text.h"

namespace shell {
WxDialogHost::WxDialogHost() = default;

WxDialogHost::~WxDialogHost() {
    // Taken out first: a view's destruction erases it from the map.
    const std::map<const forms::CDialog*, FormView*> views = std::move(modeless_);
    modeless_.clear();
    for (const auto& [model, view] : views) delete view;
}

std::string WxDialogHost::ApplicationName() const {
    // The name the user reads (the program's file name when none is set).
    return wxTheApp ? ToUtf8(wxTheApp->GetAppDisplayName()) : std::string("tavrin");
}

void WxDialogHost::ShowMessage(const forms::Message& message) {
    // The dialog shows it in its message line (FormView): a modal box would
    // take the keyboard from the box the user is typing in.
    (void)message;
}

int WxDialogHost::RunModal(forms::CDialog& dialog) {
    if (!dialog.IsCreated()) dialog.Create();
    wxWindow* parent = modalStack_.empty() ? nullptr : modalStack_.back();
    FormView view(parent, dialog);
    modalStack_.push_back(&view);
    const int result = view.RunModal();
    modalStack_.pop_back();
    return result;
}

void WxDialogHost::ModelessVisibilityChanged(forms::CDialog& dialog, bool visible) {
    FormView* view = ViewOf(dialog);
    if (visible) {
        if (view == nullptr) {
            wxWindow* parent = modalStack_.empty() ? nullptr : modalStack_.back();
            view = new FormView(parent, dialog, /*modeless=*/true);
            modeless_[&dialog] = view;
            // A child of a modal dialog's window is destroyed with it, before
            // the model goes: forget it then, so that it is not deleted twice.
            view->Bind(wxEVT_DESTROY, [this, &dialog, view](wxWindowDestroyEvent& event) {
                event.Skip();
                if (event.GetEventObject() != view) return;
                auto it = modeless_.find(&dialog);
                if (it != modeless_.end() && it->second == view) modeless_.erase(it);
            });
        }
        view->SyncFromModel();
        view->Show();
        view->Raise();
    } else if (view != nullptr && view->IsShown()) {
        view->Hide();
    }
}

void WxDialogHost::DialogDestroyed(forms::CDialog& dialog) {
    // A modeless view goes with its model, at once: it must not paint a
    // model that no longer exists.
    auto it = modeless_.find(&dialog);
    if (it == modeless_.end()) return;
    FormView* view = it->second;
    modeless_.erase(it);
    delete view;
}

FormView* WxDialogHost::ViewOf(const forms::CDialog& dialog) const {
    auto it = modeless_.find(&dialog);
    if (it != modeless_.end()) return it->second;
    for (FormView* view : modalStack_) {
        if (&view->Model() == &dialog) return view;
    }
    return nullptr;
}

WxDialogHost& DialogHostInstance() {
    static WxDialogHost host;
    return host;
}

int RunCalculatorModal(int templateId) {
    const dialogs::CalculatorEntry* entry = dialogs::FindCalculatorByTemplate(templateId);
    if (entry == nullptr) return 0;
    WxDialogHost& host = DialogHostInstance();
    // The calculator opens as it was last closed, however it was closed.
    std::unique_ptr<forms::CDialog> dialog = OpenRemembered(*entry, &host);
    const int result = host.RunModal(*dialog);
    RememberState(*entry, *dialog);
    return result;
}

}  // namespace shell
