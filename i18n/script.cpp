#include "i18n/script.h"

namespace i18n {
namespace {

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) ||   // radicals
           (c >= 0x2FF0 && c <= 0x31FF) ||   // description characters, symbols, punctuation,
                                             // kana, bopomofo, strokes
           (c >= 0x3200 && c <= 0x4DBF) ||   // enclosed, compatibility, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||   // unified ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||   // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||   // half-width and full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);   // the supplementary ideographic planes
}

// Whether any character of the UTF-8 text is one that the test takes.
template <class Test>
bool HasCharacter(std::string_view utf8, Test test) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : 4;
        if (i + length > utf8.size()) return false;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        for (std::size_t k = 1; k < length; ++k) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        if (test(c)) return true;
        i += length;
    }
    return false;
}

}  // namespace

bool HasCjk(std::string_view utf8) { return HasCharacter(utf8, IsCjk); }

bool HasIdeograph(std::string_view utf8) {
    return HasCharacter(
        utf8, [](char32_t c) { return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF); });
}

}  // namespace i18n
