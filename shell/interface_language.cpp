#include "shell/interface_language.h"

#include <wx/intl.h>
#include <wx/translation.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "i18n/catalogue_files.h"
#include "i18n/translate.h"
#include "shell/language_choice.h"
#include "shell/wx_dialog_host.h"
#include "shell/wx_text.h"

namespace shell {
namespace {

// wxWidgets' own texts (stock labels, its generic dialogs) from its
// catalogue for the language: Debian's wx3.2-i18n holds
// share/locale/zh_CN/LC_MESSAGES/wxstd-3.2.mo, and a copy where the
// program's own catalogues are (i18n::CatalogueFolders: locale beside the
// Windows program, ../locale of its build tree and of its installation)
// serves where the system has none. English is wx's own language: it needs
// no catalogue.
void UseWxLanguage(i18n::Language language) {
    static const bool lookupAdded = [] {
        for (const std::filesystem::path& folder : i18n::CatalogueFolders()) {
            wxFileTranslationsLoader::AddCatalogLookupPathPrefix(FromUtf8(folder.u8string()));
        }
        return true;
    }();
    (void)lookupAdded;
    auto* translations = new wxTranslations;
    translations->SetLanguage(language == i18n::Language::Chinese ? wxLANGUAGE_CHINESE_SIMPLIFIED
                                                                  : wxLANGUAGE_ENGLISH_US);
    if (language == i18n::Language::Chinese) translations->AddStdCatalog();
    wxTranslations::Set(translations);  // takes it, and drops the one of before
}

#if defined(__WXGTK__)
// GTK translates with the C library's gettext, which follows LC_MESSAGES;
// wxGTK leaves the process in the "C" locale, where gettext translates
// nothing. In any other locale gettext reads the LANGUAGE list first, so
// the messages' locale is the user's, or C.UTF-8 (built into the C library)
// where that is "C" or not installed, and LANGUAGE names the language
// chosen. LC_MESSAGES alone: numbers are still read and written as in C.
void UseGtkLanguage(i18n::Language language) {
    static const bool messagesLocale = [] {
        const char* set = std::setlocale(LC_MESSAGES, "");
        if (set == nullptr || std::strcmp(set, "C") == 0 || std::strcmp(set, "POSIX") == 0) {
            set = std::setlocale(LC_MESSAGES, "C.UTF-8");
        }
        return set != nullptr;
    }();
    if (!messagesLocale) return;
    setenv("LANGUAGE", language == i18n::Language::Chinese ? "zh_CN:zh" : "en", 1);
    // gettext keeps what it found for the messages' locale, until the
    // locale changes: a change there and back makes it look the texts up
    // anew in the language now listed.
    const std::string messages = std::setlocale(LC_MESSAGES, nullptr);
    std::setlocale(LC_MESSAGES, "C");
    std::setlocale(LC_MESSAGES, messages.c_str());
}
#endif

}  // namespace

bool UseInterfaceLanguage(i18n::Language language, std::string* failure) {
    if (!i18n::SetLanguage(language, failure)) return false;
    UseWxLanguage(language);
#if defined(__WXGTK__)
    UseGtkLanguage(language);
#endif
    return true;
}

void StartInterfaceLanguage() {
    if (!UseInterfaceLanguage(StartingLanguage())) UseInterfaceLanguage(i18n::Language::Chinese);
}

bool ChooseLanguage(i18n::Language language, std::string* failure) {
    if (!UseInterfaceLanguage(language, failure)) return false;
    KeepChosenLanguage(language);
    DialogHostInstance().ReopenCalculatorsInLanguage(language);
    return true;
}

}  // namespace shell
