#pragma once
// A symbol of a description or of a check in the report's markup.

#include <string>
#include <string_view>

namespace report {

// SymbolMarkup of the symbol as the descriptions and checks write it: a
// prime typed as an apostrophe read as the prime it stands for ("A's" →
// "A′_s", "ρ(A's)" → "ρ(A′_s)"), a comma within a subscript kept there
// ("fcu,k" → "f_{cu,k}"), and symbols listed with 、 each on its own
// ("fsk、fpk" → "f_{sk}、f_{pk}").
std::string SymbolText(std::string_view symbol);

}  // namespace report
