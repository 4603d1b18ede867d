#pragma once
// Reading a dialog's check list in the tests: every line as a check, the
// keys in order, and one check by its key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/check.h"
#include "forms/dialog.h"

namespace checks_test {

inline std::vector<calc::Check> ChecksOf(const forms::CDialog& dialog) {
    std::vector<calc::Check> checks;
    for (const forms::DialogMessage& line : dialog.Messages()) checks.push_back(line.AsCheck());
    return checks;
}

inline std::vector<std::string> KeysOf(const forms::CDialog& dialog) {
    std::vector<std::string> keys;
    for (const calc::Check& check : ChecksOf(dialog)) keys.push_back(check.key);
    return keys;
}

// The check of a key; a test failure (and an empty check) when the list has none.
inline calc::Check FindCheck(const forms::CDialog& dialog, const std::string& key) {
    for (const calc::Check& check : ChecksOf(dialog)) {
        if (check.key == key) return check;
    }
    ADD_FAILURE() << "no check " << key;
    return {};
}

}  // namespace checks_test
