#pragma once
// Texts that come from the user (typed values, names, file names) written so
// that they cannot forge a line or a field of their own.

#include <string>
#include <string_view>

namespace cli {

// Control characters as escapes: "\n", "\r", "\t", "\\" for a backslash,
// "\xHH" for the other C0 controls and DEL, "\u00HH" for the C1 controls.
// Everything else, UTF-8 included, stays as it is.
std::string EscapeControls(std::string_view text);

// How many characters of a user's text an error line shows.
inline constexpr size_t kShownCharacters = 48;

// The text escaped and cut after maxCharacters characters, with "…".
std::string Abridged(std::string_view text, size_t maxCharacters);

// A user's text echoed in an error line: escaped, cut after maxCharacters
// characters (with "…"), in single quotes.
std::string Shown(std::string_view text, size_t maxCharacters = kShownCharacters);

}  // namespace cli
