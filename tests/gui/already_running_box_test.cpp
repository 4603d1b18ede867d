// The box of a refused second start, as it shows: its text, the information
// icon (not the error icon that a box asked for "no icon" falls back to) and
// the Chinese OK text.
#include <gtest/gtest.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <functional>
#include <string>
#include <vector>

#include "gui_test_support.h"
#include "shell/trelvan_app.h"

namespace {

void ForEachDescendant(wxWindow* window, const std::function<void(wxWindow*)>& visit) {
    for (wxWindow* child : window->GetChildren()) {
        visit(child);
        ForEachDescendant(child, visit);
    }
}

bool SamePixels(const wxBitmap& a, const wxBitmap& b) {
    const wxImage x = a.ConvertToImage();
    const wxImage y = b.ConvertToImage();
    if (x.GetSize() != y.GetSize()) return false;
    const size_t bytes = size_t(x.GetWidth()) * size_t(x.GetHeight()) * 3;
    return std::equal(x.GetData(), x.GetData() + bytes, y.GetData());
}

TEST(AlreadyRunningBox, InformationIconChineseOkAndTheMessage) {
    const auto box = CTrelvanApp::CreateAlreadyRunningBox();
    EXPECT_EQ(box->GetTitle(), wxTheApp->GetAppDisplayName());
    std::vector<wxString> texts;
    std::vector<wxString> buttons;
    std::vector<wxBitmap> pictures;
    // The generic box makes its controls when it is shown.
    box->CallAfter([&] {
        ForEachDescendant(box.get(), [&](wxWindow* window) {
            if (auto* text = dynamic_cast<wxStaticText*>(window)) texts.push_back(text->GetLabel());
            if (auto* button = dynamic_cast<wxButton*>(window)) {
                buttons.push_back(button->GetLabel());
                EXPECT_EQ(button->GetId(), wxID_OK);
            }
            if (auto* picture = dynamic_cast<wxStaticBitmap*>(window)) {
                pictures.push_back(picture->GetBitmap());
            }
        });
        box->EndModal(wxID_OK);
    });
    EXPECT_EQ(box->ShowModal(), wxID_OK);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], wxString::FromUTF8("程序已经运行!"));
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0], wxString::FromUTF8("确定"));
    ASSERT_EQ(pictures.size(), 1u);
    const wxBitmap information = wxArtProvider::GetMessageBoxIcon(wxICON_INFORMATION);
    const wxBitmap error = wxArtProvider::GetMessageBoxIcon(wxICON_ERROR);
    ASSERT_FALSE(SamePixels(information, error));
    EXPECT_TRUE(SamePixels(pictures[0], information));
}

}  // namespace
