#pragma once
// Marks a text that code keeps as data (a table's entry, a message kept in
// a constant, a note handed on to be recorded) for the catalogue: it is the
// text itself, and xgettext knows it as a keyword (po/UpdateCatalogues.cmake),
// so the catalogue's update finds the text even where no walk through the
// dialogs reaches it. It is shown through i18n::Translate where it is shown.

namespace i18n {

constexpr const char* TextToTranslate(const char* msgid) {
    return msgid;
}

// A text whose English depends on where it is shown, with the message
// context it is translated in (i18n::TranslateIn).
struct TextInContext {
    const char* context;
    const char* msgid;
};
// Marks a text in a context for the catalogue, as TextToTranslate does.
constexpr TextInContext TextToTranslateIn(const char* context, const char* msgid) {
    return {context, msgid};
}

}  // namespace i18n
