#pragma once
// The one point every text a user reads passes through on its way to the
// screen, the command line's output or a report: the text as written in the
// program (Simplified Chinese, the catalogue's message id) in the language
// chosen. Chinese shows the text itself; English looks it up in the English
// catalogue and shows the text itself where the catalogue has none (the
// completeness test, tests/unit/translation_completeness_test.cpp, sees that
// none is missing).
//
// The language is chosen once at start-up, before the first dialog opens
// (a dialog keeps the texts it opened with), from the one thread that shows
// texts.
//
// A text that holds values is one whole sentence with numbered placeholders,
// "「{1}」不是数字", formatted after its translation, so that each language
// orders the sentence as it needs: TranslateFormat("{1} 大于 {2}", {a, b}).
// Never translate pieces and join them in code.
//
// xgettext finds the literal texts by the keywords Translate, TranslateIn
// and TranslateFormat (README, "Translations"); the texts of the dialog templates, lists
// and descriptions, which are data, are found by walking the calculators
// (tests/texts/).

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/catalogue.h"
#include "i18n/language.h"
#include "i18n/text_to_translate.h"

namespace i18n {

Language CurrentLanguage();

// Chooses the language of the texts shown from now on. Chinese needs no
// catalogue; a catalogue is read the first time its language is chosen,
// from the first folder of CatalogueFolders() that holds it, and kept. False,
// with the reason in failure, when it cannot be read; the language then
// stays as it was.
bool SetLanguage(Language language, std::string* failure = nullptr);

// A language's catalogue once read; nullptr before, and for Chinese.
const Catalogue* CatalogueOf(Language language);

// The text in the current language: for Chinese msgid itself, without a
// copy; otherwise its translation, or msgid where the catalogue has none.
// The view lives as long as msgid does (or the program, for a translation).
std::string_view Translate(std::string_view msgid);
// The same for a text whose meaning hangs on where it is shown, where the one
// Chinese text needs two English ones ("退出" the program, a window's "退出"
// button): the translation of msgid in context (gettext's msgctxt; a plain
// English word, never shown), or msgid where the catalogue has none, as
// gettext's pgettext. Most texts need no context; an empty one is none.
std::string_view TranslateIn(std::string_view context, std::string_view msgid);

// pattern with each placeholder {N} (N from 1) replaced by the N-th argument;
// a brace that opens no placeholder of an argument given stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments);
// Texts joined as the language lists them: each pair by the translated
// pattern joinPattern ("{1}、{2}" lists, "{1}；{2}" parts of a sentence),
// left to right; the one text itself, or "" for none.
std::string JoinTexts(const std::vector<std::string>& texts, std::string_view joinPattern);
// The items of a Chinese list ("fsk、fpk"), at the enumeration comma.
std::vector<std::string> SplitChineseList(std::string_view list);

// FormatText of the translated msgid.
std::string TranslateFormat(std::string_view msgid,
                            std::initializer_list<std::string_view> arguments);
// The numbers of the placeholders of a text, ascending, each once ("{2} {1}
// {2}" → 1, 2): a translation must hold the same ones as its message id.
std::vector<int> PlaceholdersOf(std::string_view text);

// Shows the texts in another language while it lives, then the language of
// before (a run of trelvan-calc, a test). The catalogue must be available
// (SetLanguage's rule); when it is not, the language stays, Holds() is
// false and failure tells why.
class LanguageScope {
public:
    explicit LanguageScope(Language language, std::string* failure = nullptr);
    ~LanguageScope();
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
    bool Holds() const { return holds_; }

private:
    Language previous_;
    bool holds_;
};

// Every message id that Translate (or TranslateIn, with its context) is
// asked for while a recorder lives, each (context, id) once, in the order
// first asked, with the place named when it was first asked: how a walk
// through the interface lists the texts to translate. One recorder at a time.
class MsgidRecorder {
public:
    struct Entry {
        std::string context;  // empty: none
        std::string msgid;
        std::string place;
    };
    MsgidRecorder();
    ~MsgidRecorder();
    MsgidRecorder(const MsgidRecorder&) = delete;
    MsgidRecorder& operator=(const MsgidRecorder&) = delete;

    // Where the texts asked from now on are shown ("flexural: 1092").
    void SetPlace(std::string place) { place_ = std::move(place); }
    void Record(std::string_view context, std::string_view msgid);
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::string place_;
    std::vector<Entry> entries_;
    // The ids recorded, by their catalogue keys (Catalogue::KeyOf), for a
    // quick "seen already".
    std::vector<std::string> sorted_;
};

}  // namespace i18n
