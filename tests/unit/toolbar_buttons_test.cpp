// The tool bar's table of buttons: what each opens and where it sits.
#include <gtest/gtest.h>

#include <set>

#include "dialogs/about_dlg.h"
#include "dialogs/registry.h"
#include "res/about_template.h"
#include "res/images.h"
#include "res/toolbar_ids.h"

namespace {

using namespace res::toolbar;

TEST(ToolbarButtons, EachButtonOpensItsCalculator) {
    const std::vector<std::pair<int, int>> expected = {
        {1036, 134}, {1170, 137}, {1040, 161}, {1041, 177}, {1042, 183}, {1043, 182},
        {1130, 187}, {1044, 188}, {1131, 193}, {1132, 194}, {1045, 181}};
    for (const auto& [id, templateId] : expected) {
        const ButtonInfo* button = FindButton(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->action, Action::OpenCalculator) << id;
        EXPECT_EQ(button->templateId, templateId) << id;
    }
    EXPECT_EQ(FindButton(1046)->action, Action::OpenAbout);
    EXPECT_EQ(FindButton(1169)->action, Action::Exit);
    EXPECT_EQ(FindButton(1037)->action, Action::Hide);
    EXPECT_EQ(FindButton(1000), nullptr);
    // The registered calculators are found by the template of their button.
    ASSERT_NE(dialogs::FindCalculatorByTemplate(FindButton(1041)->templateId), nullptr);
    EXPECT_EQ(dialogs::FindCalculatorByTemplate(FindButton(1041)->templateId)->name, "negmoment");
    ASSERT_NE(dialogs::FindCalculatorByTemplate(FindButton(1045)->templateId), nullptr);
    EXPECT_EQ(dialogs::FindCalculatorByTemplate(FindButton(1045)->templateId)->name, "params");
}

TEST(ToolbarButtons, MemberOrderAndPictures) {
    const std::vector<int> order = {1036, 1170, 1040, 1041, 1042, 1043, 1130,
                                    1044, 1131, 1132, 1045, 1046, 1169, 1037};
    std::set<int> bitmaps;
    ASSERT_EQ(kButtons.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(kButtons[i].id, order[i]);
        EXPECT_FALSE(res::FindImage(kButtons[i].bitmap).empty()) << kButtons[i].bitmap;
        bitmaps.insert(kButtons[i].bitmap);
    }
    EXPECT_EQ(bitmaps.size(), order.size());
    for (int image : {IDI_APP, IDB_GRIP, IDC_CURSOR_HOVER, IDC_CURSOR_DRAG}) {
        EXPECT_FALSE(res::FindImage(image).empty()) << image;
    }
}

TEST(ToolbarButtons, PixelPlacesInTheStrip) {
    // 1.5 pixels per dialog unit inside the 2-pixel frame: the large buttons
    // hold their 21-pixel pictures side by side (touching ones of the
    // template share at most a pixel), the small ones sit one above the
    // other at the right end, all inside 282 × 30.
    EXPECT_EQ(ToPixels(FindButton(1036)->rect).x, 13);
    EXPECT_EQ(ToPixels(FindButton(1045)->rect).x, 223);
    int previousRight = 0;
    for (const ButtonInfo& button : kButtons) {
        const PixelRect r = ToPixels(button.rect);
        EXPECT_GE(r.x, kFramePixels);
        EXPECT_LE(r.x + r.width, kStripWidth - kFramePixels) << button.id;
        EXPECT_LE(r.y + r.height, kStripHeight - kFramePixels) << button.id;
        if (button.action == Action::OpenCalculator || button.action == Action::OpenAbout) {
            EXPECT_EQ(r.width, kLargePicture);
            EXPECT_EQ(r.height, kLargePicture);
            EXPECT_GE(r.x, previousRight - 1) << button.id;
            previousRight = r.x + r.width;
        }
    }
    const PixelRect close = ToPixels(FindButton(IDC_CLOSE)->rect);
    const PixelRect hide = ToPixels(FindButton(IDC_HIDE)->rect);
    EXPECT_EQ(close.x, hide.x);
    EXPECT_LE(close.y + close.height, hide.y + 1);
    EXPECT_GE(close.x, previousRight);
}

TEST(ToolbarInstance, LockNamedByApplicationAndUser) {
    EXPECT_EQ(InstanceLockName("tavrin", "anna"), "tavrin-anna");
    EXPECT_NE(InstanceLockName("tavrin2", "anna"), InstanceLockName("tavrin", "anna"));
    EXPECT_NE(InstanceLockName("tavrin", "ben"), InstanceLockName("tavrin", "anna"));
}

TEST(AboutBox, TextsAndItsOkButton) {
    forms::RecordingHost host;
    dialogs::CAboutDlg about(&host);
    about.Create();
    EXPECT_EQ(about.GetTemplate().id, 100);
    EXPECT_EQ(about.GetTemplate().caption, "关于 Trelvan");
    std::vector<std::string> labels;
    bool icon = false;
    for (const forms::ControlState& state : about.Controls()) {
        if (state.kind() == forms::ControlKind::Label) labels.push_back(state.text);
        if (state.kind() == forms::ControlKind::Picture) icon = state.text == "128";
    }
    EXPECT_TRUE(icon);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0], "Trelvan 1.0 版");
    EXPECT_EQ(about.GetDlgItemText(forms::IDOK), "确定");
    ASSERT_TRUE(about.UserClick(forms::IDOK));
    EXPECT_EQ(about.EndResult(), forms::IDOK);

    for (void (forms::CDialog::*close)() : {&forms::CDialog::UserPressEnter,
                                            &forms::CDialog::UserPressEscape}) {
        dialogs::CAboutDlg again(&host);
        again.Create();
        (again.*close)();
        EXPECT_TRUE(again.IsEnded());
    }
}

}  // namespace
