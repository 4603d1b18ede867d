// The hover button: its states under a real pointer, its looks, its hint.
#include "shell/hover_button.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

#include <chrono>
#include <utility>

#include "gui_test_support.h"
#include "shell/toolbar_art.h"

namespace {

using shell::CHoverButton;

constexpr int kId = 1041;
constexpr int kPicture = 140;
const wxColour kGround(15, 151, 202);
const wxColour kFace(200, 210, 220);

class HoverButton : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "hover", wxPoint(100, 100), wxSize(200, 100),
                            wxBORDER_NONE);
        auto* panel = new wxPanel(frame);
        panel->SetBackgroundColour(kGround);
        button = new CHoverButton(panel, kId, wxRect(50, 30, 21, 21));
        button->SetBitmaps(kPicture, 0, 0, 0, 0, false, 0, 0);
        button->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
            EXPECT_EQ(event.GetId(), kId);
            ++clicks;
        });
        frame->Show();
        gui_test::Pump(150);
    }
    void TearDown() override {
        frame->Destroy();
        gui_test::Pump(20);
    }
    wxPoint Centre() const { return button->GetScreenRect().GetPosition() + wxPoint(10, 10); }
    wxPoint Away() const { return button->GetScreenRect().GetPosition() + wxPoint(80, 10); }
    void MoveTo(const wxPoint& where) {
        mouse.MouseMove(where);
        gui_test::PumpUntil([&] { return wxGetMousePosition() == where; }, 1000);
        gui_test::Pump(60);
    }

    // The look of the current state, drawn on the strip's ground.
    wxImage Look() {
        wxBitmap bitmap(21, 21, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(kGround));
        dc.Clear();
        dc.SetTextBackground(kFace);
        button->DrawItem(dc, wxRect(0, 0, 21, 21));
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    // Synthetic mouse events, delivered as the window system would.
    void Send(wxEventType type, const wxPoint& clientPoint, bool leftDown = false) {
        wxMouseEvent event(type);
        event.SetPosition(clientPoint);
        event.SetLeftDown(leftDown);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }

    wxFrame* frame = nullptr;
    CHoverButton* button = nullptr;
    wxUIActionSimulator mouse;
    int clicks = 0;
};

TEST_F(HoverButton, PointerLightsItAtOnceAndClicks) {
    MoveTo(Away());
    EXPECT_FALSE(button->IsHover());
    MoveTo(Centre());
    EXPECT_TRUE(button->IsHover());
    EXPECT_TRUE(button->HasCapture());
    MoveTo(Away());
    EXPECT_FALSE(button->IsHover());
    EXPECT_FALSE(button->HasCapture());

    MoveTo(Centre());
    mouse.MouseDown();
    gui_test::PumpUntil([&] { return button->IsPressed(); }, 1000);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_TRUE(button->IsHover());
    mouse.MouseUp();
    gui_test::PumpUntil([&] { return clicks == 1; }, 1000);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(button->IsHover());  // lit until the pointer leaves
}

TEST_F(HoverButton, PressDragOffReleaseElsewhereGivesNoClick) {
    MoveTo(Centre());
    mouse.MouseDown();
    gui_test::PumpUntil([&] { return button->IsPressed(); }, 1000);
    MoveTo(Away());
    // Off the button: the normal look, the capture kept for the release.
    EXPECT_FALSE(button->IsHover());
    EXPECT_TRUE(button->HasCapture());
    mouse.MouseUp();
    gui_test::PumpUntil([&] { return !button->IsPressed(); }, 1000);
    gui_test::Pump(60);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->IsHover());
    EXPECT_FALSE(button->HasCapture());
}

// The window system tells a button nothing when the pointer goes while a
// grab or a modal dialog holds it: a lit button then finds out by itself.
TEST_F(HoverButton, LitWithThePointerGoneGoesUnlit) {
    MoveTo(Away());
    // Lit by a move that the pointer has already left behind.
    Send(wxEVT_MOTION, wxPoint(10, 10));
    ASSERT_TRUE(button->IsHover());
    EXPECT_TRUE(gui_test::PumpUntil([&] { return !button->IsHover(); }, 1000));
    EXPECT_FALSE(button->HasCapture());
    // A lit button under a disabled window goes unlit though the pointer
    // rests on it (it gets no leave while disabled).
    MoveTo(Centre());
    ASSERT_TRUE(button->IsHover());
    frame->Disable();
    EXPECT_TRUE(gui_test::PumpUntil([&] { return !button->IsHover(); }, 1000));
    EXPECT_FALSE(button->HasCapture());
    frame->Enable();
}

TEST_F(HoverButton, ClickThatOpensAModalDialogLeavesItUnlit) {
    bool opened = false;
    bool litWhileOpen = false;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        // As the strip does: its window lies disabled under the dialog.
        frame->Disable();
        wxDialog dialog(nullptr, wxID_ANY, "calculator", wxPoint(600, 400), wxSize(200, 120));
        dialog.CallAfter([&] {
            // The pointer goes over the dialog, far from the strip.
            MoveTo(wxPoint(700, 460));
            gui_test::Pump(300);
            litWhileOpen = button->IsHover();
            opened = true;
            dialog.EndModal(wxID_CANCEL);
        });
        dialog.ShowModal();
        frame->Enable();
    });
    // The keyboard focus is elsewhere, as the strip's usually is: the button
    // learns nothing from losing it.
    auto* elsewhere = new wxFrame(nullptr, wxID_ANY, "elsewhere", wxPoint(400, 100),
                                  wxSize(100, 60), wxBORDER_NONE);
    auto* holder = new wxPanel(elsewhere);
    elsewhere->Show();
    holder->SetFocus();
    gui_test::PumpUntil([&] { return wxWindow::FindFocus() == holder; }, 1000);
    ASSERT_NE(wxWindow::FindFocus(), button);
    MoveTo(Centre());
    mouse.MouseClick();
    EXPECT_TRUE(gui_test::PumpUntil([&] { return opened; }, 3000));
    EXPECT_FALSE(litWhileOpen);
    gui_test::Pump(100);
    EXPECT_FALSE(button->IsHover());
    EXPECT_FALSE(button->HasCapture());
    elsewhere->Destroy();
}

TEST_F(HoverButton, LooksOfTheThreeStates) {
    const wxImage picture =
        shell::ImageBundle(kPicture).GetBitmap(wxSize(21, 21)).ConvertToImage();
    ASSERT_TRUE(picture.HasAlpha());
    const wxImage normal = Look();
    // Normal: the picture on the ground, no edge.
    EXPECT_EQ(normal.GetRed(0, 0), kGround.Red());
    EXPECT_EQ(normal.GetBlue(20, 20), kGround.Blue());

    Send(wxEVT_MOTION, wxPoint(10, 10));
    ASSERT_TRUE(button->IsHover());
    const wxImage hover = Look();
    // Hover: a raised edge (light top-left, shadow bottom-right) around the
    // fill, the face colour that the first drawing on the screen found.
    EXPECT_EQ(wxColour(hover.GetRed(0, 5), hover.GetGreen(0, 5), hover.GetBlue(0, 5)),
              wxColour(255, 255, 255));
    EXPECT_EQ(wxColour(hover.GetRed(20, 5), hover.GetGreen(20, 5), hover.GetBlue(20, 5)),
              wxColour(128, 128, 128));
    const wxColour fill = CHoverButton::FromColour(button->BackColour());
    EXPECT_EQ(fill, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    EXPECT_EQ(wxColour(hover.GetRed(1, 1), hover.GetGreen(1, 1), hover.GetBlue(1, 1)), fill);

    Send(wxEVT_LEFT_DOWN, wxPoint(10, 10), true);
    ASSERT_TRUE(button->IsPressed());
    const wxImage pressed = Look();
    // Pressed: the edge sunken, the picture one pixel right and down.
    EXPECT_EQ(wxColour(pressed.GetRed(0, 5), pressed.GetGreen(0, 5), pressed.GetBlue(0, 5)),
              wxColour(128, 128, 128));
    EXPECT_EQ(wxColour(pressed.GetRed(20, 5), pressed.GetGreen(20, 5), pressed.GetBlue(20, 5)),
              wxColour(255, 255, 255));
    int compared = 0;
    for (int y = 1; y < 19; ++y) {
        for (int x = 1; x < 19; ++x) {
            if (picture.GetAlpha(x, y) != 255) continue;
            ++compared;
            ASSERT_EQ(pressed.GetRed(x + 1, y + 1), hover.GetRed(x, y)) << x << "," << y;
            ASSERT_EQ(pressed.GetBlue(x + 1, y + 1), hover.GetBlue(x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(compared, 40);
    Send(wxEVT_LEFT_UP, wxPoint(10, 10));
    EXPECT_EQ(clicks, 1);
    if (button->HasCapture()) button->ReleaseMouse();
}

TEST_F(HoverButton, FillColourIsTakenOnceFromTheFirstDrawing) {
    // A button never drawn on the screen takes the colour of the first
    // drawing context it is drawn into, and keeps it.
    auto* fresh = new CHoverButton(button->GetParent(), wxID_ANY, wxRect(0, 0, 21, 21));
    fresh->Hide();
    fresh->SetBitmaps(kPicture, 0, 0, 0, 0, false, 0, 0);
    EXPECT_EQ(fresh->BackColour(), 0u);
    std::swap(fresh, button);
    Look();
    EXPECT_EQ(button->BackColour(), CHoverButton::ToColour(kFace));
    wxBitmap bitmap(21, 21, 24);
    wxMemoryDC dc(bitmap);
    dc.SetTextBackground(wxColour(1, 2, 3));
    button->DrawItem(dc, wxRect(0, 0, 21, 21));
    EXPECT_EQ(button->BackColour(), CHoverButton::ToColour(kFace));
    // A chosen colour is kept as it is.
    button->SetBitmaps(kPicture, 0, 0, 0, 0, true, 0, 0x102030);
    EXPECT_EQ(button->BackColour(), 0x102030u);
    std::swap(fresh, button);
}

TEST_F(HoverButton, HintTextDelaysAndOneTool) {
    button->SetHint(nullptr, 500, true);
    EXPECT_FALSE(button->Hint().IsCreated());
    button->SetHint("中间支承处负弯矩折减", 500, true);
    button->SetHint("受拉构件", 0, false);
    EXPECT_EQ(button->Hint().ToolCount(), 1);
    EXPECT_EQ(button->Hint().ToolText(), wxString::FromUTF8("受拉构件"));
    EXPECT_FALSE(button->Hint().IsActive());
    EXPECT_EQ(button->Hint().InitialDelay(), 1000);
    button->SetHint("中间支承处负弯矩折减", 500, true);
    EXPECT_EQ(button->Hint().InitialDelay(), 500);
    EXPECT_EQ(button->Hint().AutoPopDelay(), 5000);
    EXPECT_EQ(button->Hint().ReshowDelay(), 100);

    // Resting over the button shows it after the delay, not before. (A slow
    // machine only makes the times longer, so only the lower bounds are
    // tight; the upper ones just say that the hint comes and goes.)
    const auto rested = std::chrono::steady_clock::now();
    MoveTo(Centre());
    ASSERT_TRUE(gui_test::PumpUntil([&] { return button->Hint().IsHintShown(); }, 3000));
    EXPECT_GE(std::chrono::steady_clock::now() - rested, std::chrono::milliseconds(450));
    // It stays five seconds, then stays away while the pointer rests.
    ASSERT_TRUE(gui_test::PumpUntil([&] { return !button->Hint().IsHintShown(); }, 9000));
    EXPECT_GE(std::chrono::steady_clock::now() - rested, std::chrono::milliseconds(5400));
    MoveTo(Centre() + wxPoint(1, 0));
    gui_test::Pump(800);
    EXPECT_FALSE(button->Hint().IsHintShown());
    // Leaving and coming back shows it again; leaving hides it at once.
    MoveTo(Away());
    MoveTo(Centre());
    ASSERT_TRUE(gui_test::PumpUntil([&] { return button->Hint().IsHintShown(); }, 1500));
    MoveTo(Away());
    EXPECT_FALSE(button->Hint().IsHintShown());
}

}  // namespace
