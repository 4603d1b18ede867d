#pragma once
// A symbol of a description or of a check in the report's markup.

#include <string>
#include <string_view>

namespace report {

// SymbolMarkup of the symbol with a prime typed as an apostrophe read as the
// prime it stands for ("A's" → "A′_s", "ρ(A's)" → "ρ(A′_s)"), as the
// descriptions of some dialogs write it.
std::string SymbolText(std::string_view symbol);

}  // namespace report
