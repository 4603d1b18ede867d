#pragma once
// Writing a file whole or not at all: the bytes go to a temporary file beside
// it, reach the disk, and take its name by rename; a reader never sees half a
// file, and a failed write leaves the old file as it was.

#include <optional>
#include <string>
#include <string_view>

namespace report {

// nullopt when written; otherwise the reason, for the user ("磁盘已满" or the
// system's words).
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace report
