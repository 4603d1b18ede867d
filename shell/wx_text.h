#pragma once
// Text crosses into wxWidgets as UTF-8, always: wxGTK leaves the process in
// the "C" locale, where a narrow string would convert to nothing.

#include <wx/string.h>

#include <string>
#include <string_view>

namespace shell {

inline wxString FromUtf8(std::string_view text) {
    return wxString::FromUTF8(text.data(), text.size());
}

inline std::string ToUtf8(const wxString& text) {
    const wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}

}  // namespace shell
