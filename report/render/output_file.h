#pragma once
// Writing a finished document to its path whole or not at all.

#include <optional>
#include <string>
#include <string_view>

namespace report::detail {

// nullopt when written; otherwise the reason, for the user. A failed write
// leaves neither a partial file nor a temporary one behind, and an existing
// file at the path stays as it was.
std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes);

}  // namespace report::detail
