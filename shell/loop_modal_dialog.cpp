#include "shell/loop_modal_dialog.h"

#include <wx/evtloop.h>
#include <wx/modalhook.h>

#include <utility>

namespace shell {

int LoopModalDialog::ShowModal() {
    WX_HOOK_MODAL_DIALOG();
    wxCHECK_MSG(modalLoop_ == nullptr, wxID_CANCEL, "the dialog runs modally already");
    SetReturnCode(wxID_CANCEL);
    Show();
    Raise();
    {
        // The windows open now are disabled; those the dialog opens take input.
        wxWindowDisabler others(this);
        wxGUIEventLoop loop;
        modalLoop_ = &loop;
        loop.Run();
        modalLoop_ = nullptr;
    }
    Hide();
    return GetReturnCode();
}

void LoopModalDialog::EndModal(int returnCode) {
    SetReturnCode(returnCode);
    // The dialog is no longer modal from here on, as the toolkit's own
    // dialogs are not; a second end (Esc pressed twice before the loop
    // returns) has nothing more to end.
    if (wxGUIEventLoop* loop = std::exchange(modalLoop_, nullptr)) loop->Exit(returnCode);
}

bool LoopModalDialog::IsModal() const { return modalLoop_ != nullptr; }

}  // namespace shell
