// A box whose text is no number shows it on screen: pale red when no typing
// makes it one, pale yellow while a number is being typed, and the toolkit's
// own look again once it is a number.
#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imagpnm.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "dialogs/neg_moment_dlg.h"
#include "gui_test_support.h"
#include "res/neg_moment_template.h"
#include "shell/form_view.h"

namespace {

using namespace res::neg_moment;

// Colours compare as the text a person reads in a failure ("#FFCDCD").
std::string Hex(const wxColour& colour) {
    return std::string(colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_str());
}

// The colour the X server shows a few pixels into the box, left of its
// right-aligned text.
wxColour ShownBackground(wxWindow* box) {
    static const bool handlerAdded = [] {
        wxImage::AddHandler(new wxPNMHandler);
        return true;
    }();
    (void)handlerAdded;
    const wxPoint where = box->ClientToScreen(wxPoint(8, box->GetClientSize().y / 2));
    const std::string file = wxFileName::CreateTempFileName("inputmark").ToStdString();
    const std::string command = "import -window root -depth 8 -crop 1x1+" +
                                std::to_string(where.x) + "+" + std::to_string(where.y) +
                                " ppm:" + file;
    wxImage image;
    if (std::system(command.c_str()) == 0) image.LoadFile(file, wxBITMAP_TYPE_PNM);
    wxRemoveFile(file);
    if (!image.IsOk()) return wxNullColour;
    return wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
}

class InputMark : public ::testing::Test {
protected:
    void SetUp() override {
        model.Create();
        view = new shell::FormView(nullptr, model);
        view->Show();
        view->Raise();
        gui_test::Pump(150);
    }
    void TearDown() override {
        view->Destroy();
        gui_test::Pump(10);
    }
    wxTextCtrl* Box(int id) { return dynamic_cast<wxTextCtrl*>(view->Widget(id)); }
    void Type(int id, const char* text) {
        Box(id)->SetValue(text);  // raises the text event, as typing does
        gui_test::Pump(100);
    }
    // The box's colour on screen once the repaint has come through.
    std::string ShownOnceRepainted(int id, const std::string& expected) {
        gui_test::PumpUntil([&] { return Hex(ShownBackground(Box(id))) == expected; }, 2000);
        return Hex(ShownBackground(Box(id)));
    }

    forms::RecordingHost host;
    dialogs::CNegMomentDlg model{&host};
    shell::FormView* view = nullptr;
};

TEST_F(InputMark, InvalidAndPartialBoxesAreMarkedAndUnmarked) {
    const std::string normal = Hex(ShownBackground(Box(IDC_REACTION)));
    EXPECT_EQ(Hex(ShownBackground(Box(IDC_MOMENT))), normal);

    Type(IDC_REACTION, "abc");
    EXPECT_EQ(Hex(Box(IDC_REACTION)->GetBackgroundColour()),
              Hex(shell::InputStateBackground(forms::InputState::Invalid)));
    const std::string invalid = Hex(shell::InputStateBackground(forms::InputState::Invalid));
    EXPECT_EQ(ShownOnceRepainted(IDC_REACTION, invalid), invalid);
    EXPECT_EQ(Hex(ShownBackground(Box(IDC_MOMENT))), normal);  // the others stay as they are
    EXPECT_EQ(Box(IDC_REDUCED_MOMENT)->GetValue(), "");

    Type(IDC_REACTION, "-");
    const std::string partial = Hex(shell::InputStateBackground(forms::InputState::Partial));
    EXPECT_EQ(ShownOnceRepainted(IDC_REACTION, partial), partial);

    Type(IDC_REACTION, "5000");
    EXPECT_EQ(ShownOnceRepainted(IDC_REACTION, normal), normal);
    EXPECT_EQ(Box(IDC_REDUCED_MOMENT)->GetValue(), "2115");
}

}  // namespace
