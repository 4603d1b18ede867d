#include "report/symbol_text.h"

#include "i18n/translate.h"
#include "report/markup.h"

namespace report {
namespace {

constexpr char kEnumerationComma[] = "、";
// Stands for a comma inside a subscript while SymbolMarkup reads the name:
// a character it takes as part of a name, and that no symbol holds.
constexpr char kSubscriptComma[] = "‚";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string OneSymbol(const std::string& symbol) {
    const std::string primed = Replaced(symbol, "'", "′");
    return Replaced(SymbolMarkup(Replaced(primed, ",", kSubscriptComma)), kSubscriptComma, ",");
}

}  // namespace

std::string SymbolText(std::string_view symbol) {
    // The symbols listed are joined as the report's language lists things
    // ("f_{sk}、f_{pk}", "f_{sk}, f_{pk}").
    std::string markup;
    const std::string text(symbol);
    size_t start = 0;
    for (size_t comma; (comma = text.find(kEnumerationComma, start)) != std::string::npos;) {
        const std::string one = OneSymbol(text.substr(start, comma - start));
        markup = start == 0 ? one : i18n::TranslateFormat("{1}、{2}", {markup, one});
        start = comma + std::string(kEnumerationComma).size();
    }
    const std::string last = OneSymbol(text.substr(start));
    return start == 0 ? last : i18n::TranslateFormat("{1}、{2}", {markup, last});
}

}  // namespace report
