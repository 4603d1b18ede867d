// tavrin-msgids: writes the template of the catalogues (a .pot file) of
// every message id the interface asks the translation point for while every
// dialog is walked through in every state (tests/texts/shown_texts.h),
// each with its context (msgctxt) where it has one and the first place that
// shows it. The update of po/*.po merges it with the ids that xgettext finds
// in the code (po/UpdateCatalogues.cmake).
//
// tavrin-msgids --texts zh|en FILE writes instead every text shown in the
// walk in that language, one "place<TAB>text" line each: two such lists
// from before and after a change to the texts show what a user would read
// differently (the Chinese list should not change when English is added).

#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "i18n/language.h"
#include "i18n/script.h"
#include "i18n/translate.h"
#include "tests/texts/shown_texts.h"

namespace {

// A PO string's body: backslashes, quotes and control characters escaped.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
            case '\\': quoted += "\\\\"; break;
            case '"': quoted += "\\\""; break;
            case '\n': quoted += "\\n"; break;
            case '\t': quoted += "\\t"; break;
            default: quoted += c;
        }
    }
    return quoted + '"';
}

}  // namespace

// Every text shown in the walk in the language, one line each.
int WriteShownTexts(const char* languageCode, const char* path) {
    const std::optional<i18n::Language> language = i18n::LanguageOfCode(languageCode);
    if (!language) {
        std::cerr << "tavrin-msgids: no language " << languageCode << '\n';
        return 2;
    }
    std::string failure;
    const i18n::LanguageScope scope(*language, &failure);
    if (!scope.Holds()) {
        std::cerr << "tavrin-msgids: " << failure << '\n';
        return 1;
    }
    std::ofstream out(path, std::ios::binary);
    texts::VisitDialogStates([&out](const std::string& place, forms::CDialog& dialog) {
        std::vector<texts::ShownText> read;
        for (const texts::TextSource& source : texts::DialogTextSources()) {
            source.read(dialog, place, read);
        }
        for (const texts::ShownText& shown : read) out << shown.place << '\t' << shown.text << '\n';
    });
    out.close();
    if (!out) {
        std::cerr << "tavrin-msgids: cannot write " << path << '\n';
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--texts") return WriteShownTexts(argv[2], argv[3]);
    if (argc != 2) {
        std::cerr << "usage: tavrin-msgids FILE.pot\n"
                     "       tavrin-msgids --texts zh|en FILE\n";
        return 2;
    }
    // The walk runs in English: a text that its code has translated and
    // filled with values already (a step's note with its numbers) then
    // reaches the report in English and is no message id; a text still
    // asked for in Chinese is one.
    std::string failure;
    const i18n::LanguageScope english(i18n::Language::English, &failure);
    if (!english.Holds()) {
        std::cerr << "tavrin-msgids: " << failure << '\n';
        return 1;
    }
    i18n::MsgidRecorder recorder;
    texts::VisitDialogStates(
        [](const std::string& place, forms::CDialog& dialog) {
            std::vector<texts::ShownText> read;
            for (const texts::TextSource& source : texts::DialogTextSources()) {
                source.read(dialog, place, read);
            }
        },
        [&recorder](const std::string& place) { recorder.SetPlace(place); });

    std::ofstream pot(argv[1], std::ios::binary);
    pot << "# The texts of Tavrin's dialogs, in Simplified Chinese: written by tavrin-msgids.\n"
           "msgid \"\"\n"
           "msgstr \"\"\n"
           "\"Project-Id-Version: Tavrin\\n\"\n"
           "\"MIME-Version: 1.0\\n\"\n"
           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
           "\"Content-Transfer-Encoding: 8bit\\n\"\n";
    for (const i18n::MsgidRecorder::Entry& entry : recorder.Entries()) {
        // A text without a Chinese character (a grade, a number, a symbol)
        // reads the same in every language.
        if (!i18n::HasCjk(entry.msgid)) continue;
        pot << "\n#. " << entry.place << '\n';
        if (!entry.context.empty()) pot << "msgctxt " << Quoted(entry.context) << '\n';
        pot << "msgid " << Quoted(entry.msgid) << "\nmsgstr \"\"\n";
    }
    pot.close();
    if (!pot) {
        std::cerr << "tavrin-msgids: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
