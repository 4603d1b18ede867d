// Every text a user reads has its English: each dialog is walked through in
// every state (tests/texts/shown_texts.h) and every text that its sources
// read, shown in English, holds no Chinese; every message id asked of the
// translation point has a translation without Chinese and with the
// placeholders of its id; and the language changes the texts only, never a
// value, a state or a key. A kind of text that comes to be translated is a
// source more in texts::DialogTextSources() (or a list of its own handed to
// the same checks), not a test more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/registry.h"
#include "forms/dialog_state.h"
#include "i18n/script.h"
#include "i18n/translate.h"
#include "tests/texts/shown_texts.h"

namespace {

using i18n::Language;

// At most this many lines of failures, so that a catalogue left behind
// reads as a list to work through, not a flood.
constexpr size_t kMaxListed = 60;

void ExpectNone(const std::vector<std::string>& failures, const char* what) {
    std::string listed;
    for (size_t i = 0; i < failures.size() && i < kMaxListed; ++i) listed += failures[i] + '\n';
    if (failures.size() > kMaxListed) {
        listed += "… and " + std::to_string(failures.size() - kMaxListed) + " more\n";
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << ' ' << what << ":\n" << listed;
}

TEST(TranslationCompleteness, EveryTextShownInEnglishIsEnglish) {
    std::string failure;
    const i18n::LanguageScope english(Language::English, &failure);
    ASSERT_TRUE(english.Holds()) << failure;
    std::vector<std::string> failures;
    for (const texts::TextSource& source : texts::DialogTextSources()) {
        for (const texts::ShownText& shown : texts::ReadShownTexts({source})) {
            if (i18n::HasCjk(shown.text)) {
                failures.push_back(std::string(source.name) + ", " + shown.place + ": \"" +
                                   shown.text + "\"");
            }
        }
    }
    ExpectNone(failures, "texts shown in Chinese in the English interface (po/en.po lacks them, "
                         "or they do not pass through i18n::Translate)");
}

TEST(TranslationCompleteness, EveryMessageIdHasAnEnglishTranslation) {
    // In English, as tavrin-msgids walks: a text filled with its values
    // after its translation is English by then and asks for no id.
    std::string failure;
    const i18n::LanguageScope english(Language::English, &failure);
    ASSERT_TRUE(english.Holds()) << failure;
    const i18n::Catalogue& catalogue = *i18n::CatalogueOf(Language::English);
    i18n::MsgidRecorder recorder;
    texts::VisitDialogStates(
        [](const std::string& place, forms::CDialog& dialog) {
            std::vector<texts::ShownText> read;
            for (const texts::TextSource& source : texts::DialogTextSources()) {
                source.read(dialog, place, read);
            }
        },
        [&recorder](const std::string& place) { recorder.SetPlace(place); });
    std::vector<std::string> failures;
    size_t asked = 0;
    for (const i18n::MsgidRecorder::Entry& entry : recorder.Entries()) {
        if (!i18n::HasCjk(entry.msgid)) continue;
        ++asked;
        // A text in a context is an id of its own: the context-free entry
        // of the same Chinese text does not stand in for it.
        const std::string* english = catalogue.Find(entry.context, entry.msgid);
        const std::string line = entry.place + ": \"" + entry.msgid + "\"" +
                                 (entry.context.empty() ? "" : " (" + entry.context + ")");
        if (english == nullptr) {
            failures.push_back(line + " has no translation");
        } else if (i18n::HasCjk(*english)) {
            failures.push_back(line + " → \"" + *english + "\" holds Chinese");
        } else if (i18n::PlaceholdersOf(*english) != i18n::PlaceholdersOf(entry.msgid)) {
            failures.push_back(line + " → \"" + *english + "\" has other placeholders");
        }
    }
    // The walk reaches every calculator's texts (not a walk that ran nowhere).
    EXPECT_GT(asked, 200u);
    ExpectNone(failures, "message ids without a sound English translation in po/en.po");
}

// What a dialog state is apart from its texts: which controls are enabled,
// shown and checked, the lists' keys and choices, and the values of the
// boxes (a box whose Chinese text is a word, not a number, aside).
struct Snapshot {
    std::string place;
    std::vector<std::string> values;
};

std::vector<Snapshot> Walk(Language language) {
    const i18n::LanguageScope scope(language);
    std::vector<Snapshot> snapshots;
    texts::VisitDialogStates([&](const std::string& place, forms::CDialog& dialog) {
        Snapshot snapshot{place, {}};
        for (const forms::ControlState& state : dialog.Controls()) {
            std::string value = std::to_string(state.id()) + (state.enabled ? " on" : " off") +
                                (state.visible ? " shown" : " hidden") +
                                (state.checked ? " checked" : "") + " #" +
                                std::to_string(state.currentSelection);
            for (const std::string& key : state.itemKeys) value += " " + key;
            if (state.kind() == forms::ControlKind::Edit) value += " = " + state.text;
            snapshot.values.push_back(std::move(value));
        }
        snapshots.push_back(std::move(snapshot));
    });
    return snapshots;
}

TEST(TranslationCompleteness, TheLanguageChangesTextsOnly) {
    std::string failure;
    {
        const i18n::LanguageScope english(Language::English, &failure);
        ASSERT_TRUE(english.Holds()) << failure;
    }
    const std::vector<Snapshot> chinese = Walk(Language::Chinese);
    const std::vector<Snapshot> english = Walk(Language::English);
    ASSERT_EQ(chinese.size(), english.size());
    std::vector<std::string> failures;
    for (size_t i = 0; i < chinese.size(); ++i) {
        ASSERT_EQ(chinese[i].values.size(), english[i].values.size()) << chinese[i].place;
        for (size_t k = 0; k < chinese[i].values.size(); ++k) {
            const std::string& zh = chinese[i].values[k];
            // A result written as a word ("大偏心") is a text of the dialog's code.
            if (zh != english[i].values[k] && !i18n::HasCjk(zh)) {
                failures.push_back(chinese[i].place + ": " + zh + " | " + english[i].values[k]);
            }
        }
    }
    ExpectNone(failures, "controls whose value or state depends on the language");
}

// A calculator's remembered inputs name each list's entry by its key, so a
// state kept in one language reopens in the other.
TEST(TranslationCompleteness, ARememberedStateReopensInTheOtherLanguage) {
    const dialogs::CalculatorEntry& flexural = *dialogs::FindCalculator("flexural");
    forms::SilentHost host;
    forms::DialogState kept;
    {
        const i18n::LanguageScope english(Language::English);
        ASSERT_TRUE(english.Holds());
        const std::unique_ptr<forms::CDialog> dialog = flexural.create(&host);
        dialog->Create();
        ASSERT_TRUE(dialog->UserSelect(1092, dialog->FindKeyExact(1092, "class3")));
        ASSERT_TRUE(dialog->UserSetText(1093, "900"));
        kept = forms::CaptureState(*dialog);
    }
    const std::unique_ptr<forms::CDialog> reopened = flexural.create(&host);
    reopened->Create();
    ASSERT_TRUE(forms::ApplyState(*reopened, kept));
    EXPECT_EQ(reopened->GetItemKey(1092, reopened->GetCurSel(1092)), "class3");
    EXPECT_EQ(reopened->GetDlgItemText(1092), "小桥、涵洞");
    EXPECT_EQ(reopened->GetDlgItemText(1093), "900");
}

}  // namespace
