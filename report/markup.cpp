#include "report/markup.h"

namespace report {
namespace {

// Length in bytes of the UTF-8 character that starts with lead.
size_t CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

void Append(std::vector<Run>& runs, std::string_view text, Script script) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().script == script) {
        runs.back().text += text;
    } else {
        runs.push_back(Run{std::string(text), script});
    }
}

bool IsEscapable(char c) { return c == '_' || c == '^' || c == '{' || c == '}' || c == '\\'; }

// Letters of a name: ASCII letters and digits, and any non-ASCII character
// other than the operators and punctuation that separate names.
bool IsNameChar(std::string_view ch) {
    if (ch.size() == 1) {
        const char c = ch[0];
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    }
    static const char* const separators[] = {"·", "×", "−", "–", "≤", "≥", "√", "（", "）", "，"};
    for (const char* separator : separators) {
        if (ch == separator) return false;
    }
    // Roman numerals (the environment classes) are no names.
    if (ch == "Ⅰ" || ch == "Ⅱ" || ch == "Ⅲ" || ch == "Ⅳ") return false;
    return true;
}

}  // namespace

std::vector<Run> ParseMarkup(std::string_view markup) {
    std::vector<Run> runs;
    size_t at = 0;
    while (at < markup.size()) {
        const char c = markup[at];
        if (c == '\\' && at + 1 < markup.size() && IsEscapable(markup[at + 1])) {
            Append(runs, markup.substr(at + 1, 1), Script::Normal);
            at += 2;
            continue;
        }
        if ((c == '_' || c == '^') && at + 1 < markup.size()) {
            const Script script = c == '_' ? Script::Sub : Script::Super;
            if (markup[at + 1] == '{') {
                const size_t close = markup.find('}', at + 2);
                if (close != std::string_view::npos) {
                    // A group may hold escapes of its own.
                    for (const Run& inner : ParseMarkup(markup.substr(at + 2, close - at - 2))) {
                        Append(runs, inner.text, script);
                    }
                    at = close + 1;
                    continue;
                }
            } else {
                const size_t length = CharLength(static_cast<unsigned char>(markup[at + 1]));
                Append(runs, markup.substr(at + 1, length), script);
                at += 1 + length;
                continue;
            }
        }
        const size_t length = CharLength(static_cast<unsigned char>(c));
        Append(runs, markup.substr(at, length), Script::Normal);
        at += length;
    }
    return runs;
}

std::string PlainText(std::string_view markup) {
    std::string text;
    for (const Run& run : ParseMarkup(markup)) text += run.text;
    return text;
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsEscapable(c)) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string SymbolMarkup(std::string_view symbol) {
    std::string out;
    size_t at = 0;
    while (at < symbol.size()) {
        const size_t length = CharLength(static_cast<unsigned char>(symbol[at]));
        const std::string_view ch = symbol.substr(at, length);
        if (!IsNameChar(ch) || ch == "′") {
            out += EscapeMarkup(ch);
            at += length;
            continue;
        }
        // A name: its first letter, a prime after it, then the subscript.
        out += EscapeMarkup(ch);
        at += length;
        if (symbol.substr(at, 3) == "′") {
            out += "′";
            at += 3;
        }
        std::string rest;
        while (at < symbol.size()) {
            const size_t next = CharLength(static_cast<unsigned char>(symbol[at]));
            const std::string_view nextChar = symbol.substr(at, next);
            if (!IsNameChar(nextChar) || nextChar == "′") break;
            // "γ0Nd" is γ0 times Nd: a capital after a digit starts a name.
            const bool capital = nextChar.size() == 1 && nextChar[0] >= 'A' && nextChar[0] <= 'Z';
            if (capital && !rest.empty() && rest.back() >= '0' && rest.back() <= '9') break;
            rest += nextChar;
            at += next;
        }
        if (rest.empty()) continue;
        out += rest.size() == 1 ? "_" + EscapeMarkup(rest) : "_{" + EscapeMarkup(rest) + "}";
    }
    return out;
}

}  // namespace report
