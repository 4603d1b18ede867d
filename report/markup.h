#pragma once
// The markup of symbols and formulas (calc/steps.h): runs of text set on,
// below or above the line, for the renderers; and the symbols of the
// dialogs' descriptions ("h0", "γ0·Md", "b′f"), which are plain, in markup.

#include <string>
#include <string_view>
#include <vector>

namespace report {

enum class Script { Normal, Sub, Super };

struct Run {
    std::string text;
    Script script = Script::Normal;
    bool operator==(const Run& other) const { return text == other.text && script == other.script; }
};

// The runs of a markup text, adjacent runs of one script joined. A "_" or
// "^" at the end, or a group that is not closed, is taken as text.
std::vector<Run> ParseMarkup(std::string_view markup);

// The text of a markup with the marks taken out ("h_0" → "h0").
std::string PlainText(std::string_view markup);

// Plain text made safe to embed in markup (its "_", "^", "{", "}", "\" escaped).
std::string EscapeMarkup(std::string_view text);

// A description's symbol in markup: in each name, the first letter (with a
// following prime) stays on the line and the rest goes below it
// ("fcd" → "f_{cd}", "b′f" → "b′_f", "γ0·Md" → "γ_0·M_d", "Wfk" → "W_{fk}").
std::string SymbolMarkup(std::string_view symbol);

}  // namespace report
