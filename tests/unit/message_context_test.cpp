// Message contexts: one Chinese text that means two things in English is
// translated in the context of each meaning (gettext's msgctxt), while the
// Chinese stays the text itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/box_flange_dlg.h"
#include "dialogs/registry.h"
#include "forms/dialog_host.h"
#include "i18n/translate.h"
#include "res/box_flange_template.h"
#include "res/box_rho_curve_template.h"
#include "res/design_param_template.h"
#include "res/flexural_template.h"
#include "res/tension_template.h"
#include "res/toolbar_ids.h"

namespace {

using i18n::Language;

TEST(MessageContext, ChineseIsTheTextItselfAndEnglishTheTranslationOfItsContext) {
    const std::string msgid = "退出";
    EXPECT_EQ(i18n::TranslateIn("ends the program", msgid).data(), msgid.data());
    std::string failure;
    const i18n::LanguageScope english(Language::English, &failure);
    ASSERT_TRUE(english.Holds()) << failure;
    EXPECT_EQ(i18n::TranslateIn("ends the program", msgid), "Exit");
    EXPECT_EQ(i18n::TranslateIn("closes the window", msgid), "Close");
    // An empty context is none: the context-free entry.
    EXPECT_EQ(i18n::TranslateIn("", "确定"), "OK");
    // A context the catalogue lacks shows the text as written, as gettext's
    // pgettext does, and the completeness test names it.
    EXPECT_EQ(i18n::TranslateIn("no such context", "确定"), "确定");
}

TEST(MessageContext, TheRecorderListsATextOnceForEachContext) {
    i18n::MsgidRecorder recorder;
    recorder.SetPlace("first");
    (void)i18n::Translate("退出");
    (void)i18n::TranslateIn("ends the program", "退出");
    recorder.SetPlace("second");
    (void)i18n::TranslateIn("ends the program", "退出");
    (void)i18n::TranslateIn("closes the window", "退出");
    (void)i18n::TranslateIn("", "退出");
    std::vector<std::string> listed;
    for (const i18n::MsgidRecorder::Entry& entry : recorder.Entries()) {
        listed.push_back(entry.context + "|" + entry.msgid + "|" + entry.place);
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"|退出|first", "ends the program|退出|first",
                                                "closes the window|退出|second"}));
}

// The caption of the label that the template places just before box id.
std::string LabelBefore(const forms::CDialog& dialog, int id) {
    const std::vector<forms::ControlState>& controls = dialog.Controls();
    for (size_t i = 1; i < controls.size(); ++i) {
        if (controls[i].id() == id) return controls[i - 1].text;
    }
    return "(no box " + std::to_string(id) + ")";
}

// "退出" ends the program from the menu and closes the box girder's chart
// window from its button; "受压区高度" is the depth x of the compression zone
// as a result, and the relative balanced depth ξb as the parameter query's
// mode.
TEST(MessageContext, TheTextsOfTwoMeaningsReadEachItsOwnEnglish) {
    forms::SilentHost host;
    const auto opened = [&host](const char* calculator) {
        std::unique_ptr<forms::CDialog> dialog = dialogs::FindCalculator(calculator)->create(&host);
        dialog->Create();
        return dialog;
    };
    const auto menuExit = [] {
        return std::string(
            i18n::TranslateIn(res::toolbar::kMenuExit.context, res::toolbar::kMenuExit.msgid));
    };
    const auto chartButton = [&host] {
        dialogs::CBoxFlangeDlg box(&host);
        box.Create();
        EXPECT_TRUE(box.UserClick(res::box_flange::IDC_SHOW_CURVE));
        return box.CurveDialog().GetDlgItemText(res::rho_curve::IDC_EXIT);
    };
    const auto xibRadio = [&opened](bool chosen) {
        const std::unique_ptr<forms::CDialog> params = opened("params");
        if (chosen) {
            EXPECT_TRUE(params->UserClick(res::design_param::IDC_RADIO_XIB));
        }
        return params->GetDlgItemText(res::design_param::IDC_RADIO_XIB);
    };
    const auto depthLabels = [&opened] {
        return std::vector<std::string>{LabelBefore(*opened("flexural"), res::flexural::IDC_X),
                                        LabelBefore(*opened("tension"), res::tension::IDC_ZONE_HEIGHT)};
    };

    EXPECT_EQ(menuExit(), "退出");
    EXPECT_EQ(chartButton(), "退出");
    EXPECT_EQ(xibRadio(false), "受压区高度");
    EXPECT_EQ(depthLabels(), (std::vector<std::string>{"受压区高度 x (m)", "受压区高度 x (m)"}));

    std::string failure;
    const i18n::LanguageScope english(Language::English, &failure);
    ASSERT_TRUE(english.Holds()) << failure;
    EXPECT_EQ(menuExit(), "Exit");
    EXPECT_EQ(chartButton(), "Close");
    EXPECT_EQ(xibRadio(false), "Relative balanced depth");
    EXPECT_EQ(xibRadio(true), "Relative balanced depth");
    EXPECT_EQ(depthLabels(), (std::vector<std::string>{"Compression zone depth x (m)",
                                                       "Compression zone depth x (m)"}));
}

}  // namespace
