#pragma once
// Text made safe for the XML parts of a Word document.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace report::detail {

// Valid UTF-8: a malformed byte sequence becomes U+FFFD, so that one bad
// byte in a project's name cannot make the whole document unreadable.
std::string ValidUtf8(std::string_view text);

// Character data or an attribute's value: &, <, >, " and ' escaped, and the
// control characters that XML 1.0 does not allow left out.
std::string EscapeXml(std::string_view text);

// The pattern with each "{name}" replaced by its value (given as XML already).
std::string Fill(std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string>> values);

}  // namespace report::detail
