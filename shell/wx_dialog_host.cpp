#include "shell/wx_dialog_host.h"

#include <wx/app.h>
#include <wx/msgdlg.h>  // wxMessageDialogBase, which the generic box needs first
#include <wx/generic/msgdlgg.h>

#include "dialogs/registry.h"
#include "shell/form_view.h"
#include "shell/wx_text.h"

namespace shell {
namespace {

long IconStyle(forms::MessageIcon icon) {
    switch (icon) {
        case forms::MessageIcon::Information: return wxICON_INFORMATION;
        case forms::MessageIcon::Warning: return wxICON_WARNING;
        case forms::MessageIcon::Error: return wxICON_ERROR;
        case forms::MessageIcon::None: break;
    }
    return wxICON_NONE;
}

}  // namespace

WxDialogHost::WxDialogHost() = default;

WxDialogHost::~WxDialogHost() {
    for (auto& [model, view] : modeless_) delete view;
}

std::string WxDialogHost::ApplicationName() const {
    // The launcher's file name without extension.
    return wxTheApp ? ToUtf8(wxTheApp->GetAppName()) : std::string("tavrin");
}

void WxDialogHost::ShowMessage(const forms::Message& message) {
    wxWindow* parent = modalStack_.empty() ? nullptr : modalStack_.back();
    // The generic box runs a wx modal loop, which the tool bar's exit
    // command can end (a native GTK box runs a loop of its own).
    wxGenericMessageDialog box(parent, FromUtf8(message.text), FromUtf8(message.title),
                               wxOK | IconStyle(message.icon));
    box.ShowModal();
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
    std::unique_ptr<forms::CDialog> dialog = entry->create(&host);
    return host.RunModal(*dialog);
}

}  // namespace shell
