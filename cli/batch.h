#pragma once
// Batch runs: one case per CSV row, each from a freshly opened dialog.

#include <iosfwd>
#include <string>
#include <vector>

#include "dialogs/registry.h"

namespace cli {

std::vector<std::vector<std::string>> ParseCsv(std::istream& in);
std::string CsvField(const std::string& text);

// The header names controls (ids or keys); every cell of a row is applied in
// header order: a text to an edit or drop-down, a click to a radio button,
// check box or push button when the cell is "1", "x", "yes" or "true" (an
// empty or other cell is no click). Prints the inputs and every edit box that
// is not an input, plus the messages, per row. Returns the exit status.
int RunBatch(const dialogs::CalculatorEntry& calculator, std::istream& csv, std::ostream& out,
             std::ostream& err);

}  // namespace cli
