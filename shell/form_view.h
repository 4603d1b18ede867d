#pragma once
// The wx view of a dialog model: a real wxDialog whose widgets are created
// from the model's template and kept in step with the model's control state.
//
// User input on a widget is forwarded to the model as the user action it is
// (typing, selecting, clicking); after each action the model's state is copied
// back into the widgets without raising events, a text only where it differs,
// so the box being typed in keeps its caret. A calculator's window shows the
// model's current messages in a message line under its results.
//
// A modal run disables the other windows and runs a wx event loop, not the
// toolkit's own modal run: that (a GTK grab) would keep every input from
// the modeless windows the dialog opens, such as the box girder's chart.

#include <wx/dialog.h>

#include <vector>

#include <string>

#include "forms/dialog.h"

class wxWindow;
class wxGUIEventLoop;

namespace shell {

class MessageArea;

class FormView : public wxDialog {
public:
    // The model must be created (CDialog::Create) before its view is.
    FormView(wxWindow* parent, forms::CDialog& model, bool modeless = false);
    ~FormView() override;

    forms::CDialog& Model() { return model_; }
    // The widget of a control id; nullptr when there is none.
    wxWindow* Widget(int controlId) const;
    // Copies the model's state into the widgets (what a handler changed).
    void SyncFromModel();
    // Runs modally until the model ends; returns the id that ended it.
    int RunModal();
    // The message line; nullptr in a window that is not a calculator's.
    const MessageArea* MessageLine() const { return messageArea_; }

    int ShowModal() override;
    void EndModal(int returnCode) override;
    bool IsModal() const override;

private:
    void CreateWidgets();
    void ApplyHints();
    void SyncControl(size_t index);
    void SetPicture(size_t index);
    void FitToChildren();
    void BindEvents(wxWindow* widget, const forms::ControlState& state);
    void AfterUserAction();
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void CreateMessageArea();
    void SyncMessages();

    forms::CDialog& model_;
    bool modeless_;
    std::vector<wxWindow*> widgets_;  // by index of the model's controls
    std::vector<std::string> shownPictures_;
    size_t appliedHints_ = 0;
    unsigned syncedRevision_ = 0;
    unsigned appliedFocusSerial_ = 0;
    int syncing_ = 0;  // >0 while writing model state into widgets
    MessageArea* messageArea_ = nullptr;
    unsigned shownMessagesRevision_ = 0;
    wxGUIEventLoop* modalLoop_ = nullptr;  // while ShowModal runs
};

// Map the template's OK/Cancel ids to wx's stock ids and back; every other
// template id is used as it stands (1000-1200 and 8000 lie clear of the
// stock range).
int ToWxId(int controlId);
int FromWxId(int wxId);

}  // namespace shell
