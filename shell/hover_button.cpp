#include "shell/hover_button.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "shell/toolbar_art.h"
#include "shell/wx_text.h"

namespace shell {
namespace {

// How often a lit button looks whether the pointer is still over it.
constexpr int kLeaveCheckMs = 100;

// The edges of a classic push button.
const wxColour kEdgeLight(255, 255, 255);
const wxColour kEdgeShadow(128, 128, 128);

void DrawEdge(wxDC& dc, const wxRect& r, const wxColour& topLeft, const wxColour& bottomRight) {
    dc.SetPen(wxPen(topLeft));
    dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetLeft(), r.GetTop());
    dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetRight(), r.GetTop());
    dc.SetPen(wxPen(bottomRight));
    dc.DrawLine(r.GetRight(), r.GetTop(), r.GetRight(), r.GetBottom());
    dc.DrawLine(r.GetRight(), r.GetBottom(), r.GetLeft() - 1, r.GetBottom());
}

// A disabled picture: grey, and partly transparent, so it still reads as
// what it is.
wxBitmap DisabledLook(const wxBitmap& bitmap) {
    wxImage image = bitmap.ConvertToImage().ConvertToGreyscale();
    if (!image.HasAlpha()) image.InitAlpha();
    unsigned char* alpha = image.GetAlpha();
    for (int i = 0, n = image.GetWidth() * image.GetHeight(); i < n; ++i) {
        alpha[i] = static_cast<unsigned char>(alpha[i] * 3 / 5);
    }
    return wxBitmap(image);
}

}  // namespace

CHoverButton::CHoverButton(wxWindow* parent, wxWindowID id, const wxRect& rect) {
    Create(parent, id, rect);
}

bool CHoverButton::Create(wxWindow* parent, wxWindowID id, const wxRect& rect) {
    if (!wxControl::Create(parent, id, rect.GetPosition(), rect.GetSize(),
                           wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)) {
        return false;
    }
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CHoverButton::OnPaint, this);
    Bind(wxEVT_MOTION, &CHoverButton::OnMouseMove, this);
    Bind(wxEVT_LEFT_DOWN, &CHoverButton::OnLButtonDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CHoverButton::OnLButtonDown, this);
    Bind(wxEVT_LEFT_UP, &CHoverButton::OnLButtonUp, this);
    Bind(wxEVT_LEAVE_WINDOW, &CHoverButton::OnLeave, this);
    Bind(wxEVT_KILL_FOCUS, &CHoverButton::OnKillFocus, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CHoverButton::OnCaptureLost, this);
    leaveCheck_.SetOwner(this);
    Bind(wxEVT_TIMER, &CHoverButton::OnLeaveCheck, this, leaveCheck_.GetId());
    return true;
}

wxSize CHoverButton::DoGetBestSize() const { return GetSize(); }

CHoverButton::Colour CHoverButton::ToColour(const wxColour& colour) {
    return (Colour(colour.Red()) << 16) | (Colour(colour.Green()) << 8) | Colour(colour.Blue());
}

wxColour CHoverButton::FromColour(Colour colour) {
    return wxColour((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

void CHoverButton::SetBitmaps(int normal, int hover, int pressed, int textX, int textY, bool flat,
                              Colour textColour, Colour backColour) {
    m_nTextX = textX;
    m_nTextY = textY;
    m_bFlat = flat ? 1 : 0;
    m_crText = textColour;
    m_crBack = backColour;
    m_hBmpNormal = ImageBundle(normal);
    m_hBmpHover = hover != 0 ? ImageBundle(hover) : m_hBmpNormal;
    m_hBmpPressed = pressed != 0 ? ImageBundle(pressed) : m_hBmpHover;
    Refresh();
}

void CHoverButton::SetHint(const char* text, int delayMs, bool activate) {
    if (text == nullptr) return;
    if (!m_toolTip.IsCreated()) {
        m_toolTip.Create(this);
        m_toolTip.Activate(false);
    }
    if (m_toolTip.ToolCount() == 0) m_toolTip.AddTool(FromUtf8(text));
    m_toolTip.SetToolText(FromUtf8(text));
    m_toolTip.Activate(activate);
    m_toolTip.SetDelay(delayMs != 0 ? delayMs : 1000);
}

void CHoverButton::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    // The ground is the strip's colour; the fill of the lit looks is the
    // drawing context's background, as a platform button face.
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    dc.SetTextBackground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    DrawItem(dc, GetClientRect());
}

void CHoverButton::DrawItem(wxDC& dc, const wxRect& rect) {
    if (m_crBack == 0) m_crBack = ToColour(dc.GetTextBackground());
    const wxBrush fill(FromColour(m_crBack));
    const wxRect inner = wxRect(rect).Deflate(1);
    const wxString caption = GetLabel();
    auto drawPicture = [&](const wxBitmapBundle& picture, const wxRect& where) {
        if (!picture.IsOk()) return;
        wxBitmap bitmap = picture.GetBitmapFor(this);
        // A button of its own disabled (its calculator not there) is grey;
        // one that is disabled with its window under a modal dialog is not.
        if (!IsThisEnabled()) bitmap = DisabledLook(bitmap);
        wxDCClipper clip(dc, where);
        dc.DrawBitmap(bitmap, where.GetTopLeft(), true);
    };
    auto drawCaption = [&](int dx) {
        if (caption.empty()) return;
        dc.SetTextForeground(FromColour(m_crText));
        dc.DrawText(caption, rect.x + m_nTextX + dx, rect.y + m_nTextY + dx);
    };

    // The normal look, always first.
    drawPicture(m_hBmpNormal, rect);
    drawCaption(0);
    if (m_bHover && m_bPressed) {
        // Pressed: the picture one pixel right and down, a sunken edge.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(fill);
        dc.DrawRectangle(rect);
        dc.SetTextBackground(FromColour(m_crBack));
        drawPicture(m_hBmpPressed, wxRect(inner.GetTopLeft(), inner.GetSize()));
        drawCaption(1);
        if (!m_bFlat) DrawEdge(dc, rect, kEdgeShadow, kEdgeLight);
    } else if (m_bHover) {
        // Hover: the fill, the picture in place, a raised edge.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(fill);
        dc.DrawRectangle(rect);
        dc.SetTextBackground(FromColour(m_crBack));
        drawPicture(m_hBmpHover, rect);
        drawCaption(0);
        if (!m_bFlat) DrawEdge(dc, rect, kEdgeLight, kEdgeShadow);
    }
}

bool CHoverButton::PointIsOverThis(const wxPoint& clientPoint) const {
    if (!GetClientRect().Contains(clientPoint)) return false;
    // Another window of the program may lie over the button.
    const wxWindow* under = wxFindWindowAtPoint(ClientToScreen(clientPoint));
    return under == nullptr || under == this;
}

void CHoverButton::SetHover(bool hover) {
    if (hover) {
        if (!leaveCheck_.IsRunning()) leaveCheck_.Start(kLeaveCheckMs);
    } else {
        leaveCheck_.Stop();
    }
    if (m_bHover == (hover ? 1 : 0)) return;
    m_bHover = hover ? 1 : 0;
    Refresh();
}

void CHoverButton::OnLeaveCheck(wxTimerEvent&) {
    // Disabled (its window under a modal dialog) or hidden: no lit look, no
    // press that could still end in a click.
    if (!IsEnabled() || !IsShownOnScreen()) {
        ResetLook();
        return;
    }
    if (PointIsOverThis(ScreenToClient(wxGetMousePosition()))) return;
    SetHover(false);
    // A held press keeps the capture, so its release is still seen.
    if (!tracking_) Release();
}

void CHoverButton::OnMouseMove(wxMouseEvent& event) {
    m_toolTip.RelayEvent(event);
    if (!HasCapture()) {
        // The first move over the button lights it and takes the capture.
        SetHover(true);
        CaptureMouse();
        Refresh();
    } else if (!PointIsOverThis(event.GetPosition())) {
        SetHover(false);
        // While the left button is held the capture stays, so the release
        // is seen wherever it happens.
        if (!event.LeftIsDown() && !tracking_) Release();
    }
    event.Skip();
}

void CHoverButton::OnLButtonDown(wxMouseEvent& event) {
    m_toolTip.RelayEvent(event);
    m_bPressed = 1;
    tracking_ = true;
    if (!HasCapture()) CaptureMouse();
    Refresh();
}

void CHoverButton::OnLButtonUp(wxMouseEvent& event) {
    m_toolTip.RelayEvent(event);
    m_bPressed = 0;
    const bool click = tracking_ && PointIsOverThis(event.GetPosition());
    tracking_ = false;
    Release();
    if (!click) SetHover(false);
    Refresh();
    if (click) {
        wxCommandEvent clicked(wxEVT_BUTTON, GetId());
        clicked.SetEventObject(this);
        ProcessWindowEvent(clicked);
    }
}

void CHoverButton::OnLeave(wxMouseEvent& event) {
    m_toolTip.RelayEvent(event);
    // Without the capture (after a click) a leave still ends the lit look.
    if (!HasCapture()) SetHover(false);
    event.Skip();
}

void CHoverButton::OnKillFocus(wxFocusEvent& event) {
    event.Skip();
    SetHover(false);
    // Unlit, it holds the pointer only for the release of a press.
    if (!tracking_) Release();
}

void CHoverButton::OnCaptureLost(wxMouseCaptureLostEvent&) {
    tracking_ = false;
    m_bPressed = 0;
    SetHover(false);
    Refresh();
}

void CHoverButton::ResetLook() {
    tracking_ = false;
    m_bPressed = 0;
    Release();
    SetHover(false);
    Refresh();
}

void CHoverButton::Release() {
    if (HasCapture()) ReleaseMouse();
}

}  // namespace shell
