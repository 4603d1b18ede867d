#pragma once
// CHoverHint: the hint window of one tool-bar button. The button relays its
// mouse events to it; a hint appears when the pointer has rested over the
// button for the initial delay, stays for ten times that delay (or until the
// pointer leaves or a button is pressed), and does not come back before the
// pointer has left once. Right after another hint, it appears after a fifth
// of the delay.

#include <wx/event.h>
#include <wx/popupwin.h>
#include <wx/string.h>
#include <wx/timer.h>
#include <wx/weakref.h>

class wxStaticText;
class wxWindow;

namespace shell {

class CHoverHint : public wxEvtHandler {
public:
    CHoverHint();
    ~CHoverHint() override;
    CHoverHint(const CHoverHint&) = delete;
    CHoverHint& operator=(const CHoverHint&) = delete;

    // Creates the hint for its button; it starts deactivated.
    void Create(wxWindow* owner);
    bool IsCreated() const { return owner_ != nullptr; }

    // The one tool of the hint: the owner's client area and its text.
    int ToolCount() const { return hasTool_ ? 1 : 0; }
    void AddTool(const wxString& text);
    void SetToolText(const wxString& text);
    const wxString& ToolText() const { return text_; }

    void Activate(bool active);
    bool IsActive() const { return active_; }

    // Sets the three delays from one value: initial, ten times for the
    // hint to stay, a fifth to reappear.
    void SetDelay(int milliseconds);
    int InitialDelay() const { return initial_; }
    int AutoPopDelay() const { return autoPop_; }
    int ReshowDelay() const { return reshow_; }

    // A mouse event of the owner, as the owner received it.
    void RelayEvent(const wxMouseEvent& event);
    // The hint window is on the screen.
    bool IsHintShown() const;

private:
    void OnShowTimer(wxTimerEvent& event);
    void OnHideTimer(wxTimerEvent& event);
    void ShowHint();
    void HideHint();
    bool PointerOverOwner() const;

    wxWindow* owner_ = nullptr;
    // The hint window is a child of the button and may go with it first.
    wxWeakRef<wxPopupWindow> popup_;
    wxStaticText* label_ = nullptr;  // inside popup_
    wxTimer showTimer_;
    wxTimer hideTimer_;
    wxString text_;
    bool hasTool_ = false;
    bool active_ = false;
    bool expired_ = false;  // shown and timed out since the pointer came
    int initial_ = 500;
    int autoPop_ = 5000;
    int reshow_ = 100;
};

}  // namespace shell
