#pragma once
// The row lookup of the material library: walk the table from its first row,
// compare the key byte for byte with each row's NUL-terminated key, copy the
// first matching row into the record and stop. No match leaves the record as
// it was.

#include <cstring>
#include <string>

#include "codedata/material_lib.h"

namespace codedata {

// The key of a row: the grade name of concrete and reinforcing steel (and of
// a ξb row), the ASCII key of a prestressing steel.
inline const char* RowKey(const ConcreteGrade& row) { return row.name; }
inline const char* RowKey(const RebarGrade& row) { return row.name; }
inline const char* RowKey(const XibRow& row) { return row.name; }
inline const char* RowKey(const TendonGrade& row) { return row.key; }

template <typename Table, typename Row>
void SelectRow(const Table& table, const std::string& key, Row& record) {
    for (const Row& row : table) {
        if (std::strcmp(key.c_str(), RowKey(row)) == 0) {
            record = row;
            return;
        }
    }
}

}  // namespace codedata
