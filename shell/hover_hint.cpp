#include "shell/hover_hint.h"

#include <wx/display.h>
#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>
#include <chrono>

namespace shell {
namespace {

// When the last hint of any button went away: a hint that follows soon
// after appears with the short delay.
std::chrono::steady_clock::time_point lastHintHidden;
bool anyHintHidden = false;

}  // namespace

CHoverHint::CHoverHint() : showTimer_(this), hideTimer_(this) {
    Bind(wxEVT_TIMER, &CHoverHint::OnShowTimer, this, showTimer_.GetId());
    Bind(wxEVT_TIMER, &CHoverHint::OnHideTimer, this, hideTimer_.GetId());
}

CHoverHint::~CHoverHint() {
    showTimer_.Stop();
    hideTimer_.Stop();
    if (popup_) popup_->Destroy();
}

void CHoverHint::Create(wxWindow* owner) {
    owner_ = owner;
    active_ = false;
}

void CHoverHint::AddTool(const wxString& text) {
    hasTool_ = true;
    SetToolText(text);
}

void CHoverHint::SetToolText(const wxString& text) {
    text_ = text;
    if (popup_) {
        label_->SetLabelText(text_);
        popup_->SetClientSize(label_->GetBestSize() + wxSize(8, 4));
    }
}

void CHoverHint::Activate(bool active) {
    active_ = active;
    if (!active_) HideHint();
}

void CHoverHint::SetDelay(int milliseconds) {
    initial_ = milliseconds;
    autoPop_ = milliseconds * 10;
    reshow_ = milliseconds / 5;
}

bool CHoverHint::IsHintShown() const { return popup_ && popup_->IsShown(); }

bool CHoverHint::PointerOverOwner() const {
    if (owner_ == nullptr || !owner_->IsShownOnScreen()) return false;
    return owner_->GetScreenRect().Contains(wxGetMousePosition());
}

void CHoverHint::RelayEvent(const wxMouseEvent& event) {
    if (owner_ == nullptr || !hasTool_) return;
    const wxEventType type = event.GetEventType();
    const bool inside = owner_->GetClientRect().Contains(event.GetPosition());
    if (type == wxEVT_LEAVE_WINDOW || (type == wxEVT_MOTION && !inside)) {
        // The pointer left the tool: the next visit may show the hint again.
        expired_ = false;
        HideHint();
        return;
    }
    if (event.ButtonDown() || event.ButtonUp()) {
        HideHint();
        return;
    }
    if (type == wxEVT_MOTION || type == wxEVT_ENTER_WINDOW) {
        if (!active_ || expired_ || IsHintShown()) return;
        const auto sinceLast = std::chrono::steady_clock::now() - lastHintHidden;
        const bool soonAfterAnother =
            anyHintHidden && sinceLast < std::chrono::milliseconds(initial_);
        // The pointer must rest for the delay: every move starts it again.
        showTimer_.StartOnce(std::max(1, soonAfterAnother ? reshow_ : initial_));
    }
}

void CHoverHint::OnShowTimer(wxTimerEvent&) {
    if (!active_ || !PointerOverOwner()) return;
    ShowHint();
}

void CHoverHint::OnHideTimer(wxTimerEvent&) {
    expired_ = true;
    HideHint();
}

void CHoverHint::ShowHint() {
    if (!popup_) {
        popup_ = new wxPopupWindow(owner_, wxBORDER_SIMPLE);
        popup_->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
        label_ = new wxStaticText(popup_, wxID_ANY, wxString(), wxPoint(4, 2));
        label_->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
        SetToolText(text_);
    }
    // Below the pointer, kept on its display.
    wxPoint where = wxGetMousePosition() + wxPoint(0, 20);
    const int display = wxDisplay::GetFromPoint(wxGetMousePosition());
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetGeometry();
    const wxSize size = popup_->GetSize();
    where.x = std::max(area.GetLeft(), std::min(where.x, area.GetRight() + 1 - size.x));
    where.y = std::max(area.GetTop(), std::min(where.y, area.GetBottom() + 1 - size.y));
    popup_->Move(where);
    popup_->Show();
    hideTimer_.StartOnce(std::max(1, autoPop_));
}

void CHoverHint::HideHint() {
    showTimer_.Stop();
    hideTimer_.Stop();
    if (IsHintShown()) {
        popup_->Hide();
        lastHintHidden = std::chrono::steady_clock::now();
        anyHintHidden = true;
    }
}

}  // namespace shell
