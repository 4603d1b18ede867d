#include "cli/escape.h"

namespace cli {
namespace {

const char kHex[] = "0123456789abcdef";

void AppendHex(std::string& out, const char* prefix, unsigned char byte) {
    out += prefix;
    out += kHex[byte >> 4];
    out += kHex[byte & 0xf];
}

bool IsContinuationByte(unsigned char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

std::string EscapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        switch (byte) {
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            case '\\': out += "\\\\"; continue;
            default: break;
        }
        if (byte < 0x20 || byte == 0x7f) {
            AppendHex(out, "\\x", byte);
        } else if (byte == 0xc2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            // U+0080..U+009F: terminals take some of them for escape sequences.
            AppendHex(out, "\\u00", static_cast<unsigned char>(text[++i]));
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

std::string Abridged(std::string_view text, size_t maxCharacters) {
    size_t characters = 0;
    size_t end = 0;
    for (; end < text.size(); ++end) {
        if (IsContinuationByte(static_cast<unsigned char>(text[end]))) continue;
        if (characters == maxCharacters) break;
        ++characters;
    }
    std::string abridged = EscapeControls(text.substr(0, end));
    if (end < text.size()) abridged += "…";
    return abridged;
}

std::string Shown(std::string_view text, size_t maxCharacters) {
    return "'" + Abridged(text, maxCharacters) + "'";
}

}  // namespace cli
