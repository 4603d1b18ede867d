#pragma once
// A dialog whose modal run disables the other windows and runs a wx event
// loop, not the toolkit's own modal run: that (a GTK grab) would keep every
// input from the modeless windows the dialog opens, such as the box girder's
// chart. The calculators' windows run so, and so does every window they open
// modally (the report's preview), which would otherwise take the grab from
// the calculator's own run.

#include <wx/dialog.h>

class wxGUIEventLoop;

namespace shell {

class LoopModalDialog : public wxDialog {
public:
    int ShowModal() override;
    void EndModal(int returnCode) override;
    bool IsModal() const override;

private:
    wxGUIEventLoop* modalLoop_ = nullptr;  // while ShowModal runs
};

}  // namespace shell
