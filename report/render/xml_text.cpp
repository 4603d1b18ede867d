#include "report/render/xml_text.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <glib.h>
#endif

namespace report::detail {

std::string ValidUtf8(std::string_view text) {
    // A NUL byte is no character of a text; glib would take it as the end.
    std::string bytes;
    bytes.reserve(text.size());
    for (const char c : text) {
        if (c != '\0') bytes += c;
    }
#if defined(_WIN32)
    // Windows has no glib: a round trip through UTF-16 puts U+FFFD for every
    // sequence that is no UTF-8, as glib does.
    if (bytes.empty()) return bytes;
    const int length = static_cast<int>(bytes.size());
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0) > 0)
        return bytes;
    std::wstring wide(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), length, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), length, wide.data(), static_cast<int>(wide.size()));
    std::string result(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                                               nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), result.data(),
                        static_cast<int>(result.size()), nullptr, nullptr);
    return result;
#else
    if (g_utf8_validate(bytes.data(), static_cast<gssize>(bytes.size()), nullptr)) return bytes;
    gchar* valid = g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size()));
    std::string result(valid);
    g_free(valid);
    return result;
#endif
}

std::string EscapeXml(std::string_view text) {
    const std::string valid = ValidUtf8(text);
    std::string escaped;
    escaped.reserve(valid.size());
    for (const char c : valid) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                    break;
                escaped += c;
        }
    }
    return escaped;
}

std::string Fill(std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string>> values) {
    std::string filled;
    size_t at = 0;
    while (at < pattern.size()) {
        const size_t open = pattern.find('{', at);
        const size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) break;
        filled += pattern.substr(at, open - at);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        bool known = false;
        for (const auto& [key, value] : values) {
            if (key == name) {
                filled += value;
                known = true;
                break;
            }
        }
        if (!known) filled += pattern.substr(open, close - open + 1);
        at = close + 1;
    }
    if (at < pattern.size()) filled += pattern.substr(at);
    return filled;
}

}  // namespace report::detail
