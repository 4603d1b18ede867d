#include "report/symbol_text.h"

#include "i18n/translate.h"
#include "report/markup.h"

namespace report {
namespace {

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
    std::vector<std::string> symbols = i18n::SplitChineseList(symbol);
    for (std::string& one : symbols) one = OneSymbol(one);
    return i18n::JoinTexts(symbols, i18n::TextToTranslate("{1}、{2}"));
}

}  // namespace report
