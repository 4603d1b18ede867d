// Message contexts: one Chinese text that means two things in English is
// translated in the context of each meaning (gettext's msgctxt), while the
// Chinese stays the text itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/translate.h"

namespace {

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

}  // namespace
