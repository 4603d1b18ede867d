#pragma once
// A zip container made in memory (the package of a Word document).

#include <optional>
#include <string>
#include <vector>

namespace report::detail {

struct ZipEntry {
    std::string name;  // the part's path in the package: "word/document.xml"
    std::string bytes;
};

// The container of the entries, in their order, into bytes; nullopt when
// made, otherwise libzip's reason.
std::optional<std::string> ZipEntries(const std::vector<ZipEntry>& entries, std::string& bytes);

}  // namespace report::detail
