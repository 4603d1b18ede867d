#pragma once
// CHoverButton: the picture button of the tool bar. It draws its picture
// itself: the normal look; while the pointer is over it a fill and a raised
// edge; while pressed the picture one pixel right and down and a sunken
// edge. It tracks the pointer with the mouse capture alone: the first move
// over it takes the capture, a move over another window gives it back. A
// press, a drag off the button and a release elsewhere give no click.
// While it is lit it also looks where the pointer is, a few times a second:
// the window system says nothing when the pointer goes while a modal dialog
// or another grab holds it, or while the button's window is disabled.

#include <wx/bmpbndl.h>
#include <wx/control.h>
#include <wx/timer.h>

#include <cstdint>

#include "shell/hover_hint.h"

class wxDC;

namespace shell {

class CHoverButton : public wxControl {
public:
    // A colour as 0xRRGGBB; 0 stands for "none chosen".
    using Colour = std::uint32_t;

    CHoverButton() = default;
    // Takes the place of a button of the tool bar: its id, place and size;
    // it sends wxEVT_BUTTON with its id when clicked.
    CHoverButton(wxWindow* parent, wxWindowID id, const wxRect& rect);
    bool Create(wxWindow* parent, wxWindowID id, const wxRect& rect);

    // Picture ids of the normal, hover and pressed looks (0: the look before
    // it), the caption's place, no edges, the caption's colour and the fill
    // colour (0: the drawing context's background at the first drawing).
    void SetBitmaps(int normal, int hover, int pressed, int textX, int textY, bool flat,
                    Colour textColour, Colour backColour);
    // The hint: does nothing for a null text; otherwise creates the hint
    // (deactivated) on first use, adds its one tool or replaces its text,
    // activates it or not, and sets its delays from one value (1000 ms for 0).
    void SetHint(const char* text, int delayMs, bool activate);

    // Back to the normal look (the pointer went elsewhere while the window
    // took no mouse input).
    void ResetLook();

    // Draws the look of the current state into a drawing context.
    void DrawItem(wxDC& dc, const wxRect& rect);

    // The state, for the strip and its tests.
    bool IsHover() const { return m_bHover != 0; }
    bool IsPressed() const { return m_bPressed != 0; }
    Colour BackColour() const { return m_crBack; }
    const CHoverHint& Hint() const { return m_toolTip; }

    static Colour ToColour(const wxColour& colour);
    static wxColour FromColour(Colour colour);

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnLeaveCheck(wxTimerEvent& event);
    bool PointIsOverThis(const wxPoint& clientPoint) const;
    void SetHover(bool hover);
    void Release();

    int m_bHover = 0;
    int m_bPressed = 0;
    int m_bFlat = 0;
    int m_nTextX = 1;
    int m_nTextY = 1;
    Colour m_crText = 0;  // black
    Colour m_crBack = 0;
    wxBitmapBundle m_hBmpNormal;
    wxBitmapBundle m_hBmpHover;
    wxBitmapBundle m_hBmpPressed;
    CHoverHint m_toolTip;
    bool tracking_ = false;  // the left button went down on this button
    wxTimer leaveCheck_;     // runs while the button is lit
};

}  // namespace shell
