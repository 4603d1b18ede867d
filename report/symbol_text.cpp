#include "report/symbol_text.h"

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
    std::string markup;
    const std::string text(symbol);
    size_t start = 0;
    for (size_t comma; (comma = text.find(kEnumerationComma, start)) != std::string::npos;) {
        markup += OneSymbol(text.substr(start, comma - start)) + kEnumerationComma;
        start = comma + std::string(kEnumerationComma).size();
    }
    return markup + OneSymbol(text.substr(start));
}

}  // namespace report
