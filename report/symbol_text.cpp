#include "report/symbol_text.h"

#include "report/markup.h"

namespace report {

std::string SymbolText(std::string_view symbol) {
    std::string primed;
    for (const char c : symbol) {
        if (c == '\'') {
            primed += "′";
        } else {
            primed += c;
        }
    }
    return SymbolMarkup(primed);
}

}  // namespace report
