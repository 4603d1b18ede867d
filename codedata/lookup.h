#pragma once
// The row lookup of the material library: walk the table from its first row,
// compare the name byte for byte with each row's NUL-terminated name, copy
// the first matching row into the record and stop. No match leaves the
// record as it was.

#include <cstring>
#include <string>

namespace codedata {

template <typename Table, typename Row>
void SelectRow(const Table& table, const std::string& name, Row& record) {
    for (const Row& row : table) {
        if (std::strcmp(name.c_str(), row.name) == 0) {
            record = row;
            return;
        }
    }
}

}  // namespace codedata
